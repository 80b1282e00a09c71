// Splitting a text into lines at CR, LF or CR LF.
#include "righe.h"

#include <algorithm>

namespace bv {

TestoLetto dividiInRighe(std::string_view testo) {
    return dividiInRighe(testo, contaRighe(testo),
                         [](std::string_view riga) { return riga; });
}

// Each CR and each LF ends a line, a CR LF pair only one, and a text that
// does not end with a line break has one line more. Counted without a
// branch on each byte, in blocks of 255 bytes whose counts fit a byte, so
// that the comparisons and sums go many bytes at a time.
std::size_t contaRighe(std::string_view testo) {
    constexpr std::size_t Blocco = 255;
    const char* t = testo.data();
    const std::size_t n = testo.size();
    std::size_t interruzioni = 0;
    std::size_t coppie = 0;
    for (std::size_t inizio = 0; inizio < n; inizio += Blocco) {
        const std::size_t fine = std::min(n, inizio + Blocco);
        unsigned char nelBlocco = 0;
        for (std::size_t i = inizio; i < fine; ++i) {
            nelBlocco += static_cast<unsigned char>((t[i] == '\r') | (t[i] == '\n'));
        }
        unsigned char coppieNelBlocco = 0;
        for (std::size_t i = std::max<std::size_t>(inizio, 1); i < fine; ++i) {
            coppieNelBlocco += static_cast<unsigned char>((t[i - 1] == '\r') & (t[i] == '\n'));
        }
        interruzioni += nelBlocco;
        coppie += coppieNelBlocco;
    }
    const bool ultimaAperta = n > 0 && t[n - 1] != '\r' && t[n - 1] != '\n';
    return interruzioni - coppie + static_cast<std::size_t>(ultimaAperta);
}

} // namespace bv
