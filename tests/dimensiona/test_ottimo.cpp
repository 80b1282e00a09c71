// The design of diameters on small generated networks: the exact optimum of
// exhaustive enumeration, and the same design for the same request.
#include "dimensiona/progetto.h"

#include "../solver/rete_prova.h"
#include "common/numeri.h"
#include "solver/modello.h"
#include "solver/rete_variabile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace bv {
namespace {

struct CasoPiccolo {
    unsigned seme;
    int nodi;   // unknown-head nodes; one reservoir follows
    int tubi;   // pipes in all, at most 8
    int misure; // catalogue sizes, at most 5
    double Vmin;
};

std::ostream& operator<<(std::ostream& os, const CasoPiccolo& c) {
    return os << "seme " << c.seme << ", " << c.tubi << " tubi, " << c.misure << " misure, Vmin "
              << c.Vmin;
}

// A looped network: a random tree from the reservoir, then extra pipes.
std::vector<std::string> retePiccola(const CasoPiccolo& caso) {
    std::mt19937 caso_(caso.seme);
    const auto tra = [&caso_](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso_); };
    prova::Rete rete;
    rete.intestazione("Piccola", "Prova");
    for (int k = 0; k < caso.nodi; ++k) {
        rete.nodo("0,00" + std::to_string(tra(1, 5)));
    }
    rete.serbatoio("60");
    std::vector<std::pair<int, int>> coppie{{caso.nodi + 1, 1}};
    for (int k = 2; k <= caso.nodi; ++k) {
        coppie.emplace_back(tra(1, k - 1), k);
    }
    while (static_cast<int>(coppie.size()) < caso.tubi) {
        const int a = tra(1, caso.nodi + 1);
        const int b = tra(1, caso.nodi);
        if (a != b && std::find(coppie.begin(), coppie.end(), std::pair{a, b}) == coppie.end() &&
            std::find(coppie.begin(), coppie.end(), std::pair{b, a}) == coppie.end()) {
            coppie.emplace_back(a, b);
        }
    }
    for (const auto& [a, b] : coppie) {
        rete.arco(std::to_string(a), std::to_string(b), std::to_string(tra(10, 60) * 10), "120", "100",
                  "1,78");
    }
    return rete.righe();
}

Catalogo catalogoPiccolo(int misure) {
    const Catalogo tutti = {
        {"PE", "1,78", "90", 73.6, 125, 34.16},   {"PE", "1,78", "110", 90.0, 125, 42.16},
        {"PE", "1,78", "125", 102.2, 125, 49.0},  {"PE", "1,78", "160", 130.8, 125, 67.76},
        {"ghisa", "2,00", "200", 203.2, 90, 116}, 
    };
    return {tutti.begin(), tutti.begin() + misure};
}

// Hmin at the lowest head and Vmax at the highest velocity of the design
// with every pipe at the middle size, so that both limits bind.
LimitiProgetto limitiStretti(const std::vector<std::string>& righe, const Catalogo& catalogo,
                             std::size_t nTubi, double Vmin) {
    LimitiProgetto limiti{Vmin, 3.0, 0.0, 100.0};
    Valutatore v(righe, catalogo, TubazioniDaTesto("", nTubi), limiti);
    v.valuta(std::vector<std::size_t>(nTubi, catalogo.size() / 2));
    double minimo = 1e9;
    for (std::size_t k = 0; k < v.nNodi(); ++k) {
        if (!v.serbatoio(k)) {
            minimo = std::min(minimo, v.rete().carichi()[k]);
        }
    }
    double vMassima = 0.0;
    for (std::size_t t = 0; t < nTubi; ++t) {
        vMassima = std::max(vMassima, v.velocita(t));
    }
    limiti.Hmin = std::floor(minimo * 10.0) / 10.0;
    limiti.Vmax = std::ceil(vMassima * 10.0) / 10.0;
    return limiti;
}

