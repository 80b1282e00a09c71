// Notices buffered on their way to standard error; the listing's title line
// on a terminal.
#include "uscita.h"

#include "common/errori.h"

#include <iostream>
#include <string_view>

namespace bv {

std::string rigaSulTerminale(const std::string& riga) {
    constexpr std::string_view Della = "|  della ";
    constexpr std::string_view ConProgettista = " con progettista ";
    if (!riga.starts_with(Della)) {
        return riga;
    }
    const std::string_view resto = std::string_view(riga).substr(Della.size());
    const std::size_t tra = resto.find(ConProgettista);
    if (tra == std::string_view::npos) {
        return std::string(Della) + citazione(resto);
    }
    return std::string(Della) + citazione(resto.substr(0, tra)) + std::string(ConProgettista) +
           citazione(resto.substr(tra + ConProgettista.size()));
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
