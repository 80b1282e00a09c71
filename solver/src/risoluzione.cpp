// RisolviRete: the node-head iteration. Each pass linearises the pipe law
// around the last heads, assembles C and B and solves C H = B.
#include "solver/risoluzione.h"

#include "common/errori.h"
#include "carico_minimo.h"
#include "collegamento.h"
#include "common/numeri.h"
#include "accoppiamento_serbatoi.h"
#include "messaggi.h"
#include "potenza_ricordata.h"
#include "sistema_lineare.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bv {
namespace {

// The end of a pipe as the assembly sees it: its node index and its slot
// among the unknown-head nodes or among the reservoirs.
struct Estremo {
    std::size_t nodo = 0;
    std::size_t posto = 0;
    bool incognito = false;
};

struct Tubo {
    Estremo in;
    Estremo fn;
};

std::vector<Tubo> estremiTubazioni(const Modello& modello, const StatoCalcolo& stato) {
    std::vector<Tubo> tubi(stato.nTubazioni());
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        const auto estremo = [&](int numero) {
            const auto k = static_cast<std::size_t>(numero - 1);
            return Estremo{k, modello.posto[k], !stato.serbatoio(k)};
        };
        tubi[t] = {estremo(stato.nodoIn(t)), estremo(stato.nodoFn(t))};
    }
    return tubi;
}

std::vector<EstremiNodali> estremiNodali(const std::vector<Tubo>& tubi) {
    std::vector<EstremiNodali> estremi(tubi.size());
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        if (tubi[t].in.incognito) {
            estremi[t].a = tubi[t].in.posto;
        }
        if (tubi[t].fn.incognito) {
            estremi[t].b = tubi[t].fn.posto;
        }
    }
    return estremi;
}

std::vector<CoppiaSerbatoio> coppieSerbatoio(const std::vector<Tubo>& tubi) {
    std::vector<CoppiaSerbatoio> coppie(tubi.size());
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        const Estremo& a = tubi[t].in;
        const Estremo& b = tubi[t].fn;
        if (a.incognito && !b.incognito) {
            coppie[t] = {a.posto, b.posto};
        } else if (!a.incognito && b.incognito) {
            coppie[t] = {b.posto, a.posto};
        }
    }
    return coppie;
}

// The working data of the iteration, sized once per calculation.
struct Lavoro {
    Lavoro(const std::vector<Tubo>& tubi, std::size_t n, std::size_t s, std::size_t nNodi,
           MetodoRisoluzione metodo)
        : DatiIterazione(tubi.size(), iter::colonne), C(n, estremiNodali(tubi), metodo),
          PP(n, s, coppieSerbatoio(tubi)),
          PPxHs(n), B(n), Hp(n), Hprec(nNodi) {}
    Matrice DatiIterazione;
    SistemaLineare C;
    AccoppiamentoSerbatoi PP;
    std::vector<double> PPxHs;
    std::vector<double> B;
    std::vector<double> Hp;
    std::vector<double> Hprec;
    bool conMinimo = false; // the floor of carico_minimo.h is in force
};

// Y = y h^(Alfa-1): the conductance of the pipe law linearised around the
// head difference h (h = 1 in the first iteration), with the floor HMinimo
// under h when `conMinimo`.
void linearizza(const StatoCalcolo& stato, const std::vector<Tubo>& tubi, std::int64_t conteggio,
                bool conMinimo, Matrice& dati) {
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        double* d = dati.riga(t);
        if (conteggio == 1) {
            d[iter::h] = 1.0;
            d[iter::Epsil] = 1.0;
        } else {
            const double hIn = stato.CarichiH[tubi[t].in.nodo];
            const double hFn = stato.CarichiH[tubi[t].fn.nodo];
            d[iter::h] = std::fabs(hFn - hIn);
            d[iter::Epsil] = hIn > hFn ? -1.0 : 1.0;
        }
        d[iter::Y] = conduttanzaLinearizzata(d[iter::y], d[iter::h],
                                             stato.DatiTubazioni(t, tubo::Alfa) - 1.0, conMinimo);
    }
}

// Continuity at every unknown node: C holds the sum of Y on the diagonal and
// -Y between joined unknown nodes; PP couples unknown nodes to reservoirs.
// Parallel pipes add up; a pipe between two reservoirs has no part here.
void assembla(const std::vector<Tubo>& tubi, const Matrice& dati, SistemaLineare& C,
              AccoppiamentoSerbatoi& PP) {
    C.azzera();
    PP.azzera();
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        const double Y = dati(t, iter::Y);
        C.aggiungiTubo(t, Y);
        PP.aggiungiTubo(t, Y);
    }
}

// B = -Qu - PP x Hs: outflows of the unknown nodes minus what the reservoirs push in.
void terminiNoti(const Modello& modello, Lavoro& w) {
    w.PP.moltiplica(modello.Hs, w.PPxHs);
    for (std::size_t i = 0; i < w.B.size(); ++i) {
        w.B[i] = -modello.Qu[i] - w.PPxHs[i];
    }
}

// C H = B for the unknown nodes.
void nuoviCarichi(Lavoro& w) {
    w.C.risolvi(w.B, w.Hp);
    if (!std::all_of(w.Hp.begin(), w.Hp.end(), [](double h) { return std::isfinite(h); })) {
        throw erroreOperazioneNonValida();
    }
}

