// Pump-curve dialog: "H [m]" and "Qp [mc/sec]" columns of six rows each.
#include "editor/tcurvepompe.h"
#include "disegno/aspetto.h"

#include "common/numeri.h"
#include "document/documento.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bv {

Tcurvepompe::Tcurvepompe(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), datirete_(datirete), servizi_(servizi) {
    setObjectName(QStringLiteral("Tcurvepompe"));
    preparaFinestra(this, QStringLiteral("Curva caratteristica"), 223, 343, aspetto::VerdeFinestra);
    creaControlli();
}

void Tcurvepompe::creaControlli() {
    etichetta(this, QStringLiteral("Pompa"), 16, 14);
    PompaTXT_ = etichetta(this, QString(), 80, 14);
    PompaTXT_->setObjectName(QStringLiteral("PompaTXT"));
    PompaTXT_->setMinimumWidth(60);
    etichetta(this, QStringLiteral("H [m]"), 28, 44);
    etichetta(this, QStringLiteral("Qp [mc/sec]"), 118, 44);
    for (std::size_t riga = 0; riga < carichi_.size(); ++riga) {
        // Rows stand 36 pixels apart: the first at 66, the sixth at 66 + 5 * 36 = 246, whose field
        // ends at 270, above the button at 292. The object names count from one, h1 to h6 and q1
        // to q6.
        const int y = 66 + static_cast<int>(riga) * 36;
        const QString numero = QString::number(riga + 1);
        carichi_[riga] =
            campo(this, QStringLiteral("h") + numero, 16, y, 86, 24, QStringLiteral("0"));
        portate_[riga] =
            campo(this, QStringLiteral("q") + numero, 118, y, 86, 24, QStringLiteral("0"));
    }
    auto* conferma =
        pulsante(this, QStringLiteral("conferma"), QStringLiteral("conferma"), 16, 292, 188, 36);
    tastiDialogo(this, conferma, carichi_[0]);
    connect(conferma, &QPushButton::clicked, this,
            protetto(this, servizi_, &Tcurvepompe::confermaClick));
}

// The label is more than a display: confermaClick reads the pump number back from it, so it must
// be set before exec, which returns only when the dialog closes. The label was created empty,
// hence the new size for its text.
void Tcurvepompe::chiediCurva(int numero) {
    PompaTXT_->setText(QString::fromStdString(TestoDaIntero(numero)));
    PompaTXT_->adjustSize();
    exec();
}

void Tcurvepompe::confermaClick() {
    std::array<std::string, 6> carichi;
    std::array<std::string, 6> portate;
    for (std::size_t riga = 0; riga < carichi.size(); ++riga) {
        carichi[riga] = carichi_[riga]->text().toStdString();
        portate[riga] = portate_[riga]->text().toStdString();
    }
    // The twelve values go on as typed, with no conversion here. An exception from aggiungiPompa
    // skips accept, so the dialog is not closed as confirmed when nothing was stored.
    datirete_.aggiungiPompa(PompaTXT_->text().toStdString(), carichi, portate);
    accept();
}

} // namespace bv
