// Time of what a large network costs the result windows: the results drawing
// and the two drawings of the printed sheet, the listing put into the
// calculation window's listing box, and the first ten pages of the listing
// printed to PDF.
#include "reti_generate.h"

#include "disegno/aspetto.h"
#include "disegno/proprieta_rete.h"
#include "document/tracciato.h"
#include "editor/servizi_piattaforma.h"
#include "editor/stampa_testo.h"
#include "esporta/relazione.h"
#include "presentation/disegno_risultati.h"
#include "presentation/trelazione.h"
#include "riquadro_listato.h"
#include "solver/calcolo.h"
#include "stampa_listato.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>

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
        bv::stampaListato({righe.size(), [&righe](qsizetype i) { return righe.at(i); }}, chiusura,
                          stampante, avanzamento);
    }
}

std::vector<std::string> paragrafiRelazione(const ReteCalcolata& rete) {
    return bv::ParagrafiRelazione({.righe = rete.documento.righe(),
                                   .stato = rete.stato,
                                   .impostazioni = bv::ImpostazioniCalcolo{},
                                   .iterazioniTXT = "iterazioni 17"});
}

// The report's window as the user sees it: from the report handed to the
// window to its box painted, and the longest the interface waits between two
// repaints while the box lays the rest of the report out.
void relazioneNellaFinestra(benchmark::State& state) {
    const ReteCalcolata rete(static_cast<int>(state.range(0)), false);
    const std::vector<std::string> paragrafi = paragrafiRelazione(rete);
    double attesaMassima = 0;
    for (auto _ : state) {
        auto servizi = bv::creaServiziReali();
        bv::TRelazione finestra(*servizi);
        QElapsedTimer orologio;
        orologio.start();
        finestra.carica(paragrafi);
        finestra.show();
        QApplication::processEvents();
        state.counters["prima_immagine_ms"] = static_cast<double>(orologio.elapsed());
        // Then the event loop turns until it has found nothing to do twenty
        // times running (a box laying out in the background keeps it busy),
        // each turn timed; an idle turn waits for a layout timer to fall due.
        for (int turniInerti = 0; turniInerti < 20;) {
            QElapsedTimer turno;
            turno.start();
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            const qint64 durata = turno.elapsed();
            attesaMassima = std::max(attesaMassima, static_cast<double>(durata));
            if (durata < 2) {
                ++turniInerti;
                QThread::msleep(12);
            } else {
                turniInerti = 0;
            }
        }
    }
    state.counters["attesa_massima_ms"] = attesaMassima;
    state.counters["paragrafi"] = static_cast<double>(paragrafi.size());
}

// The longest the interface would wait between two looks at the progress
// window (where it repaints and "Annulla" is read).
class OrologioAvanzamento final : public bv::Avanzamento {
  public:
    OrologioAvanzamento() { orologio_.start(); }
    bool prosegui(const QString&) override {
        attesaMassima = std::max(attesaMassima, orologio_.restart());
        return true;
    }
    qint64 attesaMassima = 0;

  private:
    QElapsedTimer orologio_;
};

// The whole report printed to PDF, and the first page alone.
void relazioneStampata(benchmark::State& state) {
    const ReteCalcolata rete(static_cast<int>(state.range(0)), false);
    QStringList paragrafi;
    for (const std::string& paragrafo : paragrafiRelazione(rete)) {
        paragrafi.append(QString::fromStdString(paragrafo));
    }
    QTemporaryDir cartella;
    QFont carattere(QStringLiteral("Lucida Console"));
    carattere.setPixelSize(16);
    for (auto _ : state) {
        OrologioAvanzamento avanzamento;
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(cartella.filePath(QStringLiteral("relazione.pdf")));
        if (state.range(1) > 0) {
            stampante.setPrintRange(QPrinter::PageRange);
            stampante.setFromTo(1, static_cast<int>(state.range(1)));
        }
        bv::stampaTesto(paragrafi, carattere, QStringLiteral("Relazione"), stampante, avanzamento);
        state.counters["attesa_massima_ms"] = static_cast<double>(avanzamento.attesaMassima);
    }
}

BENCHMARK(risultatiSulDisegno)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(disegniDelFoglio)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(listatoNelRiquadro)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(dieciPagineDelListato)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(relazioneNellaFinestra)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(relazioneStampata)
    ->Args({5000, 1})
    ->Args({5000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
