// Whether the solver state may be read for a given document.
#include "solver/stato_calcolo.h"

namespace bv {

bool StatoCalcolo::calcoloValidoPer(std::uint64_t rev, std::size_t nTub, std::size_t nNod) const {
    return valido && revisione == rev && DatiTubazioni.righe() >= nTub &&
           RisultatiTubazioni.righe() >= nTub && DatiNodi.righe() >= nNod &&
           CarichiH.size() >= nNod;
}

} // namespace bv
