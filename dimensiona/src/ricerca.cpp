// CercaProgetto: start from the sizes that carry today's flows at an
// economical velocity; cure the hard limits by the enlargement that buys the
// most head per euro at the worst node (head sensitivities from one adjoint
// solve); then shrink pipes in batches screened by the sensitivities of the
// critical nodes, each batch checked by a solve and halved when it fails. A
// few restarts from other starts and from perturbed designs keep the best;
// the best then trades cost for pipes lifted to Vmin where a size can lift
// them, and on small problems is finished with every change of one or two
// pipes.
#include "ricerca.h"

#include "ricerca_esatta.h"

#include "common/numeri.h"
#include "solver/rete_variabile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace bv {
namespace {

// Critical nodes whose sensitivities screen a batch of reductions.
constexpr std::size_t NodiCritici = 8;
// A batch may use up this share of each critical node's margin, as predicted.
constexpr double QuotaMargine = 0.5;
// Problems whose neighbourhood of two pipes holds at most this many designs
// get it searched in full (8 pipes with 5 sizes: 700).
constexpr std::size_t VicinatoCompleto = 1000;
constexpr int Perturbazioni = 3;
// Beyond this many pipes one start is made, from the economical velocity:
// each further descent costs as much as the first.
constexpr std::size_t TubiPerRipartenze = 500;

double quadrato(double x) {
    return x * x;
}

struct Mossa {
    std::size_t tubo = 0; // among the pipes to design
    std::size_t candidato = 0;
    double merito = 0.0;
};

class Ricerca {
  public:
    explicit Ricerca(Valutatore& v)
        : v_(v), n_(v.tubazioni().size()), nc_(v.nCandidati()), lnY_(n_ * nc_), alfa_(nc_) {
        for (std::size_t c = 0; c < nc_; ++c) {
            alfa_[c] = 1.0 / ValoreDaTesto(v.candidato(c).esponente);
        }
        for (std::size_t i = 0; i < n_; ++i) {
            for (std::size_t c = 0; c < nc_; ++c) {
                lnY_[i * nc_ + c] = std::log(v.conduttanza(i, c));
            }
        }
    }

