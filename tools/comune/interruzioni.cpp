// The signal handler that removes a half-written temporary file.
#include "interruzioni.h"

#include "document/file_rete.h"

#include <csignal>

namespace bv {

namespace {

// Only async-signal-safe calls: an unlink, then the default action again.
void interrotto(int segnale) {
    rimuoviTemporaneoInCorso();
    std::signal(segnale, SIG_DFL);
    std::raise(segnale);
}

} // namespace

void rimuoviTemporaneiAlleInterruzioni() {
    for (const int segnale : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(segnale, interrotto);
    }
}

} // namespace bv
