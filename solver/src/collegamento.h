// Parts of the network that no pipe ties to a reservoir: their heads are
// undetermined whatever the iteration does, so the calculation stops before
// any matrix is built.
#pragma once

#include "solver/stato_calcolo.h"

namespace bv {

// Throws ErroreAritmetico when some unknown-head node reaches no reservoir
// through pipes with y != 0 (a pipe with K or D of 0 ties nothing). The first
// line is what the Gauss-Jordan inversion of the first iteration reports on
// such a network, found by inverting only the parts cut off; the second
// names their nodes. Linear in the size of the network when it is connected.
void verificaCollegamentoSerbatoi(const StatoCalcolo& stato);

} // namespace bv