// The network of a case solved by Newton's method on a dense system of its
// few unknown heads: microseconds per design, so that every design of 8 pipes
// with 5 sizes (390 625 of them) is measured within a test.
class ReteDensa {
  public:
    explicit ReteDensa(const std::vector<std::string>& righe) {
        StatoCalcolo stato;
        const Modello modello = LeggiModello(righe, stato);
        n_ = modello.nNodiIncogniti;
        Qu_ = modello.Qu;
        double cima = 0.0;
        for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
            Estremo estremi[2];
            const int nodi[2] = {stato.nodoIn(t), stato.nodoFn(t)};
            for (int e = 0; e < 2; ++e) {
                const auto k = static_cast<std::size_t>(nodi[e] - 1);
                if (stato.serbatoio(k)) {
                    estremi[e].carico = modello.Hs[modello.posto[k]];
                    cima = std::max(cima, estremi[e].carico);
                } else {
                    estremi[e].incognita = static_cast<long>(modello.posto[k]);
                }
            }
            a_.push_back(estremi[0]);
            b_.push_back(estremi[1]);
            L_.push_back(stato.DatiTubazioni(t, tubo::L));
        }
        H_.assign(n_, cima);
        y_.assign(L_.size(), 0.0);
        Alfa_.assign(L_.size(), 0.5);
    }

    std::size_t nIncognite() const { return n_; }
    double carico(std::size_t i) const { return H_[i]; }
    double lunghezza(std::size_t t) const { return L_[t]; }
    double dislivello(std::size_t t) const { return altezza(a_[t]) - altezza(b_[t]); }
    double portata(std::size_t t) const {
        const double d = dislivello(t);
        return std::copysign(y_[t] * std::pow(std::fabs(d), Alfa_[t]), d);
    }
    void impostaTubo(std::size_t t, double y, double Alfa) {
        y_[t] = y;
        Alfa_[t] = Alfa;
    }

    // The heads to a hundred-millionth of a metre, from the last ones.
    void risolvi() {
        if (!caldo_) {
            // First heads: every pipe taken as linear, Q = y dH.
            passoNewton(Passo::Lineare);
            for (std::size_t i = 0; i < n_; ++i) {
                H_[i] += passo_[i];
            }
            caldo_ = true;
        }
        // The heads make the network's energy E least (its gradient is the
        // imbalance at each node). A Newton step that does not lower E is
        // replaced by a step of the linear analysis (conductances y |dH|^(Alfa-1)
        // held), which is steadier near a pipe of almost no flow, halved until
        // E falls.
        double e = energia();
        for (int iterazione = 0; iterazione < 200; ++iterazione) {
            prima_ = H_;
            Qprima_ = Q_;
            double cambio = 0.0;
            for (const Passo passo : {Passo::Newton, Passo::Analisi}) {
                H_ = prima_;
                Q_ = Qprima_;
                passoNewton(passo);
                // The fall in E that the slope promises: a step must give a tenth of it.
                double pendenza = 0.0;
                for (std::size_t i = 0; i < n_; ++i) {
                    pendenza += F_[i] * passo_[i];
                }
                const double ultima = passo == Passo::Newton ? 1.0 : 1e-6;
                for (double frazione = 1.0; frazione >= ultima && cambio == 0.0; frazione /= 2.0) {
                    for (std::size_t i = 0; i < n_; ++i) {
                        H_[i] = prima_[i] + frazione * passo_[i];
                    }
                    const double dopo = energia();
                    if (dopo <= e + 0.1 * frazione * pendenza) {
                        e = dopo;
                        cambio = std::max(frazione * massimoAssoluto(passo_), 1e-300);
                    }
                }
                if (cambio > 0.0) {
                    break;
                }
            }
            if (cambio == 0.0) {
                H_ = prima_; // E is as low as rounding lets it be
                return;
            }
            if (cambio < 1e-9) {
                return;
            }
        }
        ADD_FAILURE() << "Newton non converge";
    }

  private:
    enum class Passo { Lineare, Analisi, Newton };
    struct Estremo {
        long incognita = -1; // -1: a reservoir of head `carico`
        double carico = 0.0;
    };

    double altezza(const Estremo& e) const { return e.incognita < 0 ? e.carico : H_[e.incognita]; }

    static double massimoAssoluto(const std::vector<double>& v) {
        double m = 0.0;
        for (const double x : v) {
            m = std::max(m, std::fabs(x));
        }
        return m;
    }

    // F: outflow plus the flows leaving each unknown node.
    void bilanci(bool lineare) {
        F_ = Qu_;
        for (std::size_t t = 0; t < y_.size(); ++t) {
            const double q = lineare ? y_[t] * dislivello(t) : Q_[t];
            if (a_[t].incognita >= 0) {
                F_[a_[t].incognita] += q;
            }
            if (b_[t].incognita >= 0) {
                F_[b_[t].incognita] -= q;
            }
        }
    }
    // E = sum of y |dH|^(Alfa+1) / (Alfa+1) over the pipes + sum of Qu H.
    // Keeps each pipe's flow at these heads for the next Newton step.
    double energia() {
        double e = 0.0;
        Q_.resize(y_.size());
        for (std::size_t t = 0; t < y_.size(); ++t) {
            Q_[t] = portata(t);
            e += std::fabs(Q_[t] * dislivello(t)) / (Alfa_[t] + 1.0);
        }
        for (std::size_t i = 0; i < n_; ++i) {
            e += Qu_[i] * H_[i];
        }
        return e;
    }

    // J passo = -F by Gaussian elimination (J is symmetric positive definite),
    // J with each pipe's y (every pipe linear), y |dH|^(Alfa-1) or its
    // derivative Alfa y |dH|^(Alfa-1).
    void passoNewton(Passo passo) {
        J_.assign(n_ * n_, 0.0);
        const bool lineare = passo == Passo::Lineare;
        bilanci(lineare);
        for (std::size_t t = 0; t < y_.size(); ++t) {
            // y |dH|^(Alfa-1) as Q / |dH|, save at a head difference below the least.
            const double d = std::fabs(dislivello(t));
            const double g = lineare ? y_[t]
                             : (passo == Passo::Newton ? Alfa_[t] : 1.0) *
                                   (d >= 1e-7 ? std::fabs(Q_[t]) / d : y_[t] * std::pow(1e-7, Alfa_[t] - 1.0));
            const long a = a_[t].incognita;
            const long b = b_[t].incognita;
            if (a >= 0) {
                J_[a * n_ + a] += g;
            }
            if (b >= 0) {
                J_[b * n_ + b] += g;
            }
            if (a >= 0 && b >= 0) {
                J_[a * n_ + b] -= g;
                J_[b * n_ + a] -= g;
            }
        }
        passo_ = F_;
        for (double& f : passo_) {
            f = -f;
        }
        for (std::size_t k = 0; k < n_; ++k) {
            for (std::size_t r = k + 1; r < n_; ++r) {
                const double fattore = J_[r * n_ + k] / J_[k * n_ + k];
                for (std::size_t c = k; c < n_; ++c) {
                    J_[r * n_ + c] -= fattore * J_[k * n_ + c];
                }
                passo_[r] -= fattore * passo_[k];
            }
        }
        for (std::size_t k = n_; k-- > 0;) {
            for (std::size_t c = k + 1; c < n_; ++c) {
                passo_[k] -= J_[k * n_ + c] * passo_[c];
            }
            passo_[k] /= J_[k * n_ + k];
        }
    }

    std::size_t n_ = 0;
    bool caldo_ = false;
    std::vector<double> Qu_, H_, L_, y_, Alfa_;
    std::vector<Estremo> a_, b_;
    std::vector<double> F_, J_, passo_, prima_, Q_, Qprima_;
};

