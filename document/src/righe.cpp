// Splitting a text into lines at CR, LF or CR LF.
#include "righe.h"

namespace bv {

TestoLetto dividiInRighe(std::string_view testo) {
    TestoLetto letto;
    letto.ultimaSenzaACapo = scorriRighe(testo, [&](std::size_t inizio, std::size_t lunghezza) {
        letto.righe.emplace_back(testo.substr(inizio, lunghezza));
    });
    return letto;
}

std::size_t contaRighe(std::string_view testo) {
    std::size_t righe = 0;
    scorriRighe(testo, [&righe](std::size_t, std::size_t) { ++righe; });
    return righe;
}

} // namespace bv
