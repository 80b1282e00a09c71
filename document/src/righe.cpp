// Splitting a text into lines at CR, LF or CR LF.
#include "righe.h"

namespace bv {

TestoLetto dividiInRighe(std::string_view testo) {
    return dividiInRighe(testo, contaRighe(testo),
                         [](std::string_view riga) { return std::string(riga); });
}

std::size_t contaRighe(std::string_view testo) {
    std::size_t righe = 0;
    scorriRighe(testo, [&righe](std::size_t, std::size_t) { ++righe; });
    return righe;
}

} // namespace bv
