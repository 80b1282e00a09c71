// The parts of a network that no chain of links ties to a reservoir: their
// heads are undetermined. A graph search, linear in the size of the network,
// shared by the calculation and by the import of other programs' networks.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace bv {

// A link between two nodes, by index (0 … nodes − 1).
using Collegamento = std::pair<std::size_t, std::size_t>;

// The groups of nodes, other than reservoirs, that reach no reservoir
// through the links: each group's nodes in ascending order, the groups in
// the order of their first node. `serbatoio` has one entry per node.
std::vector<std::vector<std::size_t>>
partiSenzaSerbatoio(const std::vector<bool>& serbatoio,
                    const std::vector<Collegamento>& collegamenti);

} // namespace bv
