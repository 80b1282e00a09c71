// Controls shared by the modification dialogs.
#include "dialoghi_modifica.h"

#include "disegno/aspetto.h"
#include "editor/controlli.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

namespace bv {
namespace {

// Builds the fields, buttons and shortcuts that the modification dialogs have in common, each with
// a fixed font and height. pulsantiModifica only creates its three buttons; connecting them is
// left to the caller, whereas confermaConCtrlInvio connects its shortcuts itself.
const QString Tahoma = QStringLiteral("Tahoma");

QPushButton* pulsanteModifica(QWidget* genitore, const QString& nome, const QString& testo,
                              const QRect& posto) {
    QPushButton* risultato =
        pulsante(genitore, nome, testo, posto.x(), posto.y(), posto.width(), posto.height());
    risultato->setFont(carattere(Tahoma, 16));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a field
    // would then click one of them.
    risultato->setAutoDefault(false);
    return risultato;
}

} // namespace

QLineEdit* campoModifica(QWidget* genitore, const QString& nome, int x, int y, int larghezza,
                         const QString& testo) {
    QLineEdit* risultato = campo(genitore, nome, x, y, larghezza, 31, testo);
    risultato->setFont(carattere(Tahoma, 19));
    return risultato;
}

void carattereListaModifica(QComboBox* lista) {
    lista->setFont(carattere(Tahoma, 19));
}

void confermaConCtrlInvio(QWidget* dialogo, const std::function<void()>& conferma) {
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so each needs
    // its own shortcut.
    for (const QKeyCombination tasti : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        auto* scorciatoia = new QShortcut(QKeySequence(tasti), dialogo);
        QObject::connect(scorciatoia, &QShortcut::activated, dialogo, conferma);
    }
}

PulsantiModifica pulsantiModifica(QWidget* dialogo, const QString& nomeTrova,
                                  const QString& testoTrova, const QRect& trova, int yFondo) {
    barra(dialogo, 8, 50, 385, 7, aspetto::VerdeSeparatore, aspetto::Arancio);
    // The values fill PulsantiModifica by position, so they must stay in the order trova,
    // conferma, annulla.
    return {pulsanteModifica(dialogo, nomeTrova, testoTrova, trova),
            pulsanteModifica(dialogo, QStringLiteral("ConfermaModifiche"),
                             QStringLiteral("Conferma le modifiche"), QRect(170, yFondo, 223, 35)),
            pulsanteModifica(dialogo, QStringLiteral("Annulla"), QStringLiteral("Annulla"),
                             QRect(8, yFondo, 131, 35))};
}

} // namespace bv
