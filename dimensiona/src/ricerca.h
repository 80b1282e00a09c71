// The search for the least-cost choice of sizes.
#pragma once

#include <cstddef>
#include <vector>

#include "dimensiona/valutazione.h"

namespace bv {

using Scelta = std::vector<std::size_t>;

// The best choice found: the largest sizes when even they break a hard limit.
// Each of `partenze` (designs already made, e.g. in one series alone) is
// improved and kept when it is the best: the result is never worse.
Scelta CercaProgetto(Valutatore& valutatore, const std::vector<Scelta>& partenze = {});

} // namespace bv
