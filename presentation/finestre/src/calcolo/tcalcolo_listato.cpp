// The listing leaves the window: saved as a Windows text file, or printed
// with a tab before every line and the program's footer.
#include "presentation/tcalcolo.h"

#include "document/file_rete.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "riquadro_stampa.h"
#include "stampa_listato.h"

#include <QFileInfo>
#include <QPrinter>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bv {
namespace {

const QString PiedeStampa =
    QStringLiteral("calcolo eseguito con Brennvale Modellizzatore Idraulico");

} // namespace

void Tcalcolo::SalvaRisultatiIMGClick() {
    const FiltroFile filtro{testi::TitoloSalvaRisultati, testi::FiltroTesto,
                            reteAperta_().nellaCartella(QStringLiteral("Risultati")),
                            QStringLiteral("txt")};
    const auto scelto = servizi_.scegliFileDaSalvare(this, filtro);
    if (!scelto) {
        return;
    }
    QString percorso = *scelto;
    if (QFileInfo(percorso).suffix().isEmpty()) {
        percorso += QStringLiteral(".txt");
    }
    // The listing's own lines, written as the command-line tool writes them,
    // a block at a time: the listing of a large network with its iterations
    // runs to hundreds of megabytes.
    std::string appoggio;
    scriviFileTesto(std::filesystem::path(percorso.toStdString()), listato().size(),
                    [&](std::size_t i) { return listato().riga(i, appoggio); });
}

void Tcalcolo::StampaIMGClick() {
    QPrinter* const stampante = servizi_.scegliStampante(this, reteAperta_().pdf());
    if (!stampante) {
        return;
    }
    datiottenutiSTAMPA_->riempi({QString(), QString(), PiedeStampa});
    const std::unique_ptr<Avanzamento> avanzamento =
        servizi_.avviaAvanzamento(this, testi::StampaInCorso);
    stampaListato(datiottenutiSTAMPA_->righe(), datiottenutiSTAMPA_->chiusura(), *stampante,
                  *avanzamento);
}

} // namespace bv
