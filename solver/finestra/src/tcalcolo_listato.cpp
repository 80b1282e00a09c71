// The listing leaves the window: saved as a Windows text file, or printed
// with a tab before every line and the program's footer.
#include "finestra/tcalcolo.h"

#include "disegno/aspetto.h"
#include "document/file_rete.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextOption>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bv {
namespace {

const QString PiedeStampa =
    QStringLiteral("calcolo eseguito con Brennvale Modellizzatore Idraulico");

// The copy is laid out at 96 dpi on pages of the printer's printable area,
// which Qt then scales to the printer: a 12-pixel face, tab stops every half
// inch (48 units) and a 2 cm margin all round. A document left without pages
// would be printed with a page number added at the foot of every page.
constexpr qreal PuntiPerPollice = 96.0;
constexpr qreal MezzoPollice = PuntiPerPollice / 2;
constexpr qreal Margine = PuntiPerPollice * 2.0 / 2.54;

void stampaDocumento(const QTextDocument& origine, QPrinter& stampante) {
    std::unique_ptr<QTextDocument> copia(origine.clone());
    copia->setDefaultFont(aspetto::carattereListato());
    QTextOption opzioni = copia->defaultTextOption();
    opzioni.setTabStopDistance(MezzoPollice);
    copia->setDefaultTextOption(opzioni);
    QTextFrameFormat cornice = copia->rootFrame()->frameFormat();
    cornice.setMargin(Margine);
    copia->rootFrame()->setFrameFormat(cornice);
    copia->setPageSize(QSizeF(stampante.width() * PuntiPerPollice / stampante.logicalDpiX(),
                              stampante.height() * PuntiPerPollice / stampante.logicalDpiY()));
    stampante.setDocName(QString());
    copia->print(&stampante);
}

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
    std::vector<std::string> righe;
    for (const QString& riga : righeListato()) {
        righe.push_back(riga.toStdString());
    }
    scriviFileTesto(std::filesystem::path(percorso.toStdString()), righe);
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
    righe << QString() << QString() << PiedeStampa;
    datiottenutiSTAMPA_->setPlainText(righe.join(QLatin1Char('\n')));
    stampaDocumento(*datiottenutiSTAMPA_->document(), *stampante);
}

} // namespace bv
