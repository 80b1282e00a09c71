// Removing nodes from a network together with the pipes that end at them.
// Nodes are named by their number texts, as the other changes name them.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "document/documento.h"

namespace bv {

// What became of each record, in document order: its new number, or none
// when it was removed.
struct EsitoRimozione {
    std::vector<std::optional<std::size_t>> nodi;
    std::vector<std::optional<std::size_t>> archi;
};

// Removes every node record whose number is one of `numeri` and every arc
// record with an end among them; a record runs from its marker to the next
// marker line. The records that stay are numbered again 1 … N (nodes) and
// 1 … M (arcs) in document order, and each arc's ends follow their nodes'
// new numbers, so that the calculation reads the rest as a whole network.
// An end naming no node record is left as written. Pumps and everything
// outside node and arc records stay as they are.
EsitoRimozione rimuoviNodi(Documento& documento, const std::set<std::string>& numeri);

} // namespace bv
