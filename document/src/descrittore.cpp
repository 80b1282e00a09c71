// Descriptors and the file error texts.
#include "descrittore.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace bv {

Descrittore::~Descrittore() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int Descrittore::chiudi() {
    const int esito = ::close(fd_);
    fd_ = -1;
    return esito == 0 ? 0 : errno;
}

std::string motivo(int codice) {
    return std::generic_category().message(codice);
}

// A file name is quoted as any text from outside: a name may hold control
// characters, or be long enough to drown the message.
Errore erroreLettura(const std::filesystem::path& percorso, const std::string& perche) {
    return Errore("Impossibile leggere il file " + citazione(percorso.string()) + ": " + perche);
}

Errore erroreScrittura(const std::filesystem::path& percorso, const std::string& perche) {
    return Errore("Impossibile scrivere il file " + citazione(percorso.string()) + ": " + perche);
}

} // namespace bv
