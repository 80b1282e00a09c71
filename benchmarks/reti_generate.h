// Looped test networks of any size, as document lines.
#pragma once

#include <string>
#include <vector>

namespace bv {

// A grid of nNodi - 1 junctions, each joined to its right and lower
// neighbours, fed by one reservoir (the last node) at two corners.
std::vector<std::string> reteAMaglie(int nNodi);

// A grid whose rows are chains joined to the row above at their start and at
// about half their nodes (some 1.5 pipes per node), with pipe lengths,
// roughness, diameters, materials and outflows drawn from `seme`; one
// reservoir per `nodiPerSerbatoio` nodes (and one more), numbered last, each
// with three mains. The nodes are spread row by row over the 620 x 540 drawing.
// `soloGhisa` makes every pipe cast iron (exponent 2), the head loss law that
// EPANET's Chezy-Manning formula reproduces exactly.
std::vector<std::string> reteIrregolare(int nNodi, unsigned seme, int nodiPerSerbatoio = 1000,
                                        bool soloGhisa = false);

} // namespace bv
