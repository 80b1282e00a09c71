// Writing the results JSON of a large network, without the calculation:
// the tables are filled with varied values of the shapes a run leaves.
#include <benchmark/benchmark.h>

#include <sstream>

#include "esporta/esito_json.h"

namespace {

// Builds by hand the state that the timed loop hands to the writer, so that no solver time gets
// into the measure. The state is made once, before timing, and each pass writes it to a new
// stream, so that text never piles up from one pass to the next.
bv::StatoCalcolo statoSintetico(std::size_t nNodi) {
    bv::StatoCalcolo stato;
    const std::size_t nTubi = 2 * nNodi;
    stato.DatiNodi = bv::Matrice(nNodi, bv::nodo::colonne);
    stato.DatiTubazioni = bv::Matrice(nTubi, bv::tubo::colonne);
    stato.RisultatiTubazioni = bv::Matrice(nTubi, bv::risultato::colonne);
    for (std::size_t k = 0; k < nNodi; ++k) {
        // The division by 3 mostly leaves long decimals to format: k = 40 gives 1600 % 977 = 623,
        // a head of about 59.792.
        stato.CarichiH.push_back(60.0 - 1e-3 * static_cast<double>(k * k % 977) / 3.0);
    }
    // Needs at least one node: nNodi is unsigned, and 0 - 1 would wrap.
    stato.DatiNodi(nNodi - 1, bv::nodo::Serb) = 1.0;
    for (std::size_t t = 0; t < nTubi; ++t) {
        stato.DatiTubazioni(t, bv::tubo::NodoIn) = static_cast<double>(t / 2 + 1);
        // The end lies 1 to 7 nodes past the start, wrapping at the last: with 1000 nodes, t =
        // 1999 runs from 1000 to 5.
        stato.DatiTubazioni(t, bv::tubo::NodoFn) =
            static_cast<double>((t / 2 + 1 + t % 7) % nNodi + 1);
        stato.RisultatiTubazioni(t, bv::risultato::j) = 1e-4 * static_cast<double>(t % 113) / 7.0;
        stato.RisultatiTubazioni(t, bv::risultato::v) = static_cast<double>(t % 31) / 11.0;
        stato.RisultatiTubazioni(t, bv::risultato::Q) = 1e-3 * static_cast<double>(t % 53) / 3.0;
    }
    return stato;
}

void BM_EsitoJson(benchmark::State& state) {
    const bv::StatoCalcolo stato = statoSintetico(static_cast<std::size_t>(state.range(0)));
    bv::EsitoCalcolo esito;
    esito.iterazioni = 14;
    for (auto _ : state) {
        std::ostringstream uscita;
        bv::scriviEsitoJson(uscita, esito, stato);
        benchmark::DoNotOptimize(uscita.str().size());
    }
}
BENCHMARK(BM_EsitoJson)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
