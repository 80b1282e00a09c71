// The node-head iteration ("Analisi lineare") and the pipe results.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "solver/matrice.h"
#include "solver/modello.h"
#include "solver/stato_calcolo.h"

namespace bv {

// Columns of DatiIterazione.
namespace iter {
enum : std::size_t { NodoIn, NodoFn, y, Epsil, h, Y, colonne };
}

// A matrix of the iteration handed out one row at a time, so that the listing
// can print C, its inverse and PP without all their values being held.
class RigheMatrice {
  public:
    virtual ~RigheMatrice() = default;
    virtual std::size_t righe() const = 0;
    // Row i, one value per column; valid until the next call.
    virtual std::span<const double> riga(std::size_t i) const = 0;
};

// The working data of one iteration, as the listing shows them.
struct Iterazione {
    std::int64_t conteggio = 0;
    bool ultima = false;
    const Matrice& DatiIterazione;
    const RigheMatrice& C;
    const RigheMatrice& Cinversa;
    const RigheMatrice& PP;
    const std::vector<double>& Qu;
    const std::vector<double>& Hs;
    const std::vector<double>& PPxHs;
    const std::vector<double>& B;
    const std::vector<double>& Hp;
    const std::vector<double>& ScartoH;
    const std::vector<double>& CarichiH;
};

using ScrittoreIterazione = std::function<void(const Iterazione&)>;

// Called after every iteration with its count; returning false stops the
// run there, the last iteration included, with the message "Calcolo interrotto".
using AvanzamentoIterazione = std::function<bool(std::int64_t iterazione)>;

// Asked during long stretches of work within one iteration (listing its
// matrices); true stops the run with the message "Calcolo interrotto".
using Interruzione = std::function<bool()>;

// How C H = B is solved: a sparse LDL^T factorisation with a fill-reducing
// ordering, or the Gauss-Jordan inversion of the whole matrix, kept as the
// reference (both give the same heads to about 1e-10 m).
enum class MetodoRisoluzione { Sparso, GaussJordan };

struct EsitoIterazione {
    std::int64_t iterazioni = 0;
    bool convergenza = false;
};

// Inverts a square matrix in place by Gauss-Jordan elimination, without
// pivoting. Throws ErroreAritmetico on a zero pivot.
void InvertiGaussJordan(Matrice& a);

// Iterates until the largest change of head is below the precision or the
// count reaches the limit; calls `scrivi` (when given) for every iteration
// when `mostra` is set, otherwise for the last only. Fills CarichiH and ScartoH.
EsitoIterazione RisolviRete(const Modello& modello, StatoCalcolo& stato,
                            std::string_view precisioneTXT, std::string_view limiteTXT, bool mostra,
                            const ScrittoreIterazione& scrivi,
                            const AvanzamentoIterazione& avanzamento = {},
                            MetodoRisoluzione metodo = MetodoRisoluzione::Sparso);

// Gradient, Strickler velocity and flow of every pipe from the final heads.
void CalcolaRisultatiTubazioni(StatoCalcolo& stato);

} // namespace bv
