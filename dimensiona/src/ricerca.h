// The search for the least-cost choice of sizes.
#pragma once

#include <cstddef>
#include <vector>

#include "dimensiona/valutazione.h"

namespace bv {

using Scelta = std::vector<std::size_t>;

// The best choice found: the largest sizes when even they break a hard limit.
Scelta CercaProgetto(Valutatore& valutatore);

} // namespace bv
