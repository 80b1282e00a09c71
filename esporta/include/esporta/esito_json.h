// The results of a completed calculation as one JSON object, written as text
// straight to a stream: nothing is built in memory per node or pipe.
#pragma once

#include <ostream>

#include "solver/calcolo.h"
#include "solver/stato_calcolo.h"

namespace bv {

// Heads per node, pipe results with the flow direction and the failing
// elements of every check; indented by two blanks, keys in alphabetical
// order, numbers in their shortest form that reads back to the same double.
// No line feed after the closing brace.
void scriviEsitoJson(std::ostream& uscita, const EsitoCalcolo& esito, const StatoCalcolo& stato);

} // namespace bv
