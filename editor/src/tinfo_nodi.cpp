// Node-attributes dialog: the outflow and kind of the node just placed,
// appended as a new node record.
#include "editor/tinfo_nodi.h"

#include "avvisi_valori.h"
#include "common/numeri.h"
#include "disegno/aspetto.h"
#include "document/documento.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"
#include "tipo_nodo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bv {
namespace {

const QColor ColoreValori(Qt::darkBlue);

// The label gets the width of its placeholder text or 70 pixels, whichever is larger. That room
// matters because prepara later changes only the text and does not resize the label.
QLabel* valore(QWidget* genitore, const QString& nome, const QString& testo, int x, int y) {
    QLabel* risultato = didascaliaNodo(genitore, testo, x, y, ColoreValori);
    risultato->setObjectName(nome);
    risultato->setMinimumWidth(70);
    return risultato;
}

// Smaller than the captions, to leave room for the value boxes on the same rows.
QFont carattereCaselle() {
    return carattere(QStringLiteral("Lucida Console"), 15);
}

} // namespace

TinfoNODI::TinfoNODI(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), datirete_(datirete), servizi_(servizi) {
    setObjectName(QStringLiteral("TinfoNODI"));
    preparaFinestra(this, QStringLiteral("Attributi del nodo"), 401, 219, aspetto::VerdeFinestra);
    creaControlli();
}

// Defined here, where TipoNodo is a complete type, because destroying tipo_ deletes one.
TinfoNODI::~TinfoNODI() = default;

void TinfoNODI::creaControlli() {
    iconaNodo(this, 6, StileNodo::Ordinario);
    iconaNodo(this, 92, StileNodo::Serbatoio);
    iconaNodo(this, 127, StileNodo::Pompa);
    didascaliaNodo(this, QStringLiteral("nodo"), 56, 16, aspetto::CelesteDidascalie);
    nodoTXT_ = valore(this, QStringLiteral("nodoTXT"), QStringLiteral("0000"), 120, 16);
    didascaliaNodo(this, QStringLiteral("x"), 209, 16, aspetto::CelesteDidascalie);
    xTXT_ = valore(this, QStringLiteral("xTXT"), QStringLiteral("000"), 229, 16);
    didascaliaNodo(this, QStringLiteral("y"), 310, 16, aspetto::CelesteDidascalie);
    yTXT_ = valore(this, QStringLiteral("yTXT"), QStringLiteral("000"), 330, 16);

    didascaliaNodo(this, QStringLiteral("Portata uscente"), 8, 56, aspetto::CelesteDidascalie);
    portataTXT_ =
        campo(this, QStringLiteral("portataTXT"), 197, 50, 92, 31, QStringLiteral("0,000"));
    didascaliaNodo(this, QStringLiteral("[mc/sec]"), 295, 56, aspetto::CelesteDidascalie);

    serbatoioTXT_ = casellaTipoNodo(this, QStringLiteral("serbatoioTXT"),
                                    QStringLiteral("nodo serbatoio"), 56, 98, carattereCaselle());
    QLabel* carico =
        didascaliaNodo(this, QStringLiteral("Carico"), 0, 97, aspetto::CelesteDidascalie);
    // The caption is created at x = 0 only to learn its width, then moved so that its right edge
    // falls at 278, 4 pixels before the head field at 282. The pump caption below does the same,
    // ending at 277 before the list at 281.
    carico->move(278 - carico->width(), 97);
    caricoTXT_ = campo(this, QStringLiteral("caricoTXT"), 282, 91, 79, 31, QStringLiteral("00,0"));
    // Disabled by hand to match the unchecked box: TipoNodo reacts to changes of a box, so nothing
    // would set this initial state.
    caricoTXT_->setEnabled(false);
    didascaliaNodo(this, QStringLiteral("[m]"), 364, 97, aspetto::CelesteDidascalie);

    pompaTXT_ = casellaTipoNodo(this, QStringLiteral("pompaTXT"), QStringLiteral("nodo pompa"), 56,
                                133, carattereCaselle());
    // Both boxes start at x = 56, so with the shared width they end together at 56 + 145 = 201.
    allineaCaselleTipo(serbatoioTXT_, pompaTXT_, LarghezzaCaselleTipo);
    QLabel* pompa =
        didascaliaNodo(this, QStringLiteral("Pompa"), 0, 132, aspetto::CelesteDidascalie);
    pompa->move(277 - pompa->width(), 132);
    numeropompaTXT_ = new QComboBox(this);
    numeropompaTXT_->setObjectName(QStringLiteral("numeropompaTXT"));
    // Editable, so a pump number that is not in the list can be typed; TipoNodo::pompa takes the
    // text shown, not the index.
    numeropompaTXT_->setEditable(true);
    numeropompaTXT_->setGeometry(281, 128, 79, 27);
    numeropompaTXT_->setEnabled(false);

    auto* conferma = pulsante(this, QStringLiteral("conferma"),
                              QStringLiteral("conferma il tipo di nodo"), 8, 177, 385, 35);
    tastiDialogo(this, conferma, portataTXT_);
    // TipoNodo keeps these four pointers and connects to the two boxes at once, so all four
    // controls must exist by now.
    tipo_ = std::make_unique<TipoNodo>(this, datirete_, servizi_, serbatoioTXT_, caricoTXT_,
                                       pompaTXT_, numeropompaTXT_);

    // Created before the connections below, because aggiornaAvviso writes to this label whenever
    // one of them fires.
    avvisoNodo_ = etichetta(this, QString(), 8, 158);
    avvisoNodo_->setObjectName(QStringLiteral("avvisoNodo"));
    avvisoNodo_->setFixedWidth(385);
    colora(avvisoNodo_, QPalette::WindowText, aspetto::RossoAvviso);
    for (QLineEdit* casella : {portataTXT_, caricoTXT_}) {
        // textChanged also fires for text set by code, so the values written by prepara, or by
        // TipoNodo when the pump box is checked, refresh the warning as typing does.
        connect(casella, &QLineEdit::textChanged, this,
                [this] { eseguiProtetto(this, servizi_, [this] { aggiornaAvviso(); }); });
    }
    // The pump box needs no connection of its own: the warning does not depend on the pump, and
    // checking that box unchecks this one, which fires here if it was checked.
    connect(serbatoioTXT_, &QCheckBox::toggled, this,
            [this] { eseguiProtetto(this, servizi_, [this] { aggiornaAvviso(); }); });
    connect(conferma, &QPushButton::clicked, this,
            protetto(this, servizi_, &TinfoNODI::confermaClick));
}

