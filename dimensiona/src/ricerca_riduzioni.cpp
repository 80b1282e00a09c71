// The batched reductions: pipes shrunk one size at a time, in batches that
// the sensitivities of the critical nodes screen, each checked by a solve.
#include "ricerca_interna.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace bv {
namespace {

// Critical nodes whose sensitivities screen a batch of reductions.
constexpr std::size_t NodiCritici = 8;
// A batch may use up this share of each critical node's margin, as predicted.
constexpr double QuotaMargine = 0.5;

} // namespace

Ricerca::Critici Ricerca::critici() {
    const std::vector<double>& H = v_.rete().carichi();
    std::vector<std::size_t> nodi;
    for (std::size_t k = 0; k < H.size(); ++k) {
        if (!v_.serbatoio(k)) {
            nodi.push_back(k);
        }
    }
    const std::size_t quanti = std::min(NodiCritici, nodi.size());
    std::partial_sort(nodi.begin(), nodi.begin() + static_cast<std::ptrdiff_t>(quanti),
                      nodi.end(), [&H](std::size_t a, std::size_t b) {
                          return H[a] != H[b] ? H[a] < H[b] : a < b;
                      });
    Critici c;
    std::vector<double> pesi(H.size(), 0.0);
    for (std::size_t j = 0; j < quanti; ++j) {
        c.margine.push_back(H[nodi[j]] - v_.limiti().Hmin);
        pesi[nodi[j]] = 1.0;
        c.derivate.emplace_back();
        v_.rete().sensibilita(pesi, c.derivate.back());
        pesi[nodi[j]] = 0.0;
    }
    return c;
}

// Reductions, one size down per pipe and round, gathered into batches
// that the sensitivities predict to keep every critical node within half
// its margin, each batch checked by a solve and split when it fails.
void Ricerca::riduci(Scelta& s, Valutazione& misura) {
    const LimitiProgetto& l = v_.limiti();
    for (bool accettata = true; accettata;) {
        accettata = false;
        risolta(s);
        const Critici crit = critici();
        std::vector<Mossa> mosse;
        std::vector<std::vector<double>> cali;
        for (std::size_t i = 0; i < n_; ++i) {
            const std::size_t c = gradinoSotto(i, s[i]);
            if (c == s[i] || area(c) * l.Vmax < portata(i)) {
                continue;
            }
            std::vector<double> calo(crit.margine.size());
            double peso = 0.0;
            bool possibile = true;
            for (std::size_t j = 0; j < calo.size(); ++j) {
                calo[j] = -crit.derivate[j][v_.tubazioni()[i]] * salto(i, s[i], c);
                possibile = possibile && calo[j] < crit.margine[j];
                peso = std::max(peso, calo[j] / std::max(crit.margine[j], 1e-9));
            }
            if (possibile) {
                mosse.push_back({i, c, (costo(i, s[i]) - costo(i, c)) / (1.0 + peso)});
                cali.push_back(std::move(calo));
            }
        }
        std::vector<std::size_t> ordine(mosse.size());
        std::iota(ordine.begin(), ordine.end(), std::size_t{0});
        std::stable_sort(ordine.begin(), ordine.end(), [&mosse](std::size_t a, std::size_t b) {
            return mosse[a].merito > mosse[b].merito;
        });
        std::vector<double> usato(crit.margine.size(), 0.0);
        std::vector<Mossa> lotto;
        std::vector<Mossa> resto;
        for (const std::size_t m : ordine) {
            bool entra = true;
            for (std::size_t j = 0; j < usato.size(); ++j) {
                entra = entra && usato[j] + cali[m][j] <= QuotaMargine * crit.margine[j];
            }
            if (entra) {
                for (std::size_t j = 0; j < usato.size(); ++j) {
                    usato[j] += cali[m][j];
                }
                lotto.push_back(mosse[m]);
            } else {
                resto.push_back(mosse[m]);
            }
        }
        accettata = provaLotto(lotto, s, misura) > 0;
        if (!accettata) {
            accettata = provaLotto(resto, s, misura) > 0;
        }
    }
}

// The next size down: the dearest size cheaper than c among the smaller ones.
std::size_t Ricerca::gradinoSotto(std::size_t i, std::size_t c) const {
    std::size_t scelto = c;
    for (std::size_t k = 0; k < c; ++k) {
        if (costo(i, k) < costo(i, c) && (scelto == c || costo(i, k) > costo(i, scelto))) {
            scelto = k;
        }
    }
    return scelto;
}

// Applies the moves together; when the design is not better, the two
// halves in turn. Gives how many moves were kept.
std::size_t Ricerca::provaLotto(const std::vector<Mossa>& lotto, Scelta& s, Valutazione& misura) {
    if (lotto.empty()) {
        return 0;
    }
    Scelta nuova = s;
    for (const Mossa& m : lotto) {
        nuova[m.tubo] = m.candidato;
    }
    const Valutazione prova = valuta(nuova);
    if (migliore(prova, misura)) {
        s = std::move(nuova);
        misura = prova;
        return lotto.size();
    }
    if (lotto.size() == 1) {
        return 0;
    }
    std::vector<Mossa> sospette;
    std::vector<Mossa> innocenti;
    dividiPerColpa(lotto, s, sospette, innocenti);
    if (sospette.empty() || innocenti.empty()) {
        const auto meta = lotto.begin() + static_cast<std::ptrdiff_t>(lotto.size() / 2);
        innocenti.assign(lotto.begin(), meta);
        sospette.assign(meta, lotto.end());
    }
    const std::size_t tenute = provaLotto(innocenti, s, misura);
    return tenute + provaLotto(sospette, s, misura);
}

// A batch that left nodes below Hmin, split by the sensitivities of those
// nodes at its solution: the moves that lowered them most, enough to
// account for twice their deficit, apart from the others, which are
// then tried together. Nothing when the batch failed otherwise.
void Ricerca::dividiPerColpa(const std::vector<Mossa>& lotto, const Scelta& s,
                             std::vector<Mossa>& sospette, std::vector<Mossa>& innocenti) {
    const std::vector<double>& H = v_.rete().carichi();
    std::vector<double> pesi(H.size(), 0.0);
    double deficit = 0.0;
    for (std::size_t k = 0; k < H.size(); ++k) {
        if (!v_.serbatoio(k) && H[k] < v_.limiti().Hmin) {
            pesi[k] = 1.0;
            deficit += v_.limiti().Hmin - H[k];
        }
    }
    if (deficit == 0.0) {
        return;
    }
    std::vector<double> derivate;
    v_.rete().sensibilita(pesi, derivate);
    std::vector<double> colpa(lotto.size());
    for (std::size_t m = 0; m < lotto.size(); ++m) {
        const Mossa& mossa = lotto[m];
        colpa[m] =
            derivate[v_.tubazioni()[mossa.tubo]] * salto(mossa.tubo, mossa.candidato, s[mossa.tubo]);
    }
    std::vector<std::size_t> ordine(lotto.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&colpa](std::size_t a, std::size_t b) { return colpa[a] > colpa[b]; });
    double spiegato = 0.0;
    for (const std::size_t m : ordine) {
        (spiegato < 2.0 * deficit && colpa[m] > 0.0 ? sospette : innocenti).push_back(lotto[m]);
        spiegato += std::max(colpa[m], 0.0);
    }
}

} // namespace bv
