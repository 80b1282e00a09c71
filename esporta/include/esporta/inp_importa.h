// An EPANET input file (.inp) read into a new network document: junctions,
// reservoirs, tanks (as reservoirs), pipes and coordinates, in any of EPANET's
// flow units and head-loss formulas; the tags this program's export writes
// bring back pump nodes, materials and numbers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "esporta/inp_mappa.h"

namespace bv {

struct ReteImportata {
    std::vector<std::string> righe;  // the new network document
    std::vector<std::string> avvisi; // what was dropped or approximated (Italian)
    MappaImportazione mappa;         // the EPANET id of each node and pipe
    // Numbers of the nodes that no pipe ties to a reservoir, ascending: the
    // calculation stops on them.
    std::vector<std::size_t> nodiStaccati;
};

// Throws bv::Errore naming the file's line for bad or unsupported input; the
// result is built only once the whole file has been read.
ReteImportata importaInp(const std::vector<std::string>& righeInp);

// The warnings of an import in full, one item a line; empty when there are none.
std::string messaggioImportazione(const std::vector<std::string>& avvisi);

// The same in short, for a message box or a terminal: each item's list of
// ids cut after a line's worth, with how many more there are.
std::string riepilogoImportazione(const std::vector<std::string>& avvisi);

} // namespace bv
