// Time of what a large network costs the result windows: the results drawing
// and the two drawings of the printed sheet, the listing put into the
// calculation window's listing box, and the first ten pages of the listing
// printed to PDF.
#include "reti_generate.h"

#include "disegno/aspetto.h"
#include "disegno/proprieta_rete.h"
#include "document/tracciato.h"
#include "editor/servizi_piattaforma.h"
#include "presentation/disegno_risultati.h"
#include "riquadro_listato.h"
#include "solver/calcolo.h"
#include "stampa_listato.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A generated network with its calculation, as the window holds it.
struct ReteCalcolata {
    bv::Documento documento;
    bv::StatoCalcolo stato;
    bv::EsitoCalcolo esito;
    int nodi = 0;
    int archi = 0;

    ReteCalcolata(int nNodi, bool listato) {
        documento.sostituisciTutto(bv::reteIrregolare(nNodi, 7), false);
        bv::ControlloCalcolo controllo;
        controllo.listato = listato;
        esito = bv::EseguiCalcolo(documento.righe(), bv::ImpostazioniCalcolo{}, stato,
                                  documento.revisione(), controllo);
        nodi = static_cast<int>(documento.contaMarcatori(bv::marcatore::Nodo));
        archi = static_cast<int>(documento.contaMarcatori(bv::marcatore::Arco));
    }
};

const bv::LimitiVerifica Limiti{"0,6", "3", "20", "40"};

void risultatiSulDisegno(benchmark::State& state) {
    const ReteCalcolata rete(static_cast<int>(state.range(0)), false);
    bv::Tela tela;
    bv::PuntoEtichetta etichetta;
    const bv::SfondoRete sfondo;
    for (auto _ : state) {
        if (!bv::DisegnaCarichi(tela, {rete.documento, rete.stato, Limiti, rete.archi, rete.nodi},
                                etichetta, sfondo)) {
            state.SkipWithError("calcolo non valido");
            return;
        }
        benchmark::DoNotOptimize(tela.immagine().constBits());
    }
}

// What "Sta-Img" draws before the page goes to the printer: the data with
// the directions, the results, and the directions once more.
void disegniDelFoglio(benchmark::State& state) {
    const ReteCalcolata rete(static_cast<int>(state.range(0)), false);
    const bv::DatiRisultati dati{rete.documento, rete.stato, Limiti, rete.archi, rete.nodi};
    bv::Tela tela;
    bv::PuntoEtichetta etichetta;
    const bv::SfondoRete sfondo;
    for (auto _ : state) {
        bv::mostraProprieta(tela, rete.documento, etichetta, sfondo);
        bv::DisegnaVersi(tela, dati, etichetta);
        bv::DisegnaCarichi(tela, dati, etichetta, sfondo);
        bv::DisegnaVersi(tela, dati, etichetta);
        benchmark::DoNotOptimize(tela.immagine().constBits());
    }
}

QStringList righeListato(const ReteCalcolata& rete) {
    QStringList righe;
    righe.reserve(static_cast<qsizetype>(rete.esito.listato.size()));
    for (const std::string& riga : rete.esito.listato) {
        righe.append(QString::fromStdString(riga));
    }
    return righe;
}

// The listing put into the calculation window's listing box, in one go, as
// the window shows a completed run, and its first screenful painted.
void listatoNelRiquadro(benchmark::State& state) {
    const ReteCalcolata rete(static_cast<int>(state.range(0)), true);
    bv::RiquadroListato riquadro;
    riquadro.setFont(bv::aspetto::carattereListato());
    riquadro.resize(576, 398);
    QImage schermata(riquadro.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming(); // the copy stands for the lines the worker hands over
        std::vector<std::string> righe = rete.esito.listato;
        state.ResumeTiming();
        riquadro.imposta(std::move(righe));
        riquadro.render(&schermata);
        benchmark::DoNotOptimize(schermata.constBits());
    }
    state.counters["righe"] = static_cast<double>(rete.esito.listato.size());
}

class SenzaFinestra final : public bv::Avanzamento {
  public:
    bool prosegui(const QString&) override { return true; }
};

void dieciPagineDelListato(benchmark::State& state) {
    const ReteCalcolata rete(static_cast<int>(state.range(0)), true);
    const QStringList righe = righeListato(rete);
    const QStringList chiusura{QString(), QString(), QStringLiteral("calcolo eseguito")};
    QTemporaryDir cartella;
    SenzaFinestra avanzamento;
    for (auto _ : state) {
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(cartella.filePath(QStringLiteral("listato.pdf")));
        stampante.setPrintRange(QPrinter::PageRange);
        stampante.setFromTo(1, 10);
        bv::stampaListato({righe.size(), [&righe](qsizetype i) { return righe.at(i); }},
                          chiusura, stampante, avanzamento);
    }
}

BENCHMARK(risultatiSulDisegno)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(disegniDelFoglio)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(listatoNelRiquadro)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(dieciPagineDelListato)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

// Painting text and the box need the application's fonts and widgets.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
