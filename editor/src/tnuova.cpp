// New-network dialog. The background flag turns to "si" only once the chosen
// picture has actually loaded as a bitmap, so a network never records a
// picture that cannot be shown.
#include "editor/tnuova.h"
#include "disegno/aspetto.h"

#include "common/numeri.h"
#include "disegno/disegno_rete.h"
#include "document/documento.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/tcurvepompe.h"
#include "editor/testi_finestre.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <stdexcept>

namespace bv {
namespace {

// Gathers the heading of a new network and writes it to the document on confirmation, followed by
// a request for each pump's curve and the marker that opens the network data. These two texts are
// the values of a flag kept in a hidden field, which the picture handler raises and sfondoScelto()
// reads. The window for the pump curves must be attached before confirming. Since only the
// confirmation writes to the document, cancelling has nothing there to undo.
const QString Si = QStringLiteral("si");
const QString No = QStringLiteral("no");
constexpr int MassimoPompe = 20;

} // namespace

Tnuova::Tnuova(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), datirete_(datirete), servizi_(servizi) {
    setObjectName(QStringLiteral("Tnuova"));
    preparaFinestra(this, QStringLiteral("Dati di una Nuova Rete"), 347, 199, aspetto::Arancio);
    creaControlli();
}

void Tnuova::creaControlli() {
    etichetta(this, QStringLiteral("Rete"), 16, 20);
    reteTXT_ = campo(this, QStringLiteral("reteTXT"), 112, 16, 220, 24);
    etichetta(this, QStringLiteral("Progettista"), 16, 52);
    progettistaTXT_ = campo(this, QStringLiteral("progettistaTXT"), 112, 48, 220, 24);
    etichetta(this, QStringLiteral("Numero pompe"), 16, 84);
    pompeTXT_ = new QSpinBox(this);
    pompeTXT_->setObjectName(QStringLiteral("pompeTXT"));
    // Bounds the confirmation loop too: at most 20 curves are requested, and a count of 0 requests
    // none.
    pompeTXT_->setRange(0, MassimoPompe);
    pompeTXT_->setGeometry(112, 80, 60, 24);
    sfondoTXT_ = campo(this, QStringLiteral("sfondoTXT"), 180, 80, 40, 24, No);
    sfondoTXT_->hide();

    auto* carica =
        pulsante(this, QStringLiteral("CaricaUnoSfondo"),
                 QStringLiteral("Carica uno Sfondo (dim. max 620 x 540)"), 16, 116, 316, 28);
    auto* annulla =
        pulsante(this, QStringLiteral("annulla"), QStringLiteral("annulla"), 16, 156, 150, 28);
    auto* conferma =
        pulsante(this, QStringLiteral("conferma"), QStringLiteral("conferma"), 182, 156, 150, 28);
    tastiDialogo(this, conferma, reteTXT_);
    connect(carica, &QPushButton::clicked, this,
            protetto(this, servizi_, &Tnuova::CaricaUnoSfondoClick));
    connect(annulla, &QPushButton::clicked, this, protetto(this, servizi_, &Tnuova::annullaClick));
    connect(conferma, &QPushButton::clicked, this,
            protetto(this, servizi_, &Tnuova::confermaClick));
}

// percorsoSfondo_ is kept on purpose of the flag alone: with the flag at "no" the old path is
// ignored by sfondoScelto(), yet it is still passed to the next file dialog.
void Tnuova::prepara() {
    reteTXT_->clear();
    progettistaTXT_->clear();
    pompeTXT_->setValue(0);
    sfondoTXT_->setText(No);
}

std::optional<QString> Tnuova::sfondoScelto() const {
    if (sfondoTXT_->text() != Si) {
        return std::nullopt;
    }
    return percorsoSfondo_;
}

void Tnuova::CaricaUnoSfondoClick() {
    const FiltroFile filtro{testi::TitoloDialoghiRete, testi::FiltroSfondo, percorsoSfondo_,
                            QStringLiteral("bmp")};
    const auto scelto = servizi_.scegliFileDaAprire(this, filtro);
    // A cancelled choice returns before anything changes, so a picture picked earlier stays
    // selected.
    if (!scelto || scelto->isEmpty()) {
        return;
    }
    // Loading precedes both assignments: if it throws, the previous path and flag remain as a
    // matching pair.
    const QImage immagine = caricaImmagineSfondo(*scelto);
    percorsoSfondo_ = *scelto;
    sfondoTXT_->setText(Si);
    emit sfondoCaricato(immagine);
}

void Tnuova::confermaClick() {
    // Checked before the first write, so a missing window leaves the document untouched.
    if (curvepompe_ == nullptr) {
        throw std::logic_error("Tnuova: finestra delle curve delle pompe non collegata");
    }
    const auto sfondo = sfondoScelto();
    // Held in a named variable because the optional below carries only a string_view of it, which
    // must stay valid during the call. Only the file name is kept: "reti/mappa.bmp" becomes
    // "mappa.bmp".
    const std::string nomeSfondo =
        sfondo ? QFileInfo(*sfondo).fileName().toStdString() : std::string();
    datirete_.scriviIntestazione(
        reteTXT_->text().toStdString(), progettistaTXT_->text().toStdString(),
        sfondo ? std::optional<std::string_view>(nomeSfondo) : std::nullopt,
        TestoDaIntero(pompeTXT_->value()));
    // Pumps are numbered from 1, so a count of 3 requests curves 1, 2 and 3, after the heading has
    // been written.
    for (int pompa = 1; pompa <= pompeTXT_->value(); ++pompa) {
        curvepompe_->chiediCurva(pompa);
    }
    // Added after the loop, so the marker follows whatever the curve requests put in the document.
    datirete_.aggiungi(std::string(marcatore::DatiRete));
    accept();
}

void Tnuova::annullaClick() {
    reject();
}

} // namespace bv
