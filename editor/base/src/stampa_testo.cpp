// Paginated printing of a plain text, laid out and printed a slice at a time.
#include "editor/stampa_testo.h"

#include "editor/stampa_a_pagine.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>

namespace bv {
namespace {

// The copy is laid out at 96 dpi on pages of the printer's printable area,
// and the painter scales it to the printer.
constexpr qreal PuntiPerPollice = 96.0;
constexpr qreal MezzoPollice = PuntiPerPollice / 2;
constexpr qreal Margine = PuntiPerPollice * 2.0 / 2.54;
// Characters laid out between two looks at the progress window: a few pages,
// some hundredths of a second.
constexpr qsizetype CaratteriPerFetta = 16000;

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

// Appends the paragraphs from `prossimo` on, at least one, until a slice of
// characters is reached. The document lays out what is added as it comes in,
// and pages already filled stay as they are.
void aggiungiFetta(QTextCursor& cursore, const QStringList& paragrafi, qsizetype& prossimo) {
    QString fetta;
    while (prossimo < paragrafi.size() && (fetta.isEmpty() || fetta.size() < CaratteriPerFetta)) {
        if (prossimo > 0) {
            fetta += QLatin1Char('\n');
        }
        fetta += paragrafi.at(prossimo++);
    }
    cursore.insertText(fetta);
}

} // namespace

bool stampaTesto(const QStringList& paragrafi, const QFont& carattere, const QString& titoloLavoro,
                 QPrinter& stampante, Avanzamento& avanzamento) {
    QTextDocument impaginato;
    impaginato.setDefaultFont(carattere);
    QTextOption opzioni = impaginato.defaultTextOption();
    opzioni.setTabStopDistance(MezzoPollice);
    // Long paragraphs and table rows wrap at the margin rather than run off the page.
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    impaginato.setDefaultTextOption(opzioni);
    QTextFrameFormat cornice = impaginato.rootFrame()->frameFormat();
    cornice.setMargin(Margine);
    impaginato.rootFrame()->setFrameFormat(cornice);
    const qreal scalaX = stampante.logicalDpiX() / PuntiPerPollice;
    const qreal scalaY = stampante.logicalDpiY() / PuntiPerPollice;
    impaginato.setPageSize(QSizeF(stampante.width() / scalaX, stampante.height() / scalaY));
    stampante.setDocName(titoloLavoro);

    StampaAPagine lavoro(stampante, avanzamento);
    lavoro.pittore().scale(scalaX, scalaY);
    // A long text is never laid out whole before the first page: each slice
    // added completes the pages before the last, which are printed (or
    // passed over) at once; the last page is complete once the text is.
    QTextCursor cursore(&impaginato);
    qsizetype prossimo = 0;
    int numero = 0;
    bool prosegue = true;
    do {
        aggiungiFetta(cursore, paragrafi, prossimo);
        const bool tutto = prossimo == paragrafi.size();
        const int complete = impaginato.pageCount() - (tutto ? 0 : 1);
        while (prosegue && numero < complete) {
            ++numero;
            prosegue = lavoro.prosegui(numero);
            if (prosegue && lavoro.iniziaPagina(numero)) {
                disegnaPagina(lavoro.pittore(), impaginato, numero - 1);
            }
        }
    } while (prosegue && prossimo < paragrafi.size());
    return lavoro.concludi();
}

} // namespace bv
