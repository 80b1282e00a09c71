// Node-attributes dialog and its check-box rules: a node is either a
// reservoir (with a head) or a pump node (with a pump number), never both.
#include "editor/tinfo_nodi.h"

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
#include <QPushButton>

namespace bv {
namespace {

const QColor ColoreEtichette(0, 128, 192);
const QColor ColoreValori(Qt::darkBlue);

QFont caratteriEtichette() {
    QFont carattere(QStringLiteral("Lucida Console"));
    carattere.setPixelSize(19);
    return carattere;
}

QLabel* etichettaColorata(QWidget* genitore, const QString& testo, int x, int y,
                          const QColor& colore) {
    QLabel* risultato = etichetta(genitore, testo, x, y);
    risultato->setFont(caratteriEtichette());
    colora(risultato, QPalette::WindowText, colore);
    risultato->adjustSize();
    return risultato;
}

QLabel* valore(QWidget* genitore, const QString& nome, const QString& testo, int x, int y) {
    QLabel* risultato = etichettaColorata(genitore, testo, x, y, ColoreValori);
    risultato->setObjectName(nome);
    risultato->setMinimumWidth(70);
    return risultato;
}

// Small pictures beside the node, reservoir and pump rows, in the node styles.
QLabel* icona(QWidget* genitore, int y, StileNodo stile) {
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
    pittore.end();
    auto* risultato = new QLabel(genitore);
    risultato->setPixmap(immagine);
    risultato->setGeometry(8, y, 36, 35);
    return risultato;
}

QCheckBox* casella(QWidget* genitore, const QString& nome, const QString& testo, int x, int y) {
    auto* risultato = new QCheckBox(testo, genitore);
    risultato->setObjectName(nome);
    risultato->setLayoutDirection(Qt::RightToLeft); // the box on the right of its caption
    QFont carattere = caratteriEtichette();
    carattere.setPixelSize(15); // leaves room for the value boxes on the same rows
    risultato->setFont(carattere);
    colora(risultato, QPalette::WindowText, aspetto::Arancio);
    risultato->move(x, y);
    risultato->adjustSize();
    return risultato;
}

} // namespace

TinfoNODI::TinfoNODI(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), datirete_(datirete), servizi_(servizi) {
    setObjectName(QStringLiteral("TinfoNODI"));
    preparaFinestra(this, QStringLiteral("Attributi del nodo"), 401, 219, aspetto::VerdeFinestra);
    creaControlli();
}

void TinfoNODI::creaControlli() {
    icona(this, 6, StileNodo::Ordinario);
    icona(this, 92, StileNodo::Serbatoio);
    icona(this, 127, StileNodo::Pompa);
    etichettaColorata(this, QStringLiteral("nodo"), 56, 16, ColoreEtichette);
    nodoTXT_ = valore(this, QStringLiteral("nodoTXT"), QStringLiteral("0000"), 120, 16);
    etichettaColorata(this, QStringLiteral("x"), 209, 16, ColoreEtichette);
    xTXT_ = valore(this, QStringLiteral("xTXT"), QStringLiteral("000"), 229, 16);
    etichettaColorata(this, QStringLiteral("y"), 310, 16, ColoreEtichette);
    yTXT_ = valore(this, QStringLiteral("yTXT"), QStringLiteral("000"), 330, 16);

    etichettaColorata(this, QStringLiteral("Portata uscente"), 8, 56, ColoreEtichette);
    portataTXT_ =
        campo(this, QStringLiteral("portataTXT"), 197, 50, 92, 31, QStringLiteral("0,000"));
    etichettaColorata(this, QStringLiteral("[mc/sec]"), 295, 56, ColoreEtichette);

    serbatoioTXT_ =
        casella(this, QStringLiteral("serbatoioTXT"), QStringLiteral("nodo serbatoio"), 56, 98);
    QLabel* carico = etichettaColorata(this, QStringLiteral("Carico"), 0, 97, ColoreEtichette);
    carico->move(278 - carico->width(), 97);
    caricoTXT_ = campo(this, QStringLiteral("caricoTXT"), 282, 91, 79, 31, QStringLiteral("00,0"));
    caricoTXT_->setEnabled(false);
    etichettaColorata(this, QStringLiteral("[m]"), 364, 97, ColoreEtichette);

    pompaTXT_ = casella(this, QStringLiteral("pompaTXT"), QStringLiteral("nodo pompa"), 56, 133);
    QLabel* pompa = etichettaColorata(this, QStringLiteral("Pompa"), 0, 132, ColoreEtichette);
    pompa->move(277 - pompa->width(), 132);
    numeropompaTXT_ = new QComboBox(this);
    numeropompaTXT_->setObjectName(QStringLiteral("numeropompaTXT"));
    numeropompaTXT_->setEditable(true);
    numeropompaTXT_->setGeometry(281, 128, 79, 27);
    numeropompaTXT_->setEnabled(false);

    auto* conferma = pulsante(this, QStringLiteral("conferma"),
                              QStringLiteral("conferma il tipo di nodo"), 8, 177, 385, 35);
    connect(serbatoioTXT_, &QCheckBox::toggled, this,
            protetto(this, servizi_, &TinfoNODI::serbatoioTXTClick));
    connect(pompaTXT_, &QCheckBox::toggled, this,
            protetto(this, servizi_, &TinfoNODI::pompaTXTClick));
    connect(conferma, &QPushButton::clicked, this,
            protetto(this, servizi_, &TinfoNODI::confermaClick));
}

void TinfoNODI::prepara(int numero, int x, int y) {
    nodoTXT_->setText(QString::fromStdString(TestoDaIntero(numero)));
    xTXT_->setText(QString::fromStdString(TestoDaIntero(x)));
    yTXT_->setText(QString::fromStdString(TestoDaIntero(y)));
    serbatoioTXT_->setChecked(false);
    pompaTXT_->setChecked(false);
    portataTXT_->setText(QStringLiteral("0,00"));
    caricoTXT_->setText(QStringLiteral("0,00"));
    disattivaPompe();
    caricoTXT_->setEnabled(false);
}

StileNodo TinfoNODI::stileScelto() const {
    if (serbatoioTXT_->isChecked()) {
        return StileNodo::Serbatoio;
    }
    if (pompaTXT_->isChecked()) {
        return StileNodo::Pompa;
    }
    return StileNodo::Ordinario;
}

// Emptying the list empties its typed text too, so a pump number typed for
// one node is never stored for the next.
void TinfoNODI::svuotaPompe() {
    numeropompaTXT_->clear();
    numeropompaTXT_->clearEditText();
}

void TinfoNODI::disattivaPompe() {
    numeropompaTXT_->setEnabled(false);
    svuotaPompe();
}

void TinfoNODI::serbatoioTXTClick(bool selezionato) {
    caricoTXT_->setEnabled(selezionato);
    if (selezionato) {
        pompaTXT_->setChecked(false);
        disattivaPompe();
    }
}

void TinfoNODI::pompaTXTClick(bool selezionato) {
    if (!selezionato) {
        disattivaPompe();
        return;
    }
    numeropompaTXT_->setEnabled(true);
    svuotaPompe();
    if (datirete_.cercaMarcatore(marcatore::DatiPompe) >= 0) {
        const std::size_t quante = numeroPompe(datirete_.righe());
        for (std::size_t pompa = 1; pompa <= quante; ++pompa) {
            numeropompaTXT_->addItem(
                QString::fromStdString(TestoDaIntero(static_cast<long long>(pompa))));
        }
        numeropompaTXT_->setCurrentIndex(-1); // the list is offered, nothing is chosen yet
    }
    serbatoioTXT_->setChecked(false);
    caricoTXT_->setText(QStringLiteral("0"));
    caricoTXT_->setEnabled(false);
}

void TinfoNODI::confermaClick() {
    DatiNuovoNodo nodo;
    nodo.numero = nodoTXT_->text().toStdString();
    nodo.x = xTXT_->text().toStdString();
    nodo.y = yTXT_->text().toStdString();
    nodo.portata = portataTXT_->text().toStdString();
    nodo.serbatoio = serbatoioTXT_->isChecked();
    if (pompaTXT_->isChecked()) {
        nodo.pompa = numeropompaTXT_->currentText().toStdString();
    }
    if (nodo.serbatoio) {
        nodo.carico = caricoTXT_->text().toStdString();
    }
    datirete_.aggiungiNodo(nodo);
    accept();
}

} // namespace bv
