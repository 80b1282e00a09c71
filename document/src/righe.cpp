// Splitting a text into lines at CR, LF or CR LF.
#include "righe.h"

namespace bv {

TestoLetto dividiInRighe(std::string_view testo) {
    return dividiInRighe(testo, contaRighe(testo),
                         [](std::string_view riga) { return std::string(riga); });
}

// Each CR and each LF ends a line, a CR LF pair only one, and a text that
// does not end with a line break has one line more. Counted over the whole
// text at once, without a branch on each byte.
std::size_t contaRighe(std::string_view testo) {
    const char* t = testo.data();
    const std::size_t n = testo.size();
    std::size_t interruzioni = 0;
    for (std::size_t i = 0; i < n; ++i) {
        interruzioni += static_cast<std::size_t>((t[i] == '\r') | (t[i] == '\n'));
    }
    std::size_t coppie = 0;
    for (std::size_t i = 1; i < n; ++i) {
        coppie += static_cast<std::size_t>((t[i - 1] == '\r') & (t[i] == '\n'));
    }
    const bool ultimaAperta = n > 0 && t[n - 1] != '\r' && t[n - 1] != '\n';
    return interruzioni - coppie + static_cast<std::size_t>(ultimaAperta);
}

} // namespace bv
