// Palette artwork drawn with QPainter on a 42 x 42 tile: a light rounded tile
// with a dark outline drawing, so every tool reads at a glance.
#include "icone_palette.h"

#include "disegno/aspetto.h"
#include "disegno/icone.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace bv {
namespace {

// Draws the palette's tool pictures and the menu background. iconaPalette passes a button name to
// iconaStrumento, which paints the tile and then runs the function that pitture() holds for that
// name. The helpers before the table draw parts of those pictures: they set their own brush but,
// reteMinima apart, take the outline from the pen already in force, so the order of the setPen
// calls matters. sfondoMenu works on its own.
const QColor Acqua(79, 167, 255);

void foglio(QPainter& p) {
    QPainterPath contorno;
    contorno.moveTo(11, 7);
    contorno.lineTo(25, 7);
    contorno.lineTo(31, 13);
    contorno.lineTo(31, 35);
    contorno.lineTo(11, 35);
    contorno.closeSubpath();
    p.setBrush(FoglioIcone);
    p.drawPath(contorno);
    // These two lines meet at (25, 13) and close the cut corner into a folded flap.
    p.drawLine(25, 7, 25, 13);
    p.drawLine(25, 13, 31, 13);
}

void nodo(QPainter& p, QPointF centro, const QColor& riempimento) {
    p.setBrush(riempimento);
    p.drawEllipse(centro, 5, 5);
}

void quadro(QPainter& p) {
    p.setBrush(FoglioIcone);
    p.drawRect(7, 9, 28, 22);
    p.setBrush(QColor(120, 200, 90));
    p.drawPolygon(QPolygonF(
        {QPointF(9, 29), QPointF(18, 18), QPointF(24, 24), QPointF(28, 20), QPointF(33, 29)}));
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(28, 14), 2.5, 2.5);
}

// The head is a triangle 5 long and 7 wide with its tip on a. From (36, 24) to (36, 38), verso is
// (0, 1) and normale (-1, 0), which puts the base corners at (32.5, 33) and (39.5, 33). The two
// points must differ, because their distance is the divisor.
void freccia(QPainter& p, QPointF da, QPointF a) {
    p.drawLine(da, a);
    const QPointF verso = (a - da) / std::hypot(a.x() - da.x(), a.y() - da.y());
    const QPointF normale(-verso.y(), verso.x());
    p.setBrush(TrattoIcone);
    p.drawPolygon(QPolygonF({a, a - verso * 5 + normale * 3.5, a - verso * 5 - normale * 3.5}));
}

void matita(QPainter& p) {
    p.setBrush(QColor(255, 200, 80));
    p.drawPolygon(QPolygonF(
        {QPointF(24, 34), QPointF(36, 22), QPointF(39, 25), QPointF(27, 37), QPointF(23, 38)}));
}

// The pipes go first so that the filled nodes cover their ends. The 1.5 outline pen stays set on
// return, and callers that want another must set it afterwards.
void reteMinima(QPainter& p) {
    p.setPen(QPen(aspetto::BluTubazione, 1.5));
    p.drawLine(10, 12, 30, 14);
    p.drawLine(10, 12, 14, 30);
    p.setPen(QPen(TrattoIcone, 1.5));
    nodo(p, QPointF(10, 12), Qt::white);
    nodo(p, QPointF(30, 14), Acqua);
    nodo(p, QPointF(14, 30), aspetto::VerdeChiaroPompa);
}

