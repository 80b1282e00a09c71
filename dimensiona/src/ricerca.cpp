// CercaProgetto: start from the sizes that carry today's flows at an
// economical velocity; cure the hard limits by the enlargement that buys the
// most head per euro at the worst node (head sensitivities from one adjoint
// solve); then shrink pipes in batches screened by the sensitivities of the
// critical nodes, each batch checked by a solve; a batch that leaves nodes
// too low is split by those nodes' sensitivities into the moves that lowered
// them and the others. A few restarts from other starts and from perturbed
// designs keep the best; the best then trades cost for pipes lifted to Vmin
// where a size can lift them. Small problems are then searched exactly, and
// somewhat larger ones finished with every change of one or two pipes.
#include "ricerca.h"

#include "ricerca_esatta.h"
#include "ricerca_interna.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace bv {
namespace {

// Problems whose neighbourhood of two pipes holds at most this many designs
// get it searched in full (8 pipes with 5 sizes: 700).
constexpr std::size_t VicinatoCompleto = 1000;
constexpr int Perturbazioni = 3;
// Beyond this many pipes one start is made: each further descent costs as
// much as the first.
constexpr std::size_t TubiPerRipartenze = 500;

double quadrato(double x) {
    return x * x;
}

} // namespace

Scelta Ricerca::cerca(const std::vector<Scelta>& partenze) {
    Scelta massima(n_, nc_ - 1);
    migliore_ = massima;
    misuraMigliore_ = valuta(massima);
    if (!misuraMigliore_.fattibile()) {
        return migliore_;
    }
    const LimitiProgetto& l = v_.limiti();
    if (n_ > TubiPerRipartenze) {
        // One descent, each costing as much as a whole design: from the
        // best design given, which the result is then never worse than
        // (the designs given come from the economical start in each
        // series), or else from the economical start.
        prova(partenze.empty() ? avvioEconomico(std::clamp(1.0, l.Vmin, l.Vmax))
                               : laMigliore(partenze));
        alzaLente(migliore_, misuraMigliore_);
        return migliore_;
    }
    for (const Scelta& partenza : partenze) {
        prova(partenza);
    }
    prova(avvioEconomico(std::clamp(1.0, l.Vmin, l.Vmax)));
    for (const double velocita : {std::sqrt(l.Vmin * l.Vmax), l.Vmax}) {
        prova(avvioEconomico(velocita));
    }
    prova(massima);
    unsigned seme = 12345u;
    for (int r = 0; r < Perturbazioni; ++r) {
        Scelta s = migliore_;
        for (std::size_t i = 0; i < n_; ++i) {
            seme = seme * 1103515245u + 12345u;
            if ((seme >> 16) % 4 == 0) {
                s[i] = std::min(nc_ - 1, s[i] + 2);
            }
        }
        prova(s);
    }
    alzaLente(migliore_, misuraMigliore_);
    if (RicercaEsattaPossibile(v_)) {
        CercaEsatta(v_, migliore_, misuraMigliore_);
    } else if (n_ * (n_ - 1) / 2 * (nc_ - 1) * (nc_ - 1) <= VicinatoCompleto) {
        scuoti();
    }
    return migliore_;
}

// The cheapest size at least as large as `da` that carries Q at velocity v.
std::size_t Ricerca::piuEconomicaPer(double Q, double velocita, std::size_t i, std::size_t da) const {
    std::size_t scelto = nc_;
    const std::size_t massima = nc_ - 1;
    for (std::size_t c = da; c < nc_; ++c) {
        if (area(c) * velocita >= Q && (scelto == nc_ || costo(i, c) < costo(i, scelto))) {
            scelto = c;
        }
    }
    return scelto == nc_ ? massima : scelto;
}

void Ricerca::prova(Scelta s) {
    Valutazione misura = valuta(s);
    ripara(s, misura);
    if (!misura.fattibile()) {
        return;
    }
    riduci(s, misura);
    if (migliore(misura, misuraMigliore_)) {
        migliore_ = s;
        misuraMigliore_ = misura;
    }
}

// The best of the designs by the measure of this search's catalogue.
const Scelta& Ricerca::laMigliore(const std::vector<Scelta>& partenze) {
    const Scelta* scelta = &partenze.front();
    Valutazione misura = valuta(*scelta);
    for (std::size_t k = 1; k < partenze.size(); ++k) {
        const Valutazione sua = valuta(partenze[k]);
        if (migliore(sua, misura)) {
            scelta = &partenze[k];
            misura = sua;
        }
    }
    return *scelta;
}

// Sizes that carry the flows of the largest design at the velocity, twice
// over, since the flows move with the sizes.
Scelta Ricerca::avvioEconomico(double velocita) {
    Scelta s(n_, nc_ - 1);
    valuta(s);
    for (int giro = 0; giro < 2; ++giro) {
        for (std::size_t i = 0; i < n_; ++i) {
            s[i] = piuEconomicaPer(portata(i), velocita, i, 0);
        }
        valuta(s);
    }
    return s;
}

