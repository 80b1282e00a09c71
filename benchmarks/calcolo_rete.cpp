// Time of a whole calculation, model reading to the last listing line, on
// looped networks of growing size; also reported per iteration.
#include "reti_generate.h"

#include "solver/calcolo.h"

#include <benchmark/benchmark.h>

namespace {

void CalcoloCompleto(benchmark::State& state) {
    const std::vector<std::string> righe = bv::reteAMaglie(static_cast<int>(state.range(0)));
    bv::ImpostazioniCalcolo impostazioni;
    impostazioni.HmaxTXT = "1000"; // keep notices out of the timing
    impostazioni.HminTXT = "-1000";
    impostazioni.VminTXT = "0";
    impostazioni.VmaxTXT = "100";
    std::int64_t iterazioni = 0;
    std::size_t righeListato = 0;
    for (auto _ : state) {
        bv::StatoCalcolo stato;
        const bv::EsitoCalcolo esito = bv::EseguiCalcolo(righe, impostazioni, stato, 1);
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

BENCHMARK(CalcoloCompleto)->Arg(50)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