const QHash<QString, PitturaIcona>& pitture() {
    // Built on the first call and kept for the rest of the run; the keys must match the names
    // passed to iconaPalette exactly.
    static const QHash<QString, PitturaIcona> tabella{
        {QStringLiteral("NuovaReteIMG"),
         [](QPainter& p) {
             foglio(p);
             // Set after foglio, which would otherwise draw the sheet's outline in thick green
             // too.
             p.setPen(QPen(QColor(0, 128, 0), 2.5));
             p.drawLine(21, 17, 21, 29);
             p.drawLine(15, 23, 27, 23);
         }},
        {QStringLiteral("ApriReteIMG"),
         [](QPainter& p) {
             p.setBrush(QColor(255, 214, 120));
             p.drawPolygon(QPolygonF({QPointF(6, 12), QPointF(16, 12), QPointF(19, 15),
                                      QPointF(34, 15), QPointF(34, 32), QPointF(6, 32)}));
             // The front of the folder is painted over the back and shares its bottom corners, (6,
             // 32) and (34, 32).
             p.setBrush(QColor(255, 232, 160));
             p.drawPolygon(
                 QPolygonF({QPointF(6, 32), QPointF(11, 20), QPointF(38, 20), QPointF(34, 32)}));
         }},
        {QStringLiteral("SalvaReteIMG"),
         [](QPainter& p) {
             p.setBrush(QColor(70, 110, 170));
             p.drawRoundedRect(8, 8, 26, 26, 2, 2);
             p.setBrush(FoglioIcone);
             p.drawRect(13, 8, 16, 9);
             p.drawRect(12, 22, 18, 12);
         }},
        {QStringLiteral("CambiaSfondoIMG"),
         [](QPainter& p) {
             quadro(p);
             freccia(p, QPointF(30, 36), QPointF(38, 28));
         }},
        {QStringLiteral("SalvaDisegnoIMG"),
         [](QPainter& p) {
             quadro(p);
             freccia(p, QPointF(36, 24), QPointF(36, 38));
         }},
        {QStringLiteral("StampaReteIMG"), stampante},
        {QStringLiteral("ModificaNodiIMG"),
         [](QPainter& p) {
             nodo(p, QPointF(16, 16), Acqua);
             p.drawEllipse(QPointF(16, 16), 9, 9);
             matita(p);
         }},
        {QStringLiteral("ModificaArchiIMG"),
         [](QPainter& p) {
             p.setPen(QPen(aspetto::BluTubazione, 2));
             p.drawLine(9, 28, 29, 9);
             // Back to the outline pen, or the node circles would get the pipe's colour and width.
             p.setPen(QPen(TrattoIcone, 1.5));
             nodo(p, QPointF(9, 28), Qt::white);
             nodo(p, QPointF(29, 9), Qt::white);
             matita(p);
         }},
        {QStringLiteral("CalcolaReteIMG"), calcolatrice},
        {QStringLiteral("MostraProprietaIMG"),
         [](QPainter& p) {
             reteMinima(p);
             // The partly transparent white lets the network show through the lens. Its rim still
             // uses the pen left by reteMinima; the thicker one is for the handle alone.
             p.setBrush(QColor(255, 255, 255, 200));
             p.drawEllipse(QPointF(25, 25), 7, 7);
             p.setPen(QPen(TrattoIcone, 3));
             p.drawLine(30, 30, 37, 37);
         }},
        {QStringLiteral("NascondiProprietaIMG"),
         [](QPainter& p) {
             reteMinima(p);
             p.setPen(QPen(QColor(200, 30, 30), 3));
             p.drawLine(8, 36, 36, 8);
         }},
        {QStringLiteral("InfoIMG"),
         [](QPainter& p) {
             p.setBrush(Acqua);
             p.drawEllipse(QPointF(21, 21), 14, 14);
             // With round caps the single point below comes out as a dot 4 pixels across, and the
             // stem gets rounded ends.
             p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
             p.drawPoint(21, 13);
             p.drawLine(21, 19, 21, 29);
         }},
    };
    return tabella;
}

} // namespace

QPixmap iconaPalette(const QString& nomePulsante) {
    return iconaStrumento(pitture(), nomePulsante, FondoIcona::Tessera);
}

QPixmap sfondoMenu(int larghezza, int altezza) {
    QPixmap sfondo(larghezza, altezza);
    QPainter p(&sfondo);
    QLinearGradient sfumatura(0, 0, larghezza, altezza);
    // The gradient runs from corner to corner and reaches its second colour at 0.4, which then
    // holds to the end: on a 100 x 50 background the change is over at (40, 20) along the
    // diagonal.
    sfumatura.setColorAt(0, aspetto::VerdeChiaroFinestra);
    sfumatura.setColorAt(0.4, aspetto::VerdeFinestra);
    // Covers the whole pixmap, whose pixels are undefined until painted.
    p.fillRect(0, 0, larghezza, altezza, sfumatura);
    return sfondo;
}

} // namespace bv
