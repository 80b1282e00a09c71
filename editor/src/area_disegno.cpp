// The drawing area widget over the canvas.
#include "area_disegno.h"

#include "disegno/tela.h"

#include <QMouseEvent>
#include <QPainter>

namespace bv {

AreaDisegno::AreaDisegno(const Tela& tela, QWidget* genitore) : QWidget(genitore), tela_(tela) {
    setObjectName(QStringLiteral("disegno"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AreaDisegno::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.fillRect(rect(), palette().window());
    pittore.drawImage(QPoint(0, 0), tela_.immagine());
}

void AreaDisegno::mousePressEvent(QMouseEvent* evento) {
    premuto_ = evento->button() == Qt::LeftButton;
}

// A click is a left press and release inside the area, as on a picture control.
void AreaDisegno::mouseReleaseEvent(QMouseEvent* evento) {
    const bool click = premuto_ && evento->button() == Qt::LeftButton &&
                       rect().contains(evento->position().toPoint());
    premuto_ = false;
    if (click) {
        emit cliccato(evento->position().toPoint());
    }
}

} // namespace bv
