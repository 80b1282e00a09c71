// The cures of slow pipes: a design within the hard limits traded for one
// with fewer pipes below Vmin that a size would lift.
#include "ricerca_interna.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bv {

// Pipes below Vmin that some size would lift get the cheapest size that
// carries their flow between Vmin and Vmax (smaller still while they stay
// below: shrinking a pipe of a loop also turns flow away from it), the
// other pipes are enlarged to keep the hard limits and shrunk again; kept
// when the design is better, fewer slow pipes coming before cost. All of
// them at once first, then one at a time, and from a cured design that
// left another pipe slow its cures in turn; within half as many solves
// again as the search has made, and at least one per pipe.
void Ricerca::alzaLente(Scelta& s, Valutazione& misura) {
    const std::int64_t limite =
        v_.soluzioni() + std::max(v_.soluzioni() / 2, static_cast<std::int64_t>(n_));
    while (misura.lente > 0 &&
           provaCure(s, misura, misura, std::vector<char>(n_, 0), 2, limite)) {
    }
    valuta(s);
}

// The cures of the slow pipes of s: the first design better than
// `soglia` replaces s and its measure. `fermi`: pipes cured before, which
// keep their sizes.
bool Ricerca::provaCure(Scelta& s, Valutazione& misura, const Valutazione& soglia,
                        const std::vector<char>& fermi, int livelli, std::int64_t limite) {
    valuta(s);
    const std::vector<std::pair<std::size_t, std::size_t>> cure = cureLente();
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> tentativi;
    if (cure.size() > 1) {
        tentativi.push_back(cure);
    }
    for (const auto& cura : cure) {
        tentativi.push_back({cura});
    }
    for (const auto& tentativo : tentativi) {
        if (v_.soluzioni() >= limite) {
            return false;
        }
        Scelta prova = s;
        Valutazione m;
        std::vector<char> fermiProva = fermi;
        if (!curaLente(tentativo, prova, m, fermiProva, limite)) {
            continue;
        }
        const bool trovato =
            migliore(m, soglia) ||
            (livelli > 1 && m.lente > 0 && m.lente <= soglia.lente &&
             provaCure(prova, m, soglia, fermiProva, livelli - 1, limite));
        if (trovato) {
            s = std::move(prova);
            misura = m;
            return true;
        }
    }
    return false;
}

// Each pipe below Vmin that some size would lift, with that size.
std::vector<std::pair<std::size_t, std::size_t>> Ricerca::cureLente() const {
    const LimitiProgetto& l = v_.limiti();
    std::vector<std::pair<std::size_t, std::size_t>> cure;
    for (std::size_t i = 0; i < n_; ++i) {
        if (v_.velocita(v_.tubazioni()[i]) >= l.Vmin || !v_.VminRaggiungibile(i)) {
            continue;
        }
        std::size_t scelto = nc_;
        for (std::size_t c = 0; c < nc_; ++c) {
            const double v = v_.velocitaCandidato(i, c);
            if (v >= l.Vmin && v <= l.Vmax && (scelto == nc_ || costo(i, c) < costo(i, scelto))) {
                scelto = c;
            }
        }
        if (scelto != nc_) {
            cure.emplace_back(i, scelto);
        }
    }
    return cure;
}

// s with the cures, the hard limits kept (by the other pipes than those
// in `fermi`, where the cured ones join them) and shrunk again; false when
// the hard limits cannot be kept within `limite` solves.
bool Ricerca::curaLente(const std::vector<std::pair<std::size_t, std::size_t>>& cure, Scelta& s,
                        Valutazione& m, std::vector<char>& fermi, std::int64_t limite) {
    const LimitiProgetto& l = v_.limiti();
    for (const auto& [i, c] : cure) {
        s[i] = c;
        fermi[i] = 1;
    }
    m = valuta(s);
    for (bool ristretto = true; ristretto;) {
        ristretto = false;
        for (const auto& [i, c] : cure) {
            if (v_.velocita(v_.tubazioni()[i]) < l.Vmin && s[i] > 0) {
                --s[i];
                ristretto = true;
            }
        }
        if (ristretto) {
            m = valuta(s);
        }
    }
    ripara(s, m, &fermi, limite);
    if (!m.fattibile()) {
        return false;
    }
    riduci(s, m);
    return true;
}

} // namespace bv
