// Arc modification dialog: look-up by the pair of end nodes and write-back of
// the new pair, length, roughness, diameter and material.
#include "editor/tmodifica_archi.h"

#include "dialoghi_modifica.h"
#include "disegno/aspetto.h"
#include "document/modifiche.h"
#include "editor/controlli.h"
#include "materiali.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace bv {
namespace {

const QString Tahoma = QStringLiteral("Tahoma");

QLabel* didascalia(QWidget* genitore, const QString& testo, int x, int y, const QColor& colore) {
    QLabel* risultato = etichetta(genitore, testo, x, y);
    risultato->setFont(carattere(Tahoma, 19));
    colora(risultato, QPalette::WindowText, colore);
    risultato->adjustSize();
    return risultato;
}

// "Nodo iniz." and "Nodo fin." before the two node fields of a row, each
// ending a few pixels short of its field.
void didascaliaNodi(QWidget* genitore, int y, const QColor& colore) {
    constexpr int Distacco = 3;
    QLabel* inizio = didascalia(genitore, QStringLiteral("Nodo iniz."), 17, y, colore);
    entraInLarghezza(inizio, 106 - Distacco - 17);
    QLabel* fine = didascalia(genitore, QStringLiteral("Nodo fin."), 156, y, colore);
    entraInLarghezza(fine, 239 - Distacco - 156);
}

QLineEdit* campoArco(QWidget* genitore, const QString& nome, int x, int y, int larghezza,
                     const QColor& colore, const QString& suggerimento) {
    QLineEdit* risultato = campoModifica(genitore, nome, x, y, larghezza);
    risultato->setAlignment(Qt::AlignCenter);
    colora(risultato, QPalette::Text, colore);
    risultato->setToolTip(suggerimento);
    return risultato;
}

std::string testo(const QLineEdit* campo) {
    return campo->text().toStdString();
}

} // namespace

TModificaArchi::TModificaArchi(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), datirete_(datirete), servizi_(servizi) {
    setObjectName(QStringLiteral("TModificaArchi"));
    preparaFinestra(this, QStringLiteral("Modifica Archi"), 401, 316, aspetto::VerdeFinestra);
    creaControlli();
}

void TModificaArchi::creaControlli() {
    const QColor& numeri = aspetto::ViolaNumeriNodi;
    const QColor& valori = aspetto::VerdeSeparatore;
    const QColor& altre = aspetto::BluDidascalie;
    const QString iniziale = QStringLiteral("Nodo iniziale dell'arco");
    const QString finale = QStringLiteral("Nodo finale dell'arco");

    didascaliaNodi(this, 8, numeri);
    NodoIniziale_ = campoArco(this, QStringLiteral("NodoIniziale"), 106, 8, 44, numeri, iniziale);
    NodoFinale_ = campoArco(this, QStringLiteral("NodoFinale"), 239, 8, 47, numeri, finale);
    const PulsantiModifica pulsanti =
        pulsantiModifica(this, QStringLiteral("TrovaArco"), QStringLiteral("Trova Arco"),
                         QRect(296, 8, 97, 36), 270);

    didascaliaNodi(this, 72, aspetto::BluNotte);
    NodoInizialeN_ =
        campoArco(this, QStringLiteral("NodoInizialeN"), 106, 72, 44, numeri, iniziale);
    NodoFinaleN_ = campoArco(this, QStringLiteral("NodoFinaleN"), 239, 72, 47, numeri, finale);

    didascalia(this, QStringLiteral("Lunghezza"), 43, 117, altre);
    Lunghezza_ = campoArco(this, QStringLiteral("Lunghezza"), 170, 114, 70, valori,
                           QStringLiteral("lunghezza arco [metri]"));
    didascalia(this, QStringLiteral("metri"), 254, 117, altre);
    didascalia(this, QStringLiteral("Scabrezza K"), 43, 151, altre);
    scabrezza_ = campoArco(this, QStringLiteral("scabrezza"), 170, 148, 70, valori,
                           QStringLiteral("velocita a flusso ininterrotto [km/h]"));
    didascalia(this, QStringLiteral("m1/3/s"), 251, 151, altre);
    didascalia(this, QStringLiteral("Diametro D"), 43, 188, altre);
    diametro_ = campoArco(this, QStringLiteral("diametro"), 170, 185, 70, valori,
                          QStringLiteral("capacità arco [veicoli/h]"));
    didascalia(this, QStringLiteral("mm"), 254, 188, altre);

    didascalia(this, QStringLiteral("Materiale m"), 43, 225, altre);
    // Editable: a typed material leaves the stored exponent as it is.
    materiale_ = listaMateriali(this);
    rendiScrivibile(*materiale_);
    carattereListaModifica(materiale_);
    materiale_->setGeometry(170, 222, 167, 31);

    collegaPulsanti(this, servizi_, pulsanti, {NodoIniziale_, NodoFinale_},
                    &TModificaArchi::TrovaArcoClick, &TModificaArchi::ConfermaModificheClick,
                    &TModificaArchi::AnnullaClick);
}

void TModificaArchi::apri() {
    prepara();
    exec();
}

void TModificaArchi::prepara() {
    for (QLineEdit* casella : {NodoIniziale_, NodoFinale_, NodoInizialeN_, NodoFinaleN_, Lunghezza_,
                               diametro_, scabrezza_}) {
        casella->clear();
    }
}

void TModificaArchi::TrovaArcoClick() {
    const auto valori = valoriArco(datirete_, testo(NodoIniziale_), testo(NodoFinale_));
    if (!valori) {
        return;
    }
    NodoInizialeN_->setText(QString::fromStdString(valori->nodoIniziale));
    NodoFinaleN_->setText(QString::fromStdString(valori->nodoFinale));
    Lunghezza_->setText(QString::fromStdString(valori->lunghezza));
    scabrezza_->setText(QString::fromStdString(valori->scabrezza));
    diametro_->setText(QString::fromStdString(valori->diametro));
    if (valori->materiale) {
        scegliMateriale(*materiale_, *valori->materiale);
    }
}

void TModificaArchi::ConfermaModificheClick() {
    scriviValoriArchi(datirete_, testo(NodoIniziale_), testo(NodoFinale_),
                      {testo(NodoInizialeN_), testo(NodoFinaleN_), testo(Lunghezza_),
                       testo(scabrezza_), testo(diametro_), materialeScelto(*materiale_)});
    accept();
}

void TModificaArchi::AnnullaClick() {
    reject();
}

} // namespace bv