// One linearised solve. When the pipe law as it stands leaves C singular (a
// group of nodes that no pipe with Y > 0 ties to a reservoir, or a solve that
// fails), this iteration is linearised again with the floor, which then stays
// in force to the end of the calculation: a network that solves without it
// solves exactly as before.
void iterazione(const Modello& modello, const StatoCalcolo& stato, const std::vector<Tubo>& tubi,
                std::int64_t conteggio, Lavoro& w) {
    const auto prepara = [&] {
        linearizza(stato, tubi, conteggio, w.conMinimo, w.DatiIterazione);
        assembla(tubi, w.DatiIterazione, w.C, w.PP);
        terminiNoti(modello, w);
    };
    prepara();
    if (!w.conMinimo) {
        if (w.C.gruppiTuttiAncorati()) {
            try {
                nuoviCarichi(w);
                return;
            } catch (const ErroreAritmetico&) {
            }
        }
        w.conMinimo = true;
        prepara();
    }
    nuoviCarichi(w);
}

void caricaNodi(const Modello& modello, const StatoCalcolo& stato, const std::vector<double>& Hp,
                std::vector<double>& CarichiH) {
    for (std::size_t k = 0; k < CarichiH.size(); ++k) {
        CarichiH[k] = stato.serbatoio(k) ? modello.Hs[modello.posto[k]] : Hp[modello.posto[k]];
    }
}

// Records each node's change of head and returns the largest.
double scartoMassimo(StatoCalcolo& stato, std::vector<double>& Hprec) {
    double massimo = 0.0;
    for (std::size_t k = 0; k < stato.CarichiH.size(); ++k) {
        stato.ScartoH[k] = std::fabs(stato.CarichiH[k] - Hprec[k]);
        Hprec[k] = stato.CarichiH[k];
        massimo = std::max(massimo, stato.ScartoH[k]);
    }
    return massimo;
}

} // namespace

EsitoIterazione RisolviRete(const Modello& modello, StatoCalcolo& stato,
                            std::string_view precisioneTXT, std::string_view limiteTXT, bool mostra,
                            const ScrittoreIterazione& scrivi,
                            const AvanzamentoIterazione& avanzamento, MetodoRisoluzione metodo) {
    verificaCollegamentoSerbatoi(stato);
    const std::vector<Tubo> tubi = estremiTubazioni(modello, stato);
    Lavoro w(tubi, modello.nNodiIncogniti, modello.nSerbatoi, stato.nNodi(), metodo);
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        w.DatiIterazione(t, iter::NodoIn) = stato.DatiTubazioni(t, tubo::NodoIn);
        w.DatiIterazione(t, iter::NodoFn) = stato.DatiTubazioni(t, tubo::NodoFn);
        w.DatiIterazione(t, iter::y) = stato.DatiTubazioni(t, tubo::y);
    }
    caricaNodi(modello, stato, w.Hp, stato.CarichiH);
    w.Hprec = stato.CarichiH;

    EsitoIterazione esito;
    bool continua = true;
    while (continua) {
        ++esito.iterazioni;
        iterazione(modello, stato, tubi, esito.iterazioni, w);
        caricaNodi(modello, stato, w.Hp, stato.CarichiH);
        const double scarto = scartoMassimo(stato, w.Hprec);

        // Strictly below the precision; the limit stops a count that reached or
        // passed it, so a limit of 0 or "2,5" still ends the loop.
        if (scarto < ValoreDaTesto(precisioneTXT)) {
            continua = false;
            esito.convergenza = true;
        } else if (static_cast<double>(esito.iterazioni) >= ValoreDaTesto(limiteTXT)) {
            continua = false;
        }
        if (scrivi && (mostra || !continua)) {
            scrivi(Iterazione{esito.iterazioni, !continua, w.DatiIterazione, w.C.C(),
                              w.C.Cinversa(), w.PP.righe(), modello.Qu, modello.Hs, w.PPxHs, w.B, w.Hp,
                              stato.ScartoH, stato.CarichiH});
        }
        if (avanzamento && !avanzamento(esito.iterazioni)) {
            throw Errore(MessaggioCalcoloInterrotto);
        }
    }
    return esito;
}

// j = |dH| / L, v = K (D/4)^(2/3) sqrt(j), Q = D^2 v pi / 4.
void CalcolaRisultatiTubazioni(StatoCalcolo& stato) {
    stato.RisultatiTubazioni.azzera();
    PotenzaRicordata aiDueTerzi(2.0L / 3.0L);
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        const double* tubo = stato.DatiTubazioni.riga(t);
        double* ris = stato.RisultatiTubazioni.riga(t);
        const long double D = tubo[tubo::D];
        ris[risultato::j] = static_cast<double>(
            std::fabs(stato.caricoNodo(stato.nodoFn(t)) - stato.caricoNodo(stato.nodoIn(t))) /
            static_cast<long double>(tubo[tubo::L]));
        ris[risultato::v] =
            static_cast<double>(tubo[tubo::K] * aiDueTerzi(D / 4.0L) *
                                std::sqrt(static_cast<long double>(ris[risultato::j])));
        ris[risultato::Q] =
            static_cast<double>(D * D * ris[risultato::v] * std::numbers::pi_v<long double> / 4.0L);
    }
    stato.valido = true;
}

} // namespace bv
