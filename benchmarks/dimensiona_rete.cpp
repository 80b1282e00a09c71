// The design of diameters on generated looped networks: the cost it reaches
// on 200 nodes against the best of 50 random-restart local searches (each a
// descent by single-pipe steps of one size, from random sizes), and the time
// of a whole design on 2000 nodes. Catalogue: the shipped PE100 PN16 series;
// Hmin and Vmax at the lowest head and highest velocity of the design with
// every pipe at a middle size, so that both limits bind.
#include "reti_generate.h"

#include "dimensiona/progetto.h"
#include "solver/rete_variabile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using bv::Valutatore;
using bv::Valutazione;

struct Problema {
    std::vector<std::string> righe;
    bv::RichiestaProgetto richiesta;
};

Problema problema(int nodi) {
    Problema p;
    p.righe = bv::reteIrregolare(nodi, 11);
    p.richiesta.catalogo =
        bv::SerieCatalogo(bv::LeggiFileCatalogo(BRENNVALE_CATALOGO), "PE100 PN16");
    std::size_t tubi = 0;
    for (const std::string& riga : p.righe) {
        tubi += riga == "---ARCO---" ? 1 : 0;
    }
    p.richiesta.tubazioni = bv::TubazioniDaTesto("", tubi);
    bv::LimitiProgetto limiti{0.3, 100.0, -1e9, 1e9};
    Valutatore v(p.righe, p.richiesta.catalogo, p.richiesta.tubazioni, limiti);
    v.valuta(std::vector<std::size_t>(tubi, v.nCandidati() / 2));
    double minimo = 1e9;
    double vMassima = 0.0;
    for (std::size_t k = 0; k < v.nNodi(); ++k) {
        if (!v.serbatoio(k)) {
            minimo = std::min(minimo, v.rete().carichi()[k]);
        }
    }
    for (std::size_t t = 0; t < tubi; ++t) {
        vMassima = std::max(vMassima, v.velocita(t));
    }
    limiti.Hmin = std::floor(minimo);
    limiti.Vmax = std::max(3.0, std::ceil(vMassima * 10.0) / 10.0);
    p.richiesta.limiti = limiti;
    return p;
}

// From random sizes, every pipe in turn one size up or down while that
// improves the design, until no step does.
Valutazione ricercaLocale(Valutatore& v, std::mt19937& caso) {
    const std::size_t n = v.tubazioni().size();
    std::vector<std::size_t> s(n);
    for (std::size_t& c : s) {
        c = std::uniform_int_distribution<std::size_t>(0, v.nCandidati() - 1)(caso);
    }
    Valutazione misura = v.valuta(s);
    for (bool migliorato = true; migliorato;) {
        migliorato = false;
        for (std::size_t i = 0; i < n; ++i) {
            for (const int passo : {-1, 1}) {
                const auto c = static_cast<long>(s[i]) + passo;
                if (c < 0 || c >= static_cast<long>(v.nCandidati())) {
                    continue;
                }
                const std::size_t prima = s[i];
                s[i] = static_cast<std::size_t>(c);
                const Valutazione prova = v.valuta(s);
                if (bv::migliore(prova, misura)) {
                    misura = prova;
                    migliorato = true;
                } else {
                    s[i] = prima;
                }
            }
        }
    }
    return misura;
}

void ContraRicercheLocali(benchmark::State& state) {
    const Problema p = problema(200);
    bv::EsitoProgetto esito;
    Valutazione migliore{1e300, 0, 0.0};
    for (auto _ : state) {
        esito = bv::Dimensiona(p.righe, p.richiesta);
        state.PauseTiming();
        Valutatore v(p.righe, p.richiesta.catalogo, p.richiesta.tubazioni, p.richiesta.limiti);
        std::mt19937 caso(2026);
        for (int r = 0; r < 50; ++r) {
            const Valutazione trovata = ricercaLocale(v, caso);
            if (bv::migliore(trovata, migliore)) {
                migliore = trovata;
            }
        }
        state.ResumeTiming();
    }
    state.counters["costo"] = esito.costoDopo;
    state.counters["lente"] = static_cast<double>(esito.tubiLentiRimediabili.size());
    state.counters["fattibile"] = esito.fattibile ? 1 : 0;
    state.counters["soluzioni"] = static_cast<double>(esito.soluzioni);
    state.counters["costo_50_ricerche"] = migliore.costo;
    state.counters["lente_50_ricerche"] = static_cast<double>(migliore.lente);
    state.counters["fattibile_50_ricerche"] = migliore.fattibile() ? 1 : 0;
}

void Progetto(benchmark::State& state) {
    const Problema p = problema(static_cast<int>(state.range(0)));
    bv::EsitoProgetto esito;
    for (auto _ : state) {
        esito = bv::Dimensiona(p.righe, p.richiesta);
    }
    state.counters["tubazioni"] = static_cast<double>(p.richiesta.tubazioni.size());
    state.counters["soluzioni"] = static_cast<double>(esito.soluzioni);
    state.counters["fattibile"] = esito.fattibile ? 1 : 0;
    state.counters["costo"] = esito.costoDopo;
    state.counters["lente"] = static_cast<double>(esito.tubiLentiRimediabili.size());
}

// The same networks and limits with the whole catalogue: each series is
// designed alone, then all of them together.
void ProgettoTutteLeSerie(benchmark::State& state) {
    Problema p = problema(static_cast<int>(state.range(0)));
    p.richiesta.catalogo = bv::LeggiFileCatalogo(BRENNVALE_CATALOGO);
    bv::EsitoProgetto esito;
    for (auto _ : state) {
        esito = bv::Dimensiona(p.righe, p.richiesta);
    }
    state.counters["soluzioni"] = static_cast<double>(esito.soluzioni);
    state.counters["fattibile"] = esito.fattibile ? 1 : 0;
    state.counters["costo"] = esito.costoDopo;
    state.counters["lente"] = static_cast<double>(esito.tubiLentiRimediabili.size());
}

BENCHMARK(ContraRicercheLocali)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Progetto)->Arg(200)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ProgettoTutteLeSerie)->Arg(200)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
