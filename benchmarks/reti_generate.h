// Looped test networks of any size, as document lines.
#pragma once

#include <string>
#include <vector>

namespace bv {

// A grid of nNodi - 1 junctions, each joined to its right and lower
// neighbours, fed by one reservoir (the last node) at two corners.
std::vector<std::string> reteAMaglie(int nNodi);

} // namespace bv
