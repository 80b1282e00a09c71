// The tags of the [TAGS] section by which an .inp file written by this
// program carries what EPANET has no field for. EPANET keeps one word per
// node or link ("NODE id tag", "LINK id tag") and writes it back when it
// saves the file, so the word must hold no blank, ';' or '"':
//   brennvale:<number>[:pompa<pump>]   a node: its number, its pump if any
//   brennvale:<number>:<material>:K<K> a pipe: its number, "ghisa", "acciaio" or
//                                      "cemento", and its Strickler K as the
//                                      network file writes it ("K94,5")
// A pump's curve goes to [CURVES] under the id brennvale:pompa<pump>.
// The number is the element's number in the network the file was written
// from (its id in the file too, unless the file was edited since). The K is
// there because EPANET saves a Manning n with four decimals, which would
// move K by up to half a per cent.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "inp_lettura.h"

namespace bv::inp {

struct EtichettaNodo {
    std::size_t numero = 0;
    std::optional<std::string> pompa; // the pump number text
};

struct EtichettaTubazione {
    std::size_t numero = 0;
    std::optional<std::size_t> materiale; // entry of tracciato::Materiali
    std::optional<double> K;
};

std::string etichettaNodo(std::size_t numero, const std::optional<std::string>& pompa);
std::string etichettaTubazione(std::size_t numero, std::optional<std::size_t> materiale, double K);

// The id of the curve of pump 1, 2, …, and back; none for another id.
std::string idCurvaPompa(std::size_t pompa);
std::optional<std::size_t> pompaDaIdCurva(std::string_view id);

// The [TAGS] rows of a file read against its elements: this program's tags
// by node and pipe index, and the rows left over.
struct EtichetteLette {
    std::map<std::size_t, EtichettaNodo> nodi;
    std::map<std::size_t, EtichettaTubazione> tubazioni;
    std::vector<std::string> estranee;    // ids whose tag is not one of this program's
    std::vector<std::string> sconosciute; // ids of no element of the file
};

// `altriCollegamenti`: ids of links that are not imported as pipes (pumps,
// valves, closed pipes), whose tags go with them.
EtichetteLette leggiEtichette(const std::vector<RigaDati>& righe,
                              const std::map<std::string, std::size_t>& nodi,
                              const std::map<std::string, std::size_t>& tubazioni,
                              const std::set<std::string>& altriCollegamenti);

} // namespace bv::inp
