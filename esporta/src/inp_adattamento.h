// The Strickler K of imported pipes fitted to the head loss of the file's own
// formula at the flows the network carries: Hazen-Williams and Darcy-Weisbach
// lose head with another power of the flow than the Strickler law, so no
// single K reproduces them at every flow, but one K per pipe does at one.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bv::inp {

// Head loss (m) of pipe t of the document (0-based, document order) under the
// file's formula at the flow Q (m³/s, a magnitude).
using PerditaOriginale = std::function<double(std::size_t t, double Q)>;

struct Adattamento {
    // The calculation's message when the network does not calculate; the K
    // are then left as they are.
    std::optional<std::string> errore;
    std::size_t adattate = 0; // pipes given the K of their flow
    std::size_t ferme = 0;    // pipes (nearly) without flow, left at their K
    bool assestata = false;   // the heads settled within the bound of rounds
    double scarto = 0.0;      // largest head change of the last round (m)
    // Largest relative difference, over the fitted pipes, between the head
    // loss of the fitted K and the formula's at half and twice the flow.
    double scostamento = 0.0;
};

// Solves the network of `righe` (a document whose arcs hold a first K) with
// this program's law, sets each pipe's K so that it loses at its flow the head
// `perdita` gives, and solves again until the heads settle: then the heads
// under the original formula solve the document too. The fitted K are written
// into the arcs of `righe`.
Adattamento adattaScabrezze(std::vector<std::string>& righe, const PerditaOriginale& perdita);

} // namespace bv::inp
