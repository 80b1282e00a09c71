// The node-head iteration ("Analisi lineare") and the pipe results.
#pragma once

#include <functional>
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

// The working data of one iteration, as the listing shows them.
struct Iterazione {
    int conteggio = 0;
    bool ultima = false;
    const Matrice& DatiIterazione;
    const Matrice& C;
    const Matrice& Cinversa;
    const Matrice& PP;
    const std::vector<double>& Qu;
    const std::vector<double>& Hs;
    const std::vector<double>& PPxHs;
    const std::vector<double>& B;
    const std::vector<double>& Hp;
    const std::vector<double>& ScartoH;
    const std::vector<double>& CarichiH;
};

using ScrittoreIterazione = std::function<void(const Iterazione&)>;

struct EsitoIterazione {
    int iterazioni = 0;
    bool convergenza = false;
};

// Inverts a square matrix in place by Gauss-Jordan elimination, without
// pivoting. Throws ErroreAritmetico on a zero pivot.
void InvertiGaussJordan(Matrice& a);

// Iterates until the largest change of head is below the precision or the
// count reaches the limit; calls `scrivi` for every iteration when `mostra`
// is set, otherwise for the last only. Fills CarichiH and ScartoH.
EsitoIterazione RisolviRete(const Modello& modello, StatoCalcolo& stato,
                            std::string_view precisioneTXT, std::string_view limiteTXT, bool mostra,
                            const ScrittoreIterazione& scrivi);

// Gradient, Strickler velocity and flow of every pipe from the final heads.
void CalcolaRisultatiTubazioni(StatoCalcolo& stato);

} // namespace bv
