// Which element of an EPANET file became which node or pipe of the imported
// network: the network numbers its elements 1 … N, EPANET names them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bv {

struct MappaImportazione {
    std::vector<std::string> nodi;      // EPANET id of node 1, 2, …
    std::vector<std::string> tubazioni; // EPANET id of pipe 1, 2, …
};

// CSV for Italian spreadsheets (semicolons): the heading, then one row per
// node and per pipe, "nodo;J-12;3". An id holding ';' or '"' is quoted.
std::vector<std::string> righeMappa(const MappaImportazione& mappa);

// The mapping of the network after nodes and pipes were removed: entry i
// goes to the new number nodi[i] (tubazioni[i]), or away when it has none.
MappaImportazione mappaDopoRimozione(const MappaImportazione& mappa,
                                     const std::vector<std::optional<std::size_t>>& nodi,
                                     const std::vector<std::optional<std::size_t>>& tubazioni);

} // namespace bv
