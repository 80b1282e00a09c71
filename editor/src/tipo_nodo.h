// What the two node dialogs share: the choice of a node's kind by two check
// boxes, with the head field and the pump list they enable, and the look of
// their captions, check boxes and node pictures.
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <string>

#include "disegno/disegno_rete.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace bv {

class Documento;
class ServiziPiattaforma;

// A caption of the node dialogs, 19-pixel "Lucida Console" in its colour.
QLabel* didascaliaNodo(QWidget* genitore, const QString& testo, int x, int y, const QColor& colore);

// The picture of a node in its style, 36 x 35, with its top-left corner at (8, y).
QLabel* iconaNodo(QWidget* genitore, int y, StileNodo stile);

// A kind check box in orange, its box right of its caption.
QCheckBox* casellaTipoNodo(QWidget* genitore, const QString& nome, const QString& testo, int x,
                           int y, const QFont& carattereCasella);

// Room for a kind box and its caption before the head and pump captions.
constexpr int LarghezzaCaselleTipo = 145;

// Both kind boxes of a dialog `larghezza` wide, so that their boxes, at the
// right edge, stand in one column; one font, the one in which the longer
// caption ("nodo serbatoio") fits, for both captions.
void allineaCaselleTipo(QCheckBox* serbatoio, QCheckBox* pompa, int larghezza);

// A node is a reservoir (with a head) or a pump node (with a pump number),
// never both: checking one box unchecks the other. The head field is enabled
// exactly while the reservoir box is checked and the pump list exactly while
// the pump box is; checking the pump box offers the pumps 1 … N of the
// network's pump block. The rules run on every change of a box's state, by
// the user or by code, and only then.
class TipoNodo {
  public:
    TipoNodo(QWidget* finestra, const Documento& datirete, ServiziPiattaforma& servizi,
             QCheckBox* serbatoioTXT, QLineEdit* caricoTXT, QCheckBox* pompaTXT,
             QComboBox* numeropompaTXT);

    void serbatoioTXTClick(bool selezionato);
    void pompaTXTClick(bool selezionato);

    // Both boxes unchecked, their rules running; the head field and the pump
    // list disabled, the list empty.
    void azzera();

    // The style the boxes select now.
    StileNodo stileScelto() const;
    // The head to store: the head field's text for a reservoir, else none.
    std::optional<std::string> carico() const;
    // The pump text to store (what the list shows, also typed or empty) for
    // a pump node, else none.
    std::optional<std::string> pompa() const;

  private:
    void svuotaPompe();
    void disattivaPompe();

    const Documento& datirete_;
    QCheckBox* serbatoioTXT_;
    QLineEdit* caricoTXT_;
    QCheckBox* pompaTXT_;
    QComboBox* numeropompaTXT_;
};

} // namespace bv
