// Time of one full redraw of a network (clearing, pipes, node circles with
// their numbers) and of opening a network file (reading and decoding it, the
// document, the record counts and the first drawing) on generated networks.
#include "reti_generate.h"

#include "disegno/disegno_rete.h"
#include "disegno/tela.h"
#include "document/documento.h"
#include "document/file_rete.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

bv::Documento documentoGenerato(int nNodi) {
    bv::Documento documento;
    documento.sostituisciTutto(bv::reteIrregolare(nNodi, 7), false);
    return documento;
}

void ridisegno(benchmark::State& state) {
    const bv::Documento documento = documentoGenerato(static_cast<int>(state.range(0)));
    bv::Tela tela;
    bv::PuntoEtichetta etichetta;
    const bv::SfondoRete sfondo;
    for (auto _ : state) {
        bv::ridisegnaRete(tela, documento, etichetta, sfondo);
        benchmark::DoNotOptimize(tela.immagine().constBits());
    }
}

void apertura(benchmark::State& state) {
    QTemporaryDir cartella;
    const std::string percorso = cartella.filePath(QStringLiteral("rete.dri")).toStdString();
    bv::scriviFileRete(percorso, documentoGenerato(static_cast<int>(state.range(0))));
    bv::Tela tela;
    bv::PuntoEtichetta etichetta;
    bv::SfondoRete sfondo;
    for (auto _ : state) {
        bv::TestoLetto letto = bv::leggiFileTesto(percorso);
        bv::Documento documento;
        documento.sostituisciTutto(std::move(letto.righe), letto.ultimaSenzaACapo);
        sfondo.reteAperta(QString::fromStdString(percorso));
        benchmark::DoNotOptimize(documento.contaMarcatori(bv::marcatore::Nodo));
        benchmark::DoNotOptimize(documento.contaMarcatori(bv::marcatore::Arco));
        bv::ridisegnaRete(tela, documento, etichetta, sfondo);
    }
}

BENCHMARK(ridisegno)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(apertura)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

// Node numbers are text: painting them needs the application's fonts.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
