// Fixed-point fit of the Strickler K: solve, refit each pipe at its flow,
// solve again from the previous heads. The nodal system is ordered and
// analysed once for all the rounds.
#include "inp_adattamento.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "document/documento.h"
#include "document/tracciato.h"
#include "inp_idraulica.h"
#include "inp_messaggi.h"
#include "solver/modello.h"
#include "solver/rete_variabile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bv::inp {
namespace {

constexpr double PrecisioneSoluzione = 1e-6; // m, largest head change ending a solve
constexpr double Assestamento = 1e-5;        // m, largest head change ending the fit
constexpr int GiriMassimi = 50;
// Below this velocity (m/s) a pipe's flow is too small to fit a K to: its
// head loss is negligible at any K, and its K stays the one given.
constexpr double VelocitaMinima = 1e-4;

double velocita(double Q, double D) {
    return Q / (std::numbers::pi * D * D / 4.0);
}

void scriviScabrezze(std::vector<std::string>& righe, const std::vector<double>& K,
                     const std::vector<char>& adattata) {
    std::size_t t = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] == marcatore::Arco) {
            if (adattata[t] != 0) {
                righe[i + tracciato::arco::Scabrezza] = TestoDaValore(K[t]);
            }
            ++t;
        }
    }
}

} // namespace

Adattamento adattaScabrezze(std::vector<std::string>& righe, const PerditaOriginale& perdita) {
    Adattamento esito;
    esito.scarto = 1.0; // before the first round: a solve to 1 cm
    StatoCalcolo stato;
    Modello modello;
    std::optional<ReteVariabile> rete;
    // Early rounds, whose heads move by far more, are solved more loosely.
    const auto risolvi = [&] {
        if (!rete->risolvi(std::max(PrecisioneSoluzione, esito.scarto / 100.0))) {
            throw Errore(motivoNonConverge());
        }
    };
    try {
        modello = LeggiModello(righe, stato);
        rete.emplace(modello, stato);
        risolvi();
    } catch (const Errore& e) {
        esito.errore = e.what();
        return esito;
    }
    const std::size_t n = stato.nTubazioni();
    std::vector<double> K(n);
    std::vector<char> adattata(n, 0);
    // The Strickler resistance of K = 1 per pipe: R = R1 / K², y = (1/R)^Alfa.
    std::vector<double> R1(n);
    for (std::size_t t = 0; t < n; ++t) {
        R1[t] = static_cast<double>(resistenzaStrickler(1.0L, stato.DatiTubazioni(t, tubo::D),
                                                        stato.DatiTubazioni(t, tubo::L)));
    }
    std::vector<double> Hprima = rete->carichi();
    try {
        for (int giro = 0; giro < GiriMassimi && !esito.assestata; ++giro) {
            for (std::size_t t = 0; t < n; ++t) {
                const double Alfa = stato.DatiTubazioni(t, tubo::Alfa);
                const double Q = std::fabs(rete->portata(t));
                if (velocita(Q, stato.DatiTubazioni(t, tubo::D)) < VelocitaMinima) {
                    continue;
                }
                // h = R1 Q^m / K² at the pipe's flow.
                const double K2 = R1[t] * std::pow(Q, 1.0 / Alfa) / perdita(t, Q);
                K[t] = std::sqrt(K2);
                adattata[t] = 1;
                rete->impostaTubo(t, std::pow(K2 / R1[t], Alfa), Alfa);
            }
            risolvi();
            const std::vector<double>& H = rete->carichi();
            esito.scarto = 0.0;
            for (std::size_t k = 0; k < H.size(); ++k) {
                esito.scarto = std::max(esito.scarto, std::fabs(H[k] - Hprima[k]));
            }
            Hprima = H;
            esito.assestata = esito.scarto < Assestamento;
        }
    } catch (const Errore& e) {
        // The first solve went through: a refit that breaks it leaves the K given.
        esito = {};
        esito.errore = e.what();
        return esito;
    }
    for (std::size_t t = 0; t < n; ++t) {
        if (adattata[t] == 0) {
            ++esito.ferme;
            continue;
        }
        ++esito.adattate;
        const double Q = std::fabs(rete->portata(t));
        const double m = 1.0 / stato.DatiTubazioni(t, tubo::Alfa);
        if (Q > 0.0) {
            const double h = perdita(t, Q);
            for (const double f : {0.5, 2.0}) {
                const double scostamento = h * std::pow(f, m) / perdita(t, f * Q) - 1.0;
                esito.scostamento = std::max(esito.scostamento, std::fabs(scostamento));
            }
        }
    }
    scriviScabrezze(righe, K, adattata);
    return esito;
}

} // namespace bv::inp
