// Node modification dialog: look-up by number, the kind check boxes, and the
// write-back that repaints the node's circle in place.
#include "editor/tmodifica_nodi.h"

#include "common/numeri.h"
#include "dialoghi_modifica.h"
#include "disegno/aspetto.h"
#include "disegno/disegno_rete.h"
#include "disegno/tela.h"
#include "document/modifiche.h"
#include "document/tracciato.h"
#include "editor/controlli.h"
#include "tipo_nodo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace bv {

// Edits one node of the network: its number is typed, its stored values are fetched into the
// fields, and the edited values are written back to the document. The number field is the only
// key, read afresh by both the look-up and the confirmation, so no node is remembered between the
// two. The rules tied to the two kind boxes sit in tipo_, which also supplies the head and pump
// texts on confirmation. apri() resets the fields before each run, so one instance can be opened
// repeatedly.
TModificaNodi::TModificaNodi(Documento& datirete, Tela& tela, std::function<void()> mostraDisegno,
                             ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), datirete_(datirete), tela_(tela), mostraDisegno_(std::move(mostraDisegno)),
      servizi_(servizi) {
    setObjectName(QStringLiteral("TModificaNodi"));
    preparaFinestra(this, QStringLiteral("Modifica Nodi"), 405, 232, aspetto::AzzurroModificaNodi);
    creaControlli();
}

TModificaNodi::~TModificaNodi() = default;

void TModificaNodi::creaControlli() {
    const QColor& didascalie = aspetto::CelesteDidascalie;
    iconaNodo(this, 8, StileNodo::Ordinario);
    didascaliaNodo(this, QStringLiteral("nodo"), 56, 16, didascalie);
    nodoTXT_ = campoModifica(this, QStringLiteral("nodoTXT"), 106, 8, 47);
    const PulsantiModifica pulsanti =
        pulsantiModifica(this, QStringLiteral("TrovaNodo"), QStringLiteral("Trova Nodo"),
                         QRect(170, 8, 223, 36), 193);

    didascaliaNodo(this, QStringLiteral("Portata uscente"), 16, 72, didascalie);
    portataTXT_ =
        campoModifica(this, QStringLiteral("portataTXT"), 197, 66, 92, QStringLiteral("0,000"));
    didascaliaNodo(this, QStringLiteral("[mc/sec]"), 305, 72, didascalie);

    const QFont caselle = carattere(QStringLiteral("Tahoma"), 19);
    iconaNodo(this, 107, StileNodo::Serbatoio);
    serbatoioTXT_ = casellaTipoNodo(this, QStringLiteral("serbatoioTXT"),
                                    QStringLiteral("nodo serbatoio"), 56, 114, caselle);
    didascaliaNodo(this, QStringLiteral("Carico"), 207, 114, didascalie);
    caricoTXT_ =
        campoModifica(this, QStringLiteral("caricoTXT"), 282, 107, 79, QStringLiteral("00,0"));
    caricoTXT_->setEnabled(false);
    didascaliaNodo(this, QStringLiteral("[m]"), 367, 114, didascalie);

    iconaNodo(this, 144, StileNodo::Pompa);
    pompaTXT_ = casellaTipoNodo(this, QStringLiteral("pompaTXT"), QStringLiteral("nodo pompa"), 56,
                                149, caselle);
    allineaCaselleTipo(serbatoioTXT_, pompaTXT_, LarghezzaCaselleTipo);
    didascaliaNodo(this, QStringLiteral("Pompa"), 207, 150, didascalie);
    numeropompaTXT_ = new QComboBox(this);
    numeropompaTXT_->setObjectName(QStringLiteral("numeropompaTXT"));
    // Editable so that TrovaNodoClick can blank the text with setEditText, which has no effect on
    // a combo box without a line edit.
    numeropompaTXT_->setEditable(true);
    carattereListaModifica(numeropompaTXT_);
    numeropompaTXT_->setGeometry(281, 144, 79, 27);
    numeropompaTXT_->setEnabled(false);

    // Must follow the creation of all four widgets: it is handed their pointers, which are unset
    // until the lines above have run.
    tipo_ = std::make_unique<TipoNodo>(this, datirete_, servizi_, serbatoioTXT_, caricoTXT_,
                                       pompaTXT_, numeropompaTXT_);
    collegaPulsanti(this, servizi_, pulsanti, {nodoTXT_}, &TModificaNodi::TrovaNodoClick,
                    &TModificaNodi::ConfermaModificheClick, &TModificaNodi::AnnullaClick);
}

// The reset comes first because exec() blocks until the dialog is accepted or rejected.
void TModificaNodi::apri() {
    prepara();
    exec();
}

void TModificaNodi::prepara() {
    nodoTXT_->clear();
    tipo_->azzera();
    portataTXT_->setText(QStringLiteral("0,00"));
    // Set after azzera(), so this is the text that stays in the head field whatever that call left
    // there.
    caricoTXT_->setText(QStringLiteral("0,00"));
}

// Setting a box runs its rule only when its state changes: a pump node found
// while the pump box is already checked keeps the list and the head field
// as they were.
void TModificaNodi::TrovaNodoClick() {
    const auto valori = valoriNodo(datirete_, nodoTXT_->text().toStdString());
    // Without values for the typed number, every field keeps what it showed before the click.
    if (!valori) {
        return;
    }
    portataTXT_->setText(QString::fromStdString(valori->portata));
    if (valori->carico) {
        // The box is set before the head text: if its rule changes the field, the text found in
        // the document still has the last word. The branch below keeps the same order.
        serbatoioTXT_->setChecked(true);
        caricoTXT_->setText(QString::fromStdString(*valori->carico));
    } else {
        serbatoioTXT_->setChecked(false);
        caricoTXT_->setText(QStringLiteral("00,0"));
    }
    // Having no pump ends the look-up here, so the conversion below runs only on a pump text that
    // is present.
    if (!valori->pompa) {
        pompaTXT_->setChecked(false);
        numeropompaTXT_->setEditText({});
        return;
    }
    pompaTXT_->setChecked(true);
    // Pump p is entry p - 1; a number outside the list selects nothing.
    const int pompa = InteroDaTesto(*valori->pompa);
    // With three entries, pump 3 selects index 2, while 0 and 4 both give -1, which also empties
    // the text of an editable list.
    numeropompaTXT_->setCurrentIndex(pompa >= 1 && pompa <= numeropompaTXT_->count() ? pompa - 1
                                                                                     : -1);
}

void TModificaNodi::ConfermaModificheClick() {
    const std::string numero = nodoTXT_->text().toStdString();
    const auto nodo = scriviValoriNodo(
        datirete_, numero, {portataTXT_->text().toStdString(), tipo_->carico(), tipo_->pompa()});
    if (nodo) {
        // The record is read after the write, so the circle's style follows the texts now stored
        // in the document, not the state of the widgets.
        const RecordNodo record(datirete_, *nodo);
        disegnaNodo(tela_, record.posizione(),
                    stileNodo(record.testoSerbatoio(), record.testoPompa()), numero);
        // Called after the circle is drawn, so that what it shows already includes the change.
        mostraDisegno_();
    }
    // The dialog closes in either case; only the redraw depends on a node having been returned.
    accept();
}

void TModificaNodi::AnnullaClick() {
    reject();
}

} // namespace bv