// Enlargements until the hard limits hold: a pipe too fast gets the
// cheapest size that carries its flow at Vmax; a head too low the
// enlargement with the most head per euro at the worst node.
// When curing slow pipes (`fermi`, which keep their sizes), an enlargement
// that would leave its pipe below Vmin at the present flow comes only when
// no other one helps; the solves then end at `limite`, as a cure is
// worth only what it costs.
void Ricerca::ripara(Scelta& s, Valutazione& misura, const std::vector<char>* fermi,
                     std::int64_t limite) {
    const LimitiProgetto& l = v_.limiti();
    std::vector<double> pesi(v_.nNodi());
    std::vector<double> derivate;
    for (std::size_t passo = 0;
         passo < 10 * n_ * nc_ && !misura.fattibile() && v_.soluzioni() < limite; ++passo) {
        bool cambiato = false;
        // A kept pipe too fast: its flow falls as the head it feeds
        // rises, by the head loss beyond what Vmax allows (j goes with v^2).
        std::size_t peggiore = SIZE_MAX;
        double deficit = 0.0;
        for (std::size_t i = 0; i < n_; ++i) {
            const std::size_t t = v_.tubazioni()[i];
            const double v = v_.velocita(t);
            if (v <= l.Vmax) {
                continue;
            }
            if (fermi && (*fermi)[i]) {
                const double eccesso = v_.rete().dislivello(t) * (1.0 - quadrato(l.Vmax / v));
                if (!v_.serbatoio(v_.nodoValle(i)) && eccesso > deficit) {
                    deficit = eccesso;
                    peggiore = v_.nodoValle(i);
                }
            } else if (s[i] + 1 < nc_) {
                s[i] = piuEconomicaPer(portata(i), l.Vmax, i, s[i] + 1);
                cambiato = true;
            }
        }
        if (!cambiato) {
            const std::vector<double>& H = v_.rete().carichi();
            for (std::size_t k = 0; k < H.size() && peggiore == SIZE_MAX; ++k) {
                if (!v_.serbatoio(k) && l.Hmin - H[k] > deficit) {
                    deficit = l.Hmin - H[k];
                }
            }
            for (std::size_t k = 0; k < H.size() && peggiore == SIZE_MAX; ++k) {
                if (!v_.serbatoio(k) && l.Hmin - H[k] == deficit) {
                    peggiore = k;
                }
            }
            if (peggiore == SIZE_MAX) {
                return;
            }
            std::fill(pesi.begin(), pesi.end(), 0.0);
            pesi[peggiore] = 1.0;
            v_.rete().sensibilita(pesi, derivate);
            Mossa scelta;
            Mossa rallenta;
            for (std::size_t i = 0; i < n_; ++i) {
                const double g = derivate[v_.tubazioni()[i]];
                for (std::size_t c = 0; c < nc_; ++c) {
                    // Any dearer size, of whatever series, that the
                    // sensitivities say raises the head.
                    const double spesa = costo(i, c) - costo(i, s[i]);
                    if (spesa <= 0.0 || (fermi && (*fermi)[i])) {
                        continue;
                    }
                    const double guadagno = g * salto(i, s[i], c);
                    if (guadagno <= 0.0) {
                        continue;
                    }
                    const double merito = std::min(guadagno, deficit) / spesa;
                    const bool lenta = fermi && v_.velocitaCandidato(i, c) < l.Vmin;
                    Mossa& migliore = lenta ? rallenta : scelta;
                    if (merito > migliore.merito) {
                        migliore = {i, c, merito};
                    }
                }
            }
            if (scelta.merito == 0.0) {
                scelta = rallenta;
            }
            if (scelta.merito == 0.0) {
                return;
            }
            s[scelta.tubo] = scelta.candidato;
        }
        misura = valuta(s);
    }
}

// On a small problem: the best design's neighbourhood of one and two
// pipes, then a descent from every design one change away from it.
void Ricerca::scuoti() {
    vicinato(migliore_, misuraMigliore_, true);
    const Scelta base = migliore_;
    for (std::size_t i = 0; i < n_; ++i) {
        for (std::size_t c = 0; c < nc_; ++c) {
            if (c == base[i]) {
                continue;
            }
            Scelta s = base;
            s[i] = c;
            Valutazione misura = valuta(s);
            ripara(s, misura);
            if (!misura.fattibile()) {
                continue;
            }
            riduci(s, misura);
            vicinato(s, misura, false);
            if (migliore(misura, misuraMigliore_)) {
                migliore_ = s;
                misuraMigliore_ = misura;
            }
        }
    }
    vicinato(migliore_, misuraMigliore_, true);
}

// Every change of one pipe, then of two, while one improves the design.
void Ricerca::vicinato(Scelta& s, Valutazione& misura, bool coppie) {
    for (bool migliorato = true; migliorato;) {
        migliorato = false;
        for (std::size_t i = 0; i < n_ && !migliorato; ++i) {
            for (std::size_t c = 0; c < nc_ && !migliorato; ++c) {
                migliorato = c != s[i] && provaLotto({{i, c, 0.0}}, s, misura) > 0;
            }
        }
        for (std::size_t i = 0; i < n_ && coppie && !migliorato; ++i) {
            for (std::size_t j = i + 1; j < n_ && !migliorato; ++j) {
                for (std::size_t ci = 0; ci < nc_ && !migliorato; ++ci) {
                    for (std::size_t cj = 0; cj < nc_ && !migliorato; ++cj) {
                        if (ci == s[i] || cj == s[j]) {
                            continue;
                        }
                        Scelta nuova = s;
                        nuova[i] = ci;
                        nuova[j] = cj;
                        const Valutazione prova = valuta(nuova);
                        if (migliore(prova, misura)) {
                            s = std::move(nuova);
                            misura = prova;
                            migliorato = true;
                        }
                    }
                }
            }
        }
    }
}

Scelta CercaProgetto(Valutatore& valutatore, const std::vector<Scelta>& partenze) {
    return Ricerca(valutatore).cerca(partenze);
}

} // namespace bv