// The least flow that some size of the catalogue carries at Vmin in a pipe
// of length L: below it no size reaches Vmin.
double portataMinimaPerVmin(const Catalogo& catalogo, double L, double Vmin) {
    double minima = 1e300;
    for (const TuboCommerciale& tubo : catalogo) {
        double basso = 0.0;
        double alto = 100.0;
        for (int i = 0; i < 80; ++i) {
            const double medio = (basso + alto) / 2.0;
            (VelocitaConPortata(tubo, L, medio) >= Vmin ? alto : basso) = medio;
        }
        minima = std::min(minima, alto);
    }
    return minima;
}

struct Ottimo {
    Valutazione misura{1e300, 0, 0.0};
    std::vector<std::size_t> scelta; // catalogue rows
};

// Every design, in the order of a reflected Gray code: each differs from the
// one before in one pipe by one size, so that Newton starts close. Each is
// measured as the search compares designs: violation of the hard limits,
// pipes below Vmin that some size would lift to it at their flow, cost.
Ottimo ottimoPerEnumerazione(const std::vector<std::string>& righe, const Catalogo& catalogo,
                             std::size_t n, const LimitiProgetto& l) {
    ReteDensa rete(righe);
    const std::size_t nc = catalogo.size();
    std::vector<double> y(n * nc), Alfa(nc), costo(n * nc), QminVmin(n);
    for (std::size_t t = 0; t < n; ++t) {
        QminVmin[t] = portataMinimaPerVmin(catalogo, rete.lunghezza(t), l.Vmin);
        for (std::size_t c = 0; c < nc; ++c) {
            Alfa[c] = 1.0 / ValoreDaTesto(catalogo[c].esponente);
            y[t * nc + c] = ConduttanzaTubo(rete.lunghezza(t), catalogo[c].K,
                                            catalogo[c].diametro / 1000.0, Alfa[c]);
            costo[t * nc + c] = catalogo[c].costo * rete.lunghezza(t);
        }
    }
    std::vector<std::size_t> s(n, 0);
    std::vector<bool> sale(n, true);
    for (std::size_t t = 0; t < n; ++t) {
        rete.impostaTubo(t, y[t * nc], Alfa[0]);
    }
    Ottimo ottimo;
    while (true) {
        rete.risolvi();
        Valutazione m;
        for (std::size_t i = 0; i < rete.nIncognite(); ++i) {
            m.violazione += std::max(0.0, l.Hmin - rete.carico(i));
        }
        for (std::size_t t = 0; t < n; ++t) {
            const TuboCommerciale& tubo = catalogo[s[t]];
            m.costo += costo[t * nc + s[t]];
            const double v = VelocitaTubo(tubo.K, tubo.diametro / 1000.0,
                                          std::fabs(rete.dislivello(t)) / rete.lunghezza(t));
            m.violazione += std::max(0.0, v - l.Vmax);
            m.lente += v < l.Vmin && std::fabs(rete.portata(t)) >= QminVmin[t] ? 1 : 0;
        }
        if (migliore(m, ottimo.misura)) {
            ottimo = {m, s};
        }
        std::size_t i = 0;
        while (i < n && (sale[i] ? s[i] + 1 == nc : s[i] == 0)) {
            sale[i] = !sale[i];
            ++i;
        }
        if (i == n) {
            return ottimo;
        }
        s[i] = sale[i] ? s[i] + 1 : s[i] - 1;
        rete.impostaTubo(i, y[i * nc + s[i]], Alfa[s[i]]);
    }
}

