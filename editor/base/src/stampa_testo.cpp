// Paginated printing of a text box's document.
#include "editor/stampa_testo.h"

#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>

#include <memory>

namespace bv {
namespace {

// The copy is laid out at 96 dpi on pages of the printer's printable area,
// which Qt then scales to the printer. A document left without pages would be
// printed with a page number added at the foot of every page.
constexpr qreal PuntiPerPollice = 96.0;
constexpr qreal MezzoPollice = PuntiPerPollice / 2;
constexpr qreal Margine = PuntiPerPollice * 2.0 / 2.54;

} // namespace

void stampaTesto(const QTextDocument& testo, const QFont& carattere, const QString& titoloLavoro,
                 QPrinter& stampante) {
    std::unique_ptr<QTextDocument> copia(testo.clone());
    copia->setDefaultFont(carattere);
    QTextOption opzioni = copia->defaultTextOption();
    opzioni.setTabStopDistance(MezzoPollice);
    // Long paragraphs and table rows wrap at the margin rather than run off the page.
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copia->setDefaultTextOption(opzioni);
    QTextFrameFormat cornice = copia->rootFrame()->frameFormat();
    cornice.setMargin(Margine);
    copia->rootFrame()->setFrameFormat(cornice);
    copia->setPageSize(QSizeF(stampante.width() * PuntiPerPollice / stampante.logicalDpiX(),
                              stampante.height() * PuntiPerPollice / stampante.logicalDpiY()));
    stampante.setDocName(titoloLavoro);
    copia->print(&stampante);
}

} // namespace bv
