// Splitting a text into lines at CR, LF or CR LF.
#include "righe.h"

namespace bv {

TestoLetto dividiInRighe(std::string_view testo) {
    TestoLetto letto;
    std::size_t inizio = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        const char c = testo[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        letto.righe.emplace_back(testo.substr(inizio, i - inizio));
        i += (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ? 2 : 1;
        inizio = i;
    }
    if (inizio < testo.size()) {
        letto.righe.emplace_back(testo.substr(inizio));
        letto.ultimaSenzaACapo = true;
    }
    return letto;
}

} // namespace bv
