// The design's search run on the worker of a work that does not block, the
// series being designed and the trial solves shown in the progress dialog.
#include "progetto_senza_bloccare.h"

#include "editor/lavoro_senza_bloccare.h"
#include "editor/testi_finestre.h"

#include <QChar>

#include <atomic>

namespace bv {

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
        return testi::ProgettoPasso.arg(p + 1).arg(serie.size() + 1).arg(fase) + QLatin1Char('\n') +
               prove;
    };

    std::atomic<bool> interrompi{false};
    std::optional<EsitoProgetto> esito;
    lavoraSenzaBloccare(
        finestra, {QStringLiteral("avanzamentoProgetto"), 380, testoAvanzamento}, interrompi, [&] {
            try {
                esito = Dimensiona(righe, richiesta, [&](std::int64_t n, std::size_t p) {
                    soluzioni.store(n);
                    passo.store(p);
                    return !interrompi.load();
                });
            } catch (...) {
                // A search stopped on request ends with an error of
                // its own: the stop is the user's, not a fault.
                if (!interrompi.load()) {
                    throw;
                }
            }
        });
    if (interrompi.load()) {
        return std::nullopt;
    }
    return esito;
}

} // namespace bv