// To be called before the dialog is shown for a node. The number and coordinates live only in
// these labels, from which confermaClick takes them. The two fields are rewritten because they may
// still hold what was entered for the previous node, or the "0" that choosing a pump puts in the
// head field.
void TinfoNODI::prepara(int numero, int x, int y) {
    nodoTXT_->setText(QString::fromStdString(TestoDaIntero(numero)));
    xTXT_->setText(QString::fromStdString(TestoDaIntero(x)));
    yTXT_->setText(QString::fromStdString(TestoDaIntero(y)));
    tipo_->azzera();
    portataTXT_->setText(QStringLiteral("0,00"));
    caricoTXT_->setText(QStringLiteral("0,00"));
}

StileNodo TinfoNODI::stileScelto() const {
    return tipo_->stileScelto();
}

// The outflow, and the head of a reservoir, are stored as typed; a warning
// says at once when the calculation will refuse them.
void TinfoNODI::aggiornaAvviso() {
    QString avviso = avvisoNumero(portataTXT_->text().toStdString(),
                                  QStringLiteral("portata uscente"), Vuoti::Segnalati);
    // There is one line for the message, so the outflow comes first and the head is looked at only
    // once the outflow raises nothing. Without the reservoir check the head is ignored, as it will
    // not be stored either. An empty result clears the previous warning.
    if (avviso.isEmpty() && serbatoioTXT_->isChecked()) {
        avviso = avvisoNumero(caricoTXT_->text().toStdString(), QStringLiteral("carico"),
                              Vuoti::Segnalati);
    }
    avvisoNodo_->setText(avviso);
}

void TinfoNODI::confermaClick() {
    DatiNuovoNodo nodo;
    nodo.numero = nodoTXT_->text().toStdString();
    nodo.x = xTXT_->text().toStdString();
    nodo.y = yTXT_->text().toStdString();
    nodo.portata = portataTXT_->text().toStdString();
    const auto carico = tipo_->carico();
    // The flag comes from whether a head exists, not from its text: a reservoir with an empty head
    // field still gives serbatoio = true with carico = "", while another kind of node gives false
    // with the same "".
    nodo.serbatoio = carico.has_value();
    nodo.carico = carico.value_or("");
    nodo.pompa = tipo_->pompa();
    // The record is added before the dialog is accepted, so an exception here leaves accept
    // uncalled.
    datirete_.aggiungiNodo(nodo);
    accept();
}

} // namespace bv
