// The calculation's own search, run twice: over the pipes, and over the
// pipes with the pumps and valves.
#include "inp_collegamento.h"

#include <algorithm>

namespace bv::inp {
namespace {

// Joins the node lists of the separate parts into one. The ascending order is needed because
// nodiStaccati looks nodes up in the result with std::binary_search.
std::vector<std::size_t> staccati(const std::vector<bool>& serbatoio,
                                  const std::vector<Collegamento>& collegamenti) {
    std::vector<std::size_t> nodi;
    for (const std::vector<std::size_t>& parte : partiSenzaSerbatoio(serbatoio, collegamenti)) {
        nodi.insert(nodi.end(), parte.begin(), parte.end());
    }
    std::sort(nodi.begin(), nodi.end());
    return nodi;
}

} // namespace

NodiStaccati nodiStaccati(const std::vector<bool>& serbatoio,
                          const std::vector<Collegamento>& tubazioni,
                          const std::vector<Collegamento>& pompeEValvole) {
    NodiStaccati esito;
    esito.tutti = staccati(serbatoio, tubazioni);
    // With no node cut off over the pipes alone there is nothing to tell apart, so the second
    // search is skipped and both cause lists stay empty.
    if (esito.tutti.empty()) {
        return esito;
    }
    std::vector<Collegamento> tutti = tubazioni;
    tutti.insert(tutti.end(), pompeEValvole.begin(), pompeEValvole.end());
    const std::vector<std::size_t> giaNelFile = staccati(serbatoio, tutti);
    // Puts each node in exactly one list, still ascending: with tutti 2, 5, 7 and giaNelFile 5,
    // nelFile gets 5 and perPompeEValvole gets 2 and 7.
    for (const std::size_t k : esito.tutti) {
        (std::binary_search(giaNelFile.begin(), giaNelFile.end(), k) ? esito.nelFile
                                                                     : esito.perPompeEValvole)
            .push_back(k);
    }
    return esito;
}

} // namespace bv::inp
