// Event handlers run through eseguiProtetto: Qt does not let an exception cross
// its event loop, so whatever a handler throws is shown to the user here and
// the program goes on with the next event.
#pragma once

#include <functional>

class QWidget;

namespace bv {

class ServiziPiattaforma;

// Runs corpo; an exception that escapes it (std::bad_alloc included) becomes
// an error message box over finestra.
void eseguiProtetto(QWidget* finestra, ServiziPiattaforma& servizi,
                    const std::function<void()>& corpo);

// A slot for connect() that runs a window's handler through eseguiProtetto.
template <typename Finestra, typename... Argomenti>
auto protetto(Finestra* finestra, ServiziPiattaforma& servizi,
              void (Finestra::*gestore)(Argomenti...)) {
    return [finestra, &servizi, gestore](Argomenti... argomenti) {
        eseguiProtetto(finestra, servizi, [&] { (finestra->*gestore)(argomenti...); });
    };
}

} // namespace bv