class OttimoEsatto : public ::testing::TestWithParam<CasoPiccolo> {};

TEST_P(OttimoEsatto, UgualeAllEnumerazioneCompleta) {
    const CasoPiccolo caso = GetParam();
    const std::vector<std::string> righe = retePiccola(caso);
    const Catalogo catalogo = catalogoPiccolo(caso.misure);
    const auto n = static_cast<std::size_t>(caso.tubi);
    const RichiestaProgetto richiesta{catalogo, TubazioniDaTesto("", n),
                                      limitiStretti(righe, catalogo, n, caso.Vmin)};

    const Ottimo atteso = ottimoPerEnumerazione(righe, catalogo, n, richiesta.limiti);
    ASSERT_TRUE(atteso.misura.fattibile());
    // The program's own solution of that design measures the same.
    Valutatore valutatore(righe, catalogo, richiesta.tubazioni, richiesta.limiti);
    std::vector<std::size_t> comeCandidati;
    for (const std::size_t riga : atteso.scelta) {
        std::size_t c = 0;
        while (valutatore.candidato(c).DN != catalogo[riga].DN) {
            ++c;
        }
        comeCandidati.push_back(c);
    }
    const Valutazione ritrovata = valutatore.valuta(comeCandidati);
    ASSERT_TRUE(ritrovata.fattibile());
    ASSERT_EQ(ritrovata.lente, atteso.misura.lente);

    const EsitoProgetto esito = Dimensiona(righe, richiesta);
    ASSERT_TRUE(esito.fattibile);
    EXPECT_EQ(esito.tubiLentiRimediabili.size(), atteso.misura.lente);
    EXPECT_NEAR(esito.costoDopo, atteso.misura.costo, 1e-9 * atteso.misura.costo);
    EXPECT_TRUE(esito.nodiNonServiti.empty());
    EXPECT_TRUE(esito.tubiVeloci.empty());

    // Stable: the same request gives the same sizes.
    const EsitoProgetto ancora = Dimensiona(righe, richiesta);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(ancora.tubi[i].dopo.DN, esito.tubi[i].dopo.DN);
    }
}

