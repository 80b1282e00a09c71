// Time of a whole calculation, model reading to the last checked pipe, on
// generated looped networks of growing size: with the listing of the last
// iteration (its n x n matrices included) and with the results only, as
// `brennvale-calcola --json` runs it. Also reported per iteration.
#include "reti_generate.h"

#include "solver/calcolo.h"

#include <benchmark/benchmark.h>

namespace {

void calcolo(benchmark::State& state, bool listato) {
    const std::vector<std::string> righe = bv::reteIrregolare(static_cast<int>(state.range(0)), 7);
    bv::ImpostazioniCalcolo impostazioni;
    impostazioni.HmaxTXT = "1000"; // keep notices out of the timing
    impostazioni.HminTXT = "-1000";
    impostazioni.VminTXT = "0";
    impostazioni.VmaxTXT = "100";
    bv::ControlloCalcolo controllo;
    controllo.listato = listato;
    std::int64_t iterazioni = 0;
    std::size_t righeListato = 0;
    for (auto _ : state) {
        bv::StatoCalcolo stato;
        const bv::EsitoCalcolo esito = bv::EseguiCalcolo(righe, impostazioni, stato, 1, controllo);
        if (!esito.completato) {
            state.SkipWithError(esito.errore.c_str());
            return;
        }
        iterazioni = esito.iterazioni;
        righeListato = esito.listato.size();
        benchmark::DoNotOptimize(esito.listato.data());
    }
    state.counters["iterazioni"] = static_cast<double>(iterazioni);
    state.counters["righe"] = static_cast<double>(righeListato);
    state.counters["s/iterazione"] = benchmark::Counter(
        static_cast<double>(iterazioni) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ConListato(benchmark::State& state) {
    calcolo(state, true);
}

void SoloRisultati(benchmark::State& state) {
    calcolo(state, false);
}

BENCHMARK(ConListato)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
// The listing of 10,000 nodes would be two 10,000 x 10,000 tables (1.5 GB of
// text): results only at that size.
BENCHMARK(SoloRisultati)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
