// A network document written as an EPANET input file (.inp): SI units, flow
// in m³/s, Chezy-Manning head loss with each pipe's Manning n chosen so that
// EPANET's pipe resistance equals this program's Strickler resistance.
#pragma once

#include <string>
#include <vector>

namespace bv {

struct InpEsportato {
    std::vector<std::string> righe;  // the .inp file, one text per line
    std::vector<std::string> avvisi; // what EPANET cannot reproduce exactly (Italian)
};

// Throws bv::Errore when the document cannot be read as a network (the same
// errors the calculation gives).
InpEsportato esportaInp(const std::vector<std::string>& documento);

} // namespace bv
