// Line drawings on a transparent ground, one per tool of the calculation window.
#include "icone_calcolo.h"

#include "disegno/aspetto.h"
#include "disegno/icone.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace bv {
namespace {

const QColor Rosso(255, 0, 0);

// The sheet spans y 6 to 36 and row i falls at 12 + 4·i, so six rows end at y 32, while a seventh
// would land on the lower edge. The pen is the caller's, and the sheet's brush stays set on
// return.
void foglioConRighe(QPainter& p, int righe) {
    p.setBrush(FoglioIcone);
    p.drawRect(11, 6, 20, 30);
    for (int i = 0; i < righe; ++i) {
        const int y = 12 + 4 * i;
        p.drawLine(14, y, 28, y);
    }
}

void risultati(QPainter& p) {
    // Two pipes with their direction dots and a failing node ringed in red.
    p.setPen(QPen(aspetto::BluTubazione, 1.5));
    // Pipes come first, so that the filled circles drawn later cover their ends. The dots lie
    // along the pipes: at x 17 the first pipe is at y 18.7, and its dot is centred at 19.
    p.drawLine(9, 32, 21, 12);
    p.drawLine(21, 12, 34, 30);
    p.setPen(QPen(TrattoIcone, 1));
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(QPointF(17, 19), 2.5, 2.5);
    p.drawEllipse(QPointF(29, 23), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.setPen(QPen(Rosso, 1.5));
    p.drawEllipse(QPointF(34, 30), 4.5, 4.5);
    p.setPen(QPen(TrattoIcone, 1));
    p.setBrush(aspetto::AzzurroSerbatoio);
    p.drawEllipse(QPointF(21, 12), 4.5, 4.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, 32), 4.5, 4.5);
}

void relazione(QPainter& p) {
    // A written report with a pen.
    foglioConRighe(p, 6);
    // Replaces the brush left by the sheet; painted last, the pen lies over the rows.
    p.setBrush(QColor(255, 200, 80));
    p.drawPolygon(QPolygonF(
        {QPointF(26, 34), QPointF(37, 21), QPointF(39, 23), QPointF(28, 36), QPointF(25, 37)}));
}

const QHash<QString, PitturaIcona>& pitture() {
    // Built on the first call and kept for later ones.
    static const QHash<QString, PitturaIcona> tabella{
        {QStringLiteral("CalcolaReteIMG"), calcolatrice},
        {QStringLiteral("SalvaRisultatiIMG"), salvataggio},
        {QStringLiteral("DisegnaCarichiIMG"), risultati},
        {QStringLiteral("StampaIMG"), stampante},
        {QStringLiteral("CreaRelazioneIMG"), relazione},
    };
    return tabella;
}

} // namespace

QPixmap iconaCalcolo(const QString& nomePulsante) {
    return iconaStrumento(pitture(), nomePulsante, FondoIcona::Trasparente);
}

} // namespace bv
