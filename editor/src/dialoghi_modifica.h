// What the node and arc modification dialogs share: fields and lists in
// 19-pixel Tahoma, buttons in 16-pixel Tahoma, the bar under the look-up row,
// and the Find, Confirm and Cancel buttons wired to their handlers.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>

#include "editor/controlli.h"
#include "editor/gestione_errori.h"

class QComboBox;
class QWidget;

namespace bv {

class ServiziPiattaforma;

QLineEdit* campoModifica(QWidget* genitore, const QString& nome, int x, int y, int larghezza,
                         const QString& testo = {});
// Sets the fields' font on a list.
void carattereListaModifica(QComboBox* lista);

struct PulsantiModifica {
    QPushButton* trova;
    QPushButton* conferma;
    QPushButton* annulla;
};

// The Find button at `trova`, the bar under the look-up row, and Cancel and
// Confirm side by side in the bottom row at `yFondo`.
PulsantiModifica pulsantiModifica(QWidget* dialogo, const QString& nomeTrova,
                                  const QString& testoTrova, const QRect& trova, int yFondo);

// Ctrl+Enter (either Enter key) runs conferma from anywhere in the dialog.
void confermaConCtrlInvio(QWidget* dialogo, const std::function<void()>& conferma);

// Each button to its handler. Enter in a look-up field runs Find; no button
// is the default one, so Enter in a value field never finds again over the
// values typed, nor confirms them unfinished: Ctrl+Enter confirms from any
// field. Every showing starts from the first look-up field.
template <typename Dialogo>
void collegaPulsanti(Dialogo* dialogo, ServiziPiattaforma& servizi,
                     const PulsantiModifica& pulsanti, std::initializer_list<QLineEdit*> ricerca,
                     void (Dialogo::*trova)(), void (Dialogo::*conferma)(),
                     void (Dialogo::*annulla)()) {
    fuocoAllApertura(dialogo, *ricerca.begin());
    for (QLineEdit* campo : ricerca) {
        QObject::connect(campo, &QLineEdit::returnPressed, dialogo,
                         protetto(dialogo, servizi, trova));
    }
    QObject::connect(pulsanti.trova, &QPushButton::clicked, dialogo,
                     protetto(dialogo, servizi, trova));
    QObject::connect(pulsanti.conferma, &QPushButton::clicked, dialogo,
                     protetto(dialogo, servizi, conferma));
    confermaConCtrlInvio(dialogo, protetto(dialogo, servizi, conferma));
    QObject::connect(pulsanti.annulla, &QPushButton::clicked, dialogo,
                     protetto(dialogo, servizi, annulla));
}

} // namespace bv
