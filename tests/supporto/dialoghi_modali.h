// Driving modal dialogs from a test: an action is queued before the code that
// calls exec(), and runs as soon as a dialog of the wanted class is the active
// modal window. A dialog that never appears, or stays open, fails the test
// instead of blocking it.
#pragma once

#include <QApplication>
#include <QDialog>

#include <functional>
#include <stdexcept>
#include <string>

namespace bv::test {

// The widgets application the window tests need, created once.
QApplication& applicazioneWidget();

// Runs azione on the next modal widget for which accetta returns true.
void quandoModale(std::function<bool(QWidget*)> accetta, std::function<void(QWidget*)> azione);

template <typename Dialogo> void quandoAperto(std::function<void(Dialogo&)> azione) {
    quandoModale([](QWidget* w) { return dynamic_cast<Dialogo*>(w) != nullptr; },
                 [azione](QWidget* w) { azione(*dynamic_cast<Dialogo*>(w)); });
}

// The child control of a window by object name; fails the test when missing.
template <typename Controllo> Controllo& controllo(QWidget& finestra, const char* nome) {
    auto* trovato = finestra.findChild<Controllo*>(QString::fromLatin1(nome));
    if (trovato == nullptr) {
        throw std::runtime_error(std::string("controllo mancante: ") + nome);
    }
    return *trovato;
}

} // namespace bv::test
