// CercaEsatta: branch and bound over the sizes of a small problem.
#include "ricerca_esatta.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bv {
namespace {

class Enumerazione {
  public:
    Enumerazione(Valutatore& v, std::vector<std::size_t>& migliore, Valutazione& misura)
        : v_(v), n_(v.tubazioni().size()), nc_(v.nCandidati()), migliore_(migliore),
          misura_(misura), scelta_(migliore) {
        // Long pipes first and sizes from the cheapest: the bound on cost
        // cuts whole branches as early as it can.
        ordine_.resize(n_);
        std::iota(ordine_.begin(), ordine_.end(), std::size_t{0});
        std::stable_sort(ordine_.begin(), ordine_.end(), [&v](std::size_t a, std::size_t b) {
            return v.lunghezza(a) > v.lunghezza(b);
        });
        misure_.resize(nc_);
        std::iota(misure_.begin(), misure_.end(), std::size_t{0});
        std::stable_sort(misure_.begin(), misure_.end(), [&v](std::size_t a, std::size_t b) {
            return v.candidato(a).costo < v.candidato(b).costo;
        });
        // The least cost of the pipes from each place of the order on.
        minimoResto_.assign(n_ + 1, 0.0);
        for (std::size_t p = n_; p-- > 0;) {
            minimoResto_[p] = minimoResto_[p + 1] + costo(ordine_[p], misure_.front());
        }
    }

    void esegui() { scendi(0, 0.0); }

  private:
    double costo(std::size_t i, std::size_t c) const { return v_.candidato(c).costo * v_.lunghezza(i); }

    // Only a design of no cost at all is cheaper than nothing: once the best
    // known design has no pipe left slow that a size would lift, a dearer one
    // cannot beat it.
    bool escluso(double costoMinimo) const {
        return misura_.fattibile() && misura_.lente == 0 &&
               !migliore(Valutazione{0.0, 0, costoMinimo}, misura_);
    }

    void scendi(std::size_t posto, double costoFatto) {
        if (posto == n_) {
            const Valutazione m = v_.valuta(scelta_);
            if (migliore(m, misura_)) {
                misura_ = m;
                migliore_ = scelta_;
            }
            return;
        }
        const std::size_t i = ordine_[posto];
        for (const std::size_t c : misure_) {
            const double fatto = costoFatto + costo(i, c);
            if (escluso(fatto + minimoResto_[posto + 1])) {
                break; // the further sizes cost more still
            }
            scelta_[i] = c;
            scendi(posto + 1, fatto);
        }
    }

    Valutatore& v_;
    std::size_t n_;
    std::size_t nc_;
    std::vector<std::size_t>& migliore_;
    Valutazione& misura_;
    std::vector<std::size_t> scelta_;
    std::vector<std::size_t> ordine_;
    std::vector<std::size_t> misure_;
    std::vector<double> minimoResto_;
};

} // namespace

bool RicercaEsattaPossibile(const Valutatore& valutatore) {
    return std::pow(static_cast<double>(valutatore.nCandidati()),
                    static_cast<double>(valutatore.tubazioni().size())) <= DisegniPerRicercaEsatta;
}

void CercaEsatta(Valutatore& valutatore, std::vector<std::size_t>& migliore, Valutazione& misura) {
    Enumerazione(valutatore, migliore, misura).esegui();
}

} // namespace bv
