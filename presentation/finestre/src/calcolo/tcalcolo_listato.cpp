// The listing leaves the window: saved as a Windows text file, or printed
// with a tab before every line and the program's footer.
#include "presentation/tcalcolo.h"

#include "document/file_rete.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "riquadro_listato.h"
#include "stampa_listato.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTextEdit>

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
                            QStringLiteral("Risultati"), QStringLiteral("txt")};
    const auto scelto = servizi_.scegliFileDaSalvare(this, filtro);
    if (!scelto) {
        return;
    }
    QString percorso = *scelto;
    if (QFileInfo(percorso).suffix().isEmpty()) {
        percorso += QStringLiteral(".txt");
    }
    // The listing's own lines, written as the command-line tool writes them.
    scriviFileTesto(std::filesystem::path(percorso.toStdString()), listato());
}

void Tcalcolo::StampaIMGClick() {
    const std::unique_ptr<QPrinter> stampante = servizi_.scegliStampante(this);
    if (!stampante) {
        return;
    }
    QStringList righe;
    for (const QString& riga : righeListato()) {
        righe.append(QLatin1Char('\t') + riga);
    }
    const QStringList chiusura{QString(), QString(), PiedeStampa};
    datiottenutiSTAMPA_->setPlainText((righe + chiusura).join(QLatin1Char('\n')));
    const std::unique_ptr<Avanzamento> avanzamento =
        servizi_.avviaAvanzamento(this, testi::StampaInCorso);
    stampaListato({static_cast<qsizetype>(listato().size()),
                   [this](qsizetype i) {
                       return datiottenuti_->testoRiga(static_cast<std::size_t>(i));
                   }},
                  chiusura, *stampante, *avanzamento);
}

} // namespace bv
