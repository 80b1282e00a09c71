// The solver state: the tables read from the network and the results of the
// last calculation, kept for the drawings and the report until the next run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/matrice.h"

namespace bv {

// Columns of DatiNodi.
namespace nodo {
enum : std::size_t { Serb, Carico, Qui, Pompa, colonne };
}

// Columns of DatiTubazioni (D in metres).
namespace tubo {
enum : std::size_t { NodoIn, NodoFn, K, D, L, m, Alfa, R, y, colonne };
}

// Columns of RisultatiTubazioni: gradient, velocity, flow, all magnitudes.
namespace risultato {
enum : std::size_t { j, v, Q, colonne };
}

// One point of a pump curve: head (m) and flow (m³/s).
struct PuntoPompa {
    double Prev = 0.0;
    double Qp = 0.0;
};
using CurvaPompa = std::array<PuntoPompa, 6>;

struct StatoCalcolo {
    Matrice DatiNodi;                  // nNodi x 4, node k = node number k + 1
    Matrice DatiTubazioni;             // nTubazioni x 9, document order
    std::vector<CurvaPompa> DatiPompe; // nPompe curves, document order
    std::vector<double> CarichiH;      // head per node, index node number - 1
    std::vector<double> ScartoH;       // last change of head, same index
    Matrice RisultatiTubazioni;        // nTubazioni x 3

    // Set when the pipe results of a run are complete, cleared when a run
    // starts; `revisione` is the document revision that run was given.
    bool valido = false;
    std::uint64_t revisione = 0;

    std::size_t nNodi() const { return DatiNodi.righe(); }
    std::size_t nTubazioni() const { return DatiTubazioni.righe(); }
    std::size_t nPompe() const { return DatiPompe.size(); }

    bool serbatoio(std::size_t k) const { return DatiNodi(k, nodo::Serb) == 1.0; }
    // End node numbers of pipe t (whole numbers in 1 … nNodi in a valid state).
    int nodoIn(std::size_t t) const { return static_cast<int>(DatiTubazioni(t, tubo::NodoIn)); }
    int nodoFn(std::size_t t) const { return static_cast<int>(DatiTubazioni(t, tubo::NodoFn)); }
    double caricoNodo(int numero) const { return CarichiH[static_cast<std::size_t>(numero - 1)]; }
    double velocita(std::size_t t) const { return RisultatiTubazioni(t, risultato::v); }

    // True when the tables hold a completed calculation of document revision
    // `rev` covering at least `nTubazioni` pipes and `nNodi` nodes: only then may
    // drawings and the report read them.
    bool calcoloValidoPer(std::uint64_t rev, std::size_t nTubazioni, std::size_t nNodi) const;
};

} // namespace bv
