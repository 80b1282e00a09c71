// The structural check of the reservoir connection: the parts cut off, found
// over the pipes that tie their ends, then Gauss-Jordan over each of them, in
// the order the inversion of the whole matrix would reach their last pivots.
#include "collegamento.h"

#include "common/errori.h"
#include "messaggi.h"
#include "solver/nodi_staccati.h"
#include "solver/risoluzione.h"

#include <algorithm>
#include <vector>

namespace bv {
namespace {

// Beyond this many nodes a part cut off is not inverted (its dense matrix
// would take more than 70 MB): its last pivot is taken as exactly 0, as
// Gauss-Jordan gives it on a group of pipes with nothing to anchor them.
constexpr std::size_t NodiMassimiInversione = 3000;

std::size_t indice(int numero) {
    return static_cast<std::size_t>(numero - 1);
}

// C of the first iteration (h = 1, so Y = y) over the nodes of one part,
// summed in document order as the assembly sums it.
Matrice matriceParte(const StatoCalcolo& stato, const std::vector<std::size_t>& nodi,
                     std::vector<std::size_t>& postoInParte) {
    Matrice C(nodi.size(), nodi.size());
    for (std::size_t i = 0; i < nodi.size(); ++i) {
        postoInParte[nodi[i]] = i;
    }
    const auto nellaParte = [&](std::size_t k) {
        return postoInParte[k] < nodi.size() && nodi[postoInParte[k]] == k;
    };
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        const std::size_t a = indice(stato.nodoIn(t));
        const std::size_t b = indice(stato.nodoFn(t));
        if (!nellaParte(a)) {
            continue; // both ends or neither: the part has no pipe out of it
        }
        const double Y = stato.DatiTubazioni(t, tubo::y);
        const std::size_t i = postoInParte[a];
        const std::size_t j = postoInParte[b];
        C(i, i) += Y;
        if (j != i) {
            C(j, j) += Y;
            C(i, j) -= Y;
            C(j, i) -= Y;
        }
    }
    return C;
}

// The error Gauss-Jordan reports on the whole matrix: the first part (by
// its last node) whose last pivot comes out as 0. The first entry of that
// pivot's row, which tells x/0 from 0/0, is 0 unless the part holds the first
// unknown-head node.
std::string primaRigaErrore(const StatoCalcolo& stato, std::vector<std::vector<std::size_t>> parti,
                            std::size_t primoIncognito) {
    std::sort(parti.begin(), parti.end(),
              [](const auto& a, const auto& b) { return a.back() < b.back(); });
    std::vector<std::size_t> postoInParte(stato.nNodi(), stato.nNodi());
    for (const std::vector<std::size_t>& nodi : parti) {
        const bool primaColonna = nodi.front() == primoIncognito;
        if (nodi.size() > NodiMassimiInversione) {
            return (primaColonna ? erroreDivisionePerZero() : erroreOperazioneNonValida()).what();
        }
        Matrice C = matriceParte(stato, nodi, postoInParte);
        try {
            InvertiGaussJordan(C);
        } catch (const ErroreAritmetico& e) {
            return primaColonna ? e.what() : erroreOperazioneNonValida().what();
        }
    }
    // Rounding left every pivot non-zero: the heads come out without a finite value.
    return erroreOperazioneNonValida().what();
}

} // namespace

void verificaCollegamentoSerbatoi(const StatoCalcolo& stato) {
    const std::size_t n = stato.nNodi();
    std::vector<bool> serbatoio(n);
    std::size_t primoIncognito = n;
    for (std::size_t k = 0; k < n; ++k) {
        serbatoio[k] = stato.serbatoio(k);
        if (!serbatoio[k]) {
            primoIncognito = std::min(primoIncognito, k);
        }
    }
    std::vector<Collegamento> collegamenti;
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        if (stato.DatiTubazioni(t, tubo::y) != 0.0) {
            collegamenti.emplace_back(indice(stato.nodoIn(t)), indice(stato.nodoFn(t)));
        }
    }
    std::vector<std::vector<std::size_t>> parti = partiSenzaSerbatoio(serbatoio, collegamenti);
    if (parti.empty()) {
        return;
    }
    std::vector<std::size_t> staccati;
    for (const std::vector<std::size_t>& parte : parti) {
        for (const std::size_t k : parte) {
            staccati.push_back(k + 1);
        }
    }
    std::sort(staccati.begin(), staccati.end());
    throw ErroreAritmetico(primaRigaErrore(stato, std::move(parti), primoIncognito) + "\n" +
                           messaggioNodiStaccati(staccati));
}

} // namespace bv
