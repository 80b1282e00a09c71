// Paged printing of the results listing in the listing's fixed-pitch face.
#include "stampa_listato.h"

#include "common/errori.h"
#include "disegno/aspetto.h"
#include "solver/etichette_calcolo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace bv {
namespace {

// The page is laid out in 96-dpi units, which the painter scales to the
// printer: a 2 cm margin all round and tab stops every half inch.
constexpr qreal PuntiPerPollice = 96.0;
constexpr qreal MezzoPollice = PuntiPerPollice / 2;
constexpr qreal Margine = PuntiPerPollice * 2.0 / 2.54;
// As many pages as the window counts, so the last page holds at most 75
// listing lines plus the closing ones.
constexpr auto RighePerPagina = static_cast<qsizetype>(RigheListatoPerPagina);

// The listing face, made smaller when its rows would not fit on the page.
QFont carattereCheSta(qreal altezzaRiga) {
    QFont carattere = aspetto::carattereListato();
    const qreal spaziatura = QFontMetricsF(carattere).lineSpacing();
    if (spaziatura > altezzaRiga) {
        const int pixel =
            static_cast<int>(std::floor(carattere.pixelSize() * altezzaRiga / spaziatura));
        carattere.setPixelSize(std::max(1, pixel));
    }
    return carattere;
}

// One row from its left edge; a tab moves to the next half-inch stop.
void scriviRiga(QPainter& pittore, const QRectF& posto, const QString& riga) {
    const QFontMetricsF metriche(pittore.font(), pittore.device());
    qreal x = posto.left();
    const QStringList pezzi = riga.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pezzi.size(); ++i) {
        if (i > 0) {
            const qreal dalMargine = x - posto.left();
            x = posto.left() + (std::floor(dalMargine / MezzoPollice) + 1) * MezzoPollice;
        }
        pittore.drawText(QPointF(x, posto.top() + metriche.ascent()), pezzi.at(i));
        x += metriche.horizontalAdvance(pezzi.at(i));
    }
}

} // namespace

void stampaListato(const QStringList& listato, const QStringList& chiusura, QPrinter& stampante) {
    stampante.setDocName(QString());
    QPainter pittore;
    if (!pittore.begin(&stampante)) {
        throw Errore("Impossibile avviare la stampa");
    }
    const qreal scalaX = stampante.logicalDpiX() / PuntiPerPollice;
    const qreal scalaY = stampante.logicalDpiY() / PuntiPerPollice;
    pittore.scale(scalaX, scalaY);
    const QRectF area = QRectF(0, 0, stampante.width() / scalaX, stampante.height() / scalaY)
                            .adjusted(Margine, Margine, -Margine, -Margine);
    const qreal altezzaRiga = area.height() / static_cast<qreal>(RighePerPagina + chiusura.size());
    pittore.setFont(carattereCheSta(altezzaRiga));
    pittore.setPen(Qt::black);

    const qsizetype pagine = listato.size() / RighePerPagina + 1;
    for (qsizetype pagina = 0; pagina < pagine; ++pagina) {
        if (pagina > 0) {
            stampante.newPage();
        }
        pittore.setClipRect(area);
        QStringList righe = listato.mid(pagina * RighePerPagina, RighePerPagina);
        if (pagina == pagine - 1) {
            righe += chiusura;
        }
        for (qsizetype riga = 0; riga < righe.size(); ++riga) {
            const QRectF posto(area.left(), area.top() + static_cast<qreal>(riga) * altezzaRiga,
                               area.width(), altezzaRiga);
            scriviRiga(pittore, posto, righe.at(riga));
        }
    }
}

} // namespace bv
