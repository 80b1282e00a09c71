// Standard output write errors become a message with exit status 1; notices
// are buffered on their way to standard error.
#include "uscita.h"

#include "common/errori.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace bv {

void verificaStandardOutput() {
    errno = 0;
    std::cout.flush();
    const bool scritto = std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good();
    if (scritto) {
        return;
    }
    // errno tells why when the failing write was the last one.
    const int codice = errno;
    std::string messaggio = "Impossibile scrivere sullo standard output";
    if (codice != 0) {
        messaggio += ": " + std::generic_category().message(codice);
    }
    throw Errore(messaggio);
}

void AvvisiSuStderr::aggiungi(const std::string& avviso) {
    testo_ += avviso;
    testo_ += '\n';
    if (testo_.size() > 65536) {
        svuota();
    }
}

void AvvisiSuStderr::svuota() {
    std::cerr.write(testo_.data(), static_cast<std::streamsize>(testo_.size()));
    testo_.clear();
}

} // namespace bv
