// The kind check boxes of the node dialogs and the look those dialogs share.
#include "tipo_nodo.h"

#include "common/numeri.h"
#include "disegno/aspetto.h"
#include "document/documento.h"
#include "document/tracciato.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace bv {

QLabel* didascaliaNodo(QWidget* genitore, const QString& testo, int x, int y,
                       const QColor& colore) {
    QLabel* risultato = etichetta(genitore, testo, x, y);
    risultato->setFont(carattere(QStringLiteral("Lucida Console"), 19));
    colora(risultato, QPalette::WindowText, colore);
    // Measured again after the font change, since the size has to suit the 19-pixel face.
    risultato->adjustSize();
    return risultato;
}

QLabel* iconaNodo(QWidget* genitore, int y, StileNodo stile) {
    // Transparent around the circle, so the dialog's own colour shows there. The circle is 24
    // pixels across, from (6, 5), which leaves room for the 2-pixel outline.
    QPixmap immagine(36, 35);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    switch (stile) {
    case StileNodo::Serbatoio:
        pittore.setPen(QPen(aspetto::BluTubazione, 2));
        pittore.setBrush(aspetto::AzzurroSerbatoio);
        break;
    case StileNodo::Pompa:
        pittore.setPen(QPen(aspetto::VerdePompa, 2));
        pittore.setBrush(aspetto::VerdeChiaroPompa);
        break;
    default:
        pittore.setPen(QPen(Qt::black, 1));
        pittore.setBrush(Qt::white);
        break;
    }
    pittore.drawEllipse(QRect(6, 5, 24, 24));
    // The painter has to release the pixmap before the label takes its copy.
    pittore.end();
    auto* risultato = new QLabel(genitore);
    risultato->setPixmap(immagine);
    risultato->setGeometry(8, y, 36, 35);
    return risultato;
}

QCheckBox* casellaTipoNodo(QWidget* genitore, const QString& nome, const QString& testo, int x,
                           int y, const QFont& carattereCasella) {
    auto* risultato = new QCheckBox(testo, genitore);
    risultato->setObjectName(nome);
    risultato->setLayoutDirection(Qt::RightToLeft); // the box on the right of its caption
    risultato->setFont(carattereCasella);
    colora(risultato, QPalette::WindowText, aspetto::Arancio);
    risultato->move(x, y);
    risultato->adjustSize();
    return risultato;
}

void allineaCaselleTipo(QCheckBox* serbatoio, QCheckBox* pompa, int larghezza) {
    entraInLarghezza(serbatoio, larghezza);
    pompa->setFont(serbatoio->font());
    for (QCheckBox* casella : {serbatoio, pompa}) {
        // The font may have changed just above, so adjustSize finds the right height first; the
        // width it gives is then replaced by the common one.
        casella->adjustSize();
        casella->resize(larghezza, casella->height());
    }
}

// The handlers capture this object but are tied to finestra, so they are not disconnected when a
// TipoNodo goes away: it must live as long as the boxes can change, and must not be moved or
// copied to another address. datirete and servizi must last as long too.
TipoNodo::TipoNodo(QWidget* finestra, const Documento& datirete, ServiziPiattaforma& servizi,
                   QCheckBox* serbatoioTXT, QLineEdit* caricoTXT, QCheckBox* pompaTXT,
                   QComboBox* numeropompaTXT)
    : datirete_(datirete), serbatoioTXT_(serbatoioTXT), caricoTXT_(caricoTXT), pompaTXT_(pompaTXT),
      numeropompaTXT_(numeropompaTXT) {
    // toggled, not clicked: the rules follow every change of state, also from code.
    QObject::connect(serbatoioTXT_, &QCheckBox::toggled, finestra,
                     [this, finestra, &servizi](bool selezionato) {
                         eseguiProtetto(finestra, servizi, [&] { serbatoioTXTClick(selezionato); });
                     });
    QObject::connect(pompaTXT_, &QCheckBox::toggled, finestra,
                     [this, finestra, &servizi](bool selezionato) {
                         eseguiProtetto(finestra, servizi, [&] { pompaTXTClick(selezionato); });
                     });
}

void TipoNodo::azzera() {
    serbatoioTXT_->setChecked(false);
    pompaTXT_->setChecked(false);
    // setChecked emits toggled only on a real change. If the boxes were already unchecked no rule
    // has run, so the list and the head field are put in order explicitly.
    disattivaPompe();
    caricoTXT_->setEnabled(false);
}

StileNodo TipoNodo::stileScelto() const {
    // While one box is replacing the other both can be checked for a moment; the reservoir wins
    // then.
    if (serbatoioTXT_->isChecked()) {
        return StileNodo::Serbatoio;
    }
    if (pompaTXT_->isChecked()) {
        return StileNodo::Pompa;
    }
    return StileNodo::Ordinario;
}

// No value means the node is not a reservoir; an empty string means a reservoir whose head field
// was left empty. Callers rely on the difference.
std::optional<std::string> TipoNodo::carico() const {
    if (!serbatoioTXT_->isChecked()) {
        return std::nullopt;
    }
    return caricoTXT_->text().toStdString();
}

std::optional<std::string> TipoNodo::pompa() const {
    if (!pompaTXT_->isChecked()) {
        return std::nullopt;
    }
    return numeropompaTXT_->currentText().toStdString();
}

// Emptying the list empties its typed text too, so a pump number typed for
// one node is never stored for the next.
void TipoNodo::svuotaPompe() {
    numeropompaTXT_->clear();
    numeropompaTXT_->clearEditText();
}

void TipoNodo::disattivaPompe() {
    numeropompaTXT_->setEnabled(false);
    svuotaPompe();
}

// Unchecking only disables the head field. Checking also unchecks the pump box, which runs
// pompaTXTClick(false) if that box was checked; that call returns before it touches the reservoir
// box, so the two rules cannot call each other endlessly.
void TipoNodo::serbatoioTXTClick(bool selezionato) {
    caricoTXT_->setEnabled(selezionato);
    if (selezionato) {
        pompaTXT_->setChecked(false);
        disattivaPompe();
    }
}

void TipoNodo::pompaTXTClick(bool selezionato) {
    if (!selezionato) {
        disattivaPompe();
        return;
    }
    numeropompaTXT_->setEnabled(true);
    svuotaPompe();
    // A network without a pump block leaves the list enabled but empty, so a number can still be
    // typed. With a block of three pumps the list gets 1, 2 and 3; with none the loop adds
    // nothing.
    if (datirete_.cercaMarcatore(marcatore::DatiPompe) >= 0) {
        const std::size_t quante = numeroPompe(datirete_.righe());
        for (std::size_t pompa = 1; pompa <= quante; ++pompa) {
            numeropompaTXT_->addItem(
                QString::fromStdString(TestoDaIntero(static_cast<long long>(pompa))));
        }
        // QComboBox makes the first entry added to an empty list current, so without this line
        // pompa() would return "1" for a node whose pump nobody chose.
        numeropompaTXT_->setCurrentIndex(-1); // the list is offered, nothing is chosen yet
    }
    // If the reservoir box was checked, this runs serbatoioTXTClick(false) before going on, which
    // only disables the head field. When it was not, no signal comes, hence the explicit
    // setEnabled below.
    serbatoioTXT_->setChecked(false);
    caricoTXT_->setText(QStringLiteral("0"));
    caricoTXT_->setEnabled(false);
}

} // namespace bv
