// The one place where a handler's exception is turned into a message box.
#include "editor/gestione_errori.h"

#include "common/errori.h"
#include "editor/servizi_piattaforma.h"

#include <exception>
#include <new>

namespace bv {

void eseguiProtetto(QWidget* finestra, ServiziPiattaforma& servizi,
                    const std::function<void()>& corpo) {
    try {
        corpo();
    } catch (const std::bad_alloc&) {
        servizi.errore(finestra, QString::fromUtf8(MemoriaInsufficiente));
    } catch (const std::exception& errore) {
        servizi.errore(finestra, QString::fromUtf8(errore.what()));
    }
}

} // namespace bv
