// Paginated printing of a text box's document, one page at a time.
#include "editor/stampa_testo.h"

#include "editor/stampa_a_pagine.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>

#include <memory>

namespace bv {
namespace {

// The copy is laid out at 96 dpi on pages of the printer's printable area,
// and the painter scales it to the printer.
constexpr qreal PuntiPerPollice = 96.0;
constexpr qreal MezzoPollice = PuntiPerPollice / 2;
constexpr qreal Margine = PuntiPerPollice * 2.0 / 2.54;

// Page `indice` (from 0) of a paginated document: its band of the layout,
// drawn in black at the top of the sheet.
void disegnaPagina(QPainter& pittore, const QTextDocument& documento, int indice) {
    const QSizeF pagina = documento.pageSize();
    const QRectF banda(0, indice * pagina.height(), pagina.width(), pagina.height());
    pittore.save();
    pittore.translate(0, -banda.top());
    pittore.setClipRect(banda);
    QAbstractTextDocumentLayout::PaintContext contesto;
    contesto.clip = banda;
    contesto.palette.setColor(QPalette::Text, Qt::black);
    documento.documentLayout()->draw(&pittore, contesto);
    pittore.restore();
}

} // namespace

bool stampaTesto(const QTextDocument& testo, const QFont& carattere, const QString& titoloLavoro,
                 QPrinter& stampante, Avanzamento& avanzamento) {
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
    const qreal scalaX = stampante.logicalDpiX() / PuntiPerPollice;
    const qreal scalaY = stampante.logicalDpiY() / PuntiPerPollice;
    copia->setPageSize(QSizeF(stampante.width() / scalaX, stampante.height() / scalaY));
    stampante.setDocName(titoloLavoro);

    StampaAPagine lavoro(stampante, avanzamento);
    lavoro.pittore().scale(scalaX, scalaY);
    const int pagine = copia->pageCount();
    for (int numero = 1; numero <= pagine && lavoro.prosegui(numero); ++numero) {
        if (lavoro.iniziaPagina(numero)) {
            disegnaPagina(lavoro.pittore(), *copia, numero - 1);
        }
    }
    return lavoro.concludi();
}

} // namespace bv
