// Time of an EPANET import followed by the calculation of the imported
// network (results only), on the generated networks written as .inp files.
// The export writes Chezy-Manning, which the import takes over exactly; the
// same file with Hazen-Williams coefficients or Darcy-Weisbach roughness
// heights makes the import fit each pipe's K at the network's flows.
#include "reti_generate.h"

#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"
#include "solver/calcolo.h"

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>

namespace {

// The exported file with every pipe's roughness replaced by one of
// `scabrezze` in turn and the head-loss option set to `formula`.
std::vector<std::string> conFormula(std::vector<std::string> righe, const std::string& formula,
                                    const std::array<const char*, 4>& scabrezze) {
    bool tubazioni = false;
    std::size_t t = 0;
    for (std::string& riga : righe) {
        if (riga.starts_with('[')) {
            tubazioni = riga.starts_with("[PIPES]");
            continue;
        }
        std::istringstream campi(riga);
        std::vector<std::string> valori;
        for (std::string campo; campi >> campo;) {
            valori.push_back(campo);
        }
        if (valori.size() >= 2 && valori[0] == "Headloss") {
            riga = " Headloss\t" + formula;
        } else if (tubazioni && valori.size() >= 6 && !valori[0].starts_with(';')) {
            valori[5] = scabrezze[t++ % scabrezze.size()];
            riga.clear();
            for (const std::string& valore : valori) {
                riga += " " + valore;
            }
        }
    }
    return righe;
}

void importaECalcola(benchmark::State& state, const std::string& formula,
                     const std::array<const char*, 4>& scabrezze) {
    const std::vector<std::string> rete =
        bv::reteIrregolare(static_cast<int>(state.range(0)), 7, 500, true);
    std::vector<std::string> inp = bv::esportaInp(rete).righe;
    if (formula != "C-M") {
        inp = conFormula(std::move(inp), formula, scabrezze);
    }
    bv::ImpostazioniCalcolo impostazioni;
    bv::ControlloCalcolo controllo;
    controllo.listato = false;
    for (auto _ : state) {
        const bv::ReteImportata importata = bv::importaInp(inp);
        bv::StatoCalcolo stato;
        const bv::EsitoCalcolo esito =
            bv::EseguiCalcolo(importata.righe, impostazioni, stato, 1, controllo);
        if (!esito.completato) {
            state.SkipWithError(esito.errore.c_str());
            return;
        }
        benchmark::DoNotOptimize(stato.CarichiH.data());
    }
}

void ChezyManning(benchmark::State& state) {
    importaECalcola(state, "C-M", {});
}

void HazenWilliams(benchmark::State& state) {
    importaECalcola(state, "H-W", {"100", "110", "130", "140"});
}

void DarcyWeisbach(benchmark::State& state) {
    importaECalcola(state, "D-W", {"0.05", "0.1", "0.26", "1"});
}

BENCHMARK(ChezyManning)->Arg(1000)->Arg(12500)->Unit(benchmark::kMillisecond);
BENCHMARK(HazenWilliams)->Arg(1000)->Arg(12500)->Unit(benchmark::kMillisecond);
BENCHMARK(DarcyWeisbach)->Arg(1000)->Arg(12500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