    Scelta cerca(const std::vector<Scelta>& partenze) {
        Scelta massima(n_, nc_ - 1);
        migliore_ = massima;
        misuraMigliore_ = valuta(massima);
        if (!misuraMigliore_.fattibile()) {
            return migliore_;
        }
        const LimitiProgetto& l = v_.limiti();
        if (n_ > TubiPerRipartenze) {
            // One descent from the best design given is enough for the result
            // never to be worse than it; each further one costs a whole descent.
            if (!partenze.empty()) {
                prova(laMigliore(partenze));
            }
            prova(avvioEconomico(std::clamp(1.0, l.Vmin, l.Vmax)));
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

  private:
    Valutazione valuta(const Scelta& s) { return v_.valuta(s); }

    double costo(std::size_t i, std::size_t c) const {
        return v_.candidato(c).costo * v_.lunghezza(i);
    }
    // The change from size `da` to size `a` of the i-th pipe as the change of
    // ln y that gives the same flow at the pipe's present head loss: sizes of
    // another exponent weigh the head loss, ln Q = ln y + Alfa ln |dH|.
    double salto(std::size_t i, std::size_t da, std::size_t a) const {
        const double lnDH = std::log(std::max(v_.rete().dislivello(v_.tubazioni()[i]), 1e-7));
        return lnY_[i * nc_ + a] - lnY_[i * nc_ + da] + (alfa_[a] - alfa_[da]) * lnDH;
    }
    double area(std::size_t c) const {
        const double D = v_.candidato(c).diametro / 1000.0;
        return std::numbers::pi * D * D / 4.0;
    }
    double portata(std::size_t i) { return std::fabs(v_.rete().portata(v_.tubazioni()[i])); }

    // The cheapest size at least as large as `da` that carries Q at velocity v.
    std::size_t piuEconomicaPer(double Q, double velocita, std::size_t i, std::size_t da) const {
        std::size_t scelto = nc_;
        const std::size_t massima = nc_ - 1;
        for (std::size_t c = da; c < nc_; ++c) {
            if (area(c) * velocita >= Q && (scelto == nc_ || costo(i, c) < costo(i, scelto))) {
                scelto = c;
            }
        }
        return scelto == nc_ ? massima : scelto;
    }

    void prova(Scelta s) {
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
    const Scelta& laMigliore(const std::vector<Scelta>& partenze) {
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
    Scelta avvioEconomico(double velocita) {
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
    // no other one helps.
    void ripara(Scelta& s, Valutazione& misura, const std::vector<char>* fermi = nullptr) {
        const LimitiProgetto& l = v_.limiti();
        std::vector<double> pesi(v_.nNodi());
        std::vector<double> derivate;
        for (std::size_t passo = 0; passo < 10 * n_ * nc_ && !misura.fattibile(); ++passo) {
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

    // Pipes below Vmin that some size would lift get the cheapest size that
    // carries their flow between Vmin and Vmax (smaller still while they stay
    // below: shrinking a pipe of a loop also turns flow away from it), the
    // other pipes are enlarged to keep the hard limits and shrunk again; kept
    // when the design is better, fewer slow pipes coming before cost. All of
    // them at once first, then one at a time, and from a cured design that
    // left another pipe slow its cures in turn; within half as many solves
    // again as the search has made.
    void alzaLente(Scelta& s, Valutazione& misura) {
        const std::int64_t limite = v_.soluzioni() + v_.soluzioni() / 2;
        while (misura.lente > 0 &&
               provaCure(s, misura, misura, std::vector<char>(n_, 0), 2, limite)) {
        }
        valuta(s);
    }

    // The cures of the slow pipes of s: the first design better than
    // `soglia` replaces s and its measure. `fermi`: pipes cured before, which
    // keep their sizes.
    bool provaCure(Scelta& s, Valutazione& misura, const Valutazione& soglia,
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
            if (!curaLente(tentativo, prova, m, fermiProva)) {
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
    std::vector<std::pair<std::size_t, std::size_t>> cureLente() const {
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
    // the hard limits cannot be kept.
    bool curaLente(const std::vector<std::pair<std::size_t, std::size_t>>& cure, Scelta& s,
                   Valutazione& m, std::vector<char>& fermi) {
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
        ripara(s, m, &fermi);
        if (!m.fattibile()) {
            return false;
        }
        riduci(s, m);
        return true;
    }

    // The head margins of the critical nodes and their sensitivities.
    struct Critici {
        std::vector<double> margine;
        std::vector<std::vector<double>> derivate; // per critical node, per pipe of the network
    };

    Critici critici() {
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
    // its margin, each batch checked by a solve and halved when it fails.
    void riduci(Scelta& s, Valutazione& misura) {
        const LimitiProgetto& l = v_.limiti();
        for (bool accettata = true; accettata;) {
            accettata = false;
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
    std::size_t gradinoSotto(std::size_t i, std::size_t c) const {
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
    std::size_t provaLotto(const std::vector<Mossa>& lotto, Scelta& s, Valutazione& misura) {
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
        const auto meta = lotto.begin() + static_cast<std::ptrdiff_t>(lotto.size() / 2);
        return provaLotto({lotto.begin(), meta}, s, misura) + provaLotto({meta, lotto.end()}, s, misura);
    }

    // On a small problem: the best design's neighbourhood of one and two
    // pipes, then a descent from every design one change away from it.
    void scuoti() {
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
    void vicinato(Scelta& s, Valutazione& misura, bool coppie) {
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

    Valutatore& v_;
    std::size_t n_;
    std::size_t nc_;
    std::vector<double> lnY_;
    std::vector<double> alfa_;
    Scelta migliore_;
    Valutazione misuraMigliore_;
};

} // namespace

Scelta CercaProgetto(Valutatore& valutatore, const std::vector<Scelta>& partenze) {
    return Ricerca(valutatore).cerca(partenze);
}

} // namespace bv