// Loops, trees, two to five sizes (the fifth of another material and
// exponent), a Vmin that few pipes miss, one that many would, and one so
// high (1.2 to 2 m/s) that the optimum pays to lift a pipe or leaves one a
// size would lift, where a descent from cheap designs stops short of it.
INSTANTIATE_TEST_SUITE_P(Progetto, OttimoEsatto, ::testing::Values(
    CasoPiccolo{1, 3, 3, 5, 0.3}, CasoPiccolo{2, 3, 4, 5, 0.3}, CasoPiccolo{3, 4, 5, 5, 0.3},
    CasoPiccolo{4, 4, 6, 5, 0.3}, CasoPiccolo{15, 5, 5, 5, 0.8}, CasoPiccolo{7, 6, 7, 3, 0.3},
    CasoPiccolo{11, 4, 8, 3, 0.3}, CasoPiccolo{13, 6, 8, 3, 0.8}, CasoPiccolo{14, 5, 7, 4, 0.8},
    CasoPiccolo{16, 7, 7, 2, 0.8}, CasoPiccolo{31, 4, 6, 5, 1.2}, CasoPiccolo{32, 4, 6, 5, 1.5},
    CasoPiccolo{33, 5, 6, 5, 1.2}, CasoPiccolo{35, 3, 5, 5, 2.0}, CasoPiccolo{36, 6, 7, 4, 1.2},
    CasoPiccolo{37, 4, 7, 4, 1.5}, CasoPiccolo{38, 5, 7, 4, 1.0}, CasoPiccolo{34, 5, 7, 4, 1.5},
    CasoPiccolo{43, 4, 7, 4, 1.2}, CasoPiccolo{58, 6, 8, 4, 1.2}));

// The largest, each design of them solved (390 625 for 8 pipes with 5
// sizes), and those whose optimum leaves a pipe a size would lift, so that
// no design can be passed over by its cost: in two runs of their own.
INSTANTIATE_TEST_SUITE_P(GrandiA, OttimoEsatto, ::testing::Values(
    CasoPiccolo{21, 7, 8, 5, 0.3}, CasoPiccolo{22, 5, 8, 5, 0.3}, CasoPiccolo{23, 6, 8, 5, 0.8},
    CasoPiccolo{57, 5, 7, 5, 1.8}));
INSTANTIATE_TEST_SUITE_P(GrandiB, OttimoEsatto, ::testing::Values(
    CasoPiccolo{24, 4, 8, 5, 0.8}, CasoPiccolo{25, 8, 8, 5, 0.6}, CasoPiccolo{59, 6, 8, 4, 1.5}));

} // namespace
} // namespace bv
