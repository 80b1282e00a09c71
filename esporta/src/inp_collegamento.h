// The nodes of an imported network that no pipe ties to a reservoir, told
// apart by why: the pumps and valves left out, or the file itself.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/nodi_staccati.h"

namespace bv::inp {

struct NodiStaccati {
    std::vector<std::size_t> tutti;            // every node cut off, ascending
    std::vector<std::size_t> perPompeEValvole; // joined to a reservoir only through them
    std::vector<std::size_t> nelFile;          // joined to none in the file either
};

// `serbatoio` has one entry per node; links name nodes by index.
NodiStaccati nodiStaccati(const std::vector<bool>& serbatoio,
                          const std::vector<Collegamento>& tubazioni,
                          const std::vector<Collegamento>& pompeEValvole);

} // namespace bv::inp
