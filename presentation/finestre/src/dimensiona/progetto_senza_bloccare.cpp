// The worker thread of the design, the local event loop that waits for it and
// the progress dialog.
#include "progetto_senza_bloccare.h"

#include "editor/testi_finestre.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace bv {
namespace {

constexpr int AttesaPrimaDellAvanzamentoMs = 500;
constexpr int IntervalloAggiornamentoMs = 100;

} // namespace

std::optional<EsitoProgetto> progettaSenzaBloccare(QWidget* finestra,
                                                   std::vector<std::string> righe,
                                                   const RichiestaProgetto& richiesta) {
    std::atomic<std::int64_t> soluzioni{0};
    std::atomic<std::size_t> passo{0};
    const std::vector<std::string> serie = MaterialiCatalogo(richiesta.catalogo);
    const auto testoAvanzamento = [&] {
        const QString prove = testi::ProgettoInCorso.arg(soluzioni.load());
        if (serie.size() < 2) {
            return prove;
        }
        const std::size_t p = passo.load();
        const QString fase = p < serie.size()
                                 ? testi::ProgettoSerie.arg(QString::fromStdString(serie[p]))
                                 : testi::ProgettoSerieInsieme;
        return testi::ProgettoPasso.arg(p + 1).arg(serie.size() + 1).arg(fase) +
               QLatin1Char('\n') + prove;
    };
    std::atomic<bool> interrompi{false};
    QProgressDialog dialogo(finestra);
    dialogo.setObjectName(QStringLiteral("avanzamentoProgetto"));
    dialogo.setWindowTitle(QApplication::applicationName());
    dialogo.setWindowModality(Qt::WindowModal);
    dialogo.setCancelButtonText(testi::InterrompiCalcolo);
    dialogo.setRange(0, 0); // how many solves the search needs is not known
    dialogo.setMinimumWidth(380);
    dialogo.setMinimumDuration(AttesaPrimaDellAvanzamentoMs);
    dialogo.setLabelText(testoAvanzamento());
    QObject::connect(&dialogo, &QProgressDialog::canceled, [&] { interrompi.store(true); });
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout,
                     [&] { dialogo.setLabelText(testoAvanzamento()); });
    orologio.start(IntervalloAggiornamentoMs);

    std::optional<EsitoProgetto> esito;
    std::exception_ptr eccezione;
    QEventLoop attesa;
    std::thread lavoro([&] {
        try {
            esito = Dimensiona(righe, richiesta, [&](std::int64_t n, std::size_t p) {
                soluzioni.store(n);
                passo.store(p);
                return !interrompi.load();
            });
        } catch (...) {
            eccezione = std::current_exception();
        }
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attesa.exec();
    lavoro.join();
    if (interrompi.load()) {
        return std::nullopt;
    }
    if (eccezione) {
        std::rethrow_exception(eccezione);
    }
    return esito;
}

} // namespace bv
