// The report of a network calculated for a test, and golden paragraph files.
#pragma once

#include <string>
#include <vector>

#include "solver/calcolo.h"

namespace bv::prova {

// Calculates the network with `calcolo` (which must complete) and builds its
// report with the limit texts of `relazione`, as they may have changed since.
std::vector<std::string> relazioneDi(const std::vector<std::string>& righe,
                                     const ImpostazioniCalcolo& calcolo = {},
                                     const ImpostazioniCalcolo& relazione = {});

// A UTF-8 text file with one paragraph per line, every line ending in LF.
std::vector<std::string> leggiParagrafi(const std::string& testo);

} // namespace bv::prova
