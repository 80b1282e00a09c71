// Reading the numerical model of a network from the document lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "solver/stato_calcolo.h"

namespace bv {

// The sparse solution handles this many nodes in well under a second per
// iteration and a few hundred megabytes; a larger network is refused before
// its tables are sized (and an import before it is built).
inline constexpr std::size_t NodiMassimi = 100000;

// What one calculation needs besides StatoCalcolo; lives for one run.
struct Modello {
    std::size_t nNodiIncogniti = 0;
    std::size_t nSerbatoi = 0;
    std::size_t nTubazioni = 0;
    std::size_t nPompe = 0;
    std::vector<double> Qu; // outflows of the unknown-head nodes, document order
    std::vector<double> Hs; // heads of the reservoirs, document order
    // Per node k: its rank among the unknown-head nodes, or among the
    // reservoirs when it is one. Reservoirs may stand anywhere in the document.
    std::vector<std::size_t> posto;
    std::string nomeRete;
    std::string progettista;
    // The lines of the node and of the arc markers, in document order.
    std::vector<std::size_t> righeNodi;
    std::vector<std::size_t> righeArchi;
};

// Reading goes in two stages. ContaModello counts the records and takes the
// network name and designer; LeggiValori then sizes and fills the tables of
// `stato` and the model's vectors from the same lines. Both throw bv::Errore
// (conversion, arithmetic or network-shape errors).
Modello ContaModello(const std::vector<std::string>& righe);
void LeggiValori(const std::vector<std::string>& righe, Modello& modello, StatoCalcolo& stato);

// Both stages at once.
Modello LeggiModello(const std::vector<std::string>& righe, StatoCalcolo& stato);

} // namespace bv
