// Reading the numerical model of a network from the document lines.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "solver/stato_calcolo.h"

namespace bv {

// What one calculation needs besides StatoCalcolo; lives for one run.
struct Modello {
    std::size_t nNodiIncogniti = 0;
    std::size_t nSerbatoi = 0;
    std::vector<double> Qu; // outflows of the unknown-head nodes, document order
    std::vector<double> Hs; // heads of the reservoirs, document order
    // Per node k: its rank among the unknown-head nodes, or among the
    // reservoirs when it is one. Reservoirs may stand anywhere in the document.
    std::vector<std::size_t> posto;
    std::string nomeRete;
    std::string progettista;
};

// Fills the tables of `stato` from the document and returns the model.
// `dopoConteggio` runs once the records are counted, before any value is read.
// Throws bv::Errore (conversion, arithmetic or network-shape errors).
Modello LeggiModello(const std::vector<std::string>& righe, StatoCalcolo& stato,
                     const std::function<void()>& dopoConteggio = {});

} // namespace bv
