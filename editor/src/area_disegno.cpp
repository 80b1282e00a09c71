// The drawing area widget over the canvas, with the node images on top.
#include "area_disegno.h"

#include "disegno/tela.h"
#include "editor/controlli.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <utility>

namespace bv {

AreaDisegno::AreaDisegno(const Tela& tela, QWidget* genitore)
    : QWidget(genitore), tela_(tela), immaginiNodi_(QSize(Tela::Larghezza, Tela::Altezza)) {
    setObjectName(QStringLiteral("disegno"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // the cursor changes over a node without a button held
}

bool AreaDisegno::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        mostraNumeroNodo(static_cast<QHelpEvent*>(evento));
        return true;
    }
    return QWidget::event(evento);
}

// The number stays up while the pointer is on the same node's image.
void AreaDisegno::mostraNumeroNodo(QHelpEvent* evento) {
    if (const auto* immagine = immaginiNodi_.in(evento->pos())) {
        QToolTip::showText(evento->globalPos(), suggerimentoSemplice(immagine->numero), this,
                           immagine->riquadro);
    } else {
        QToolTip::hideText();
        evento->ignore();
    }
}

void AreaDisegno::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.fillRect(rect(), palette().window());
    pittore.drawImage(QPoint(0, 0), tela_.immagine());
}

void AreaDisegno::mousePressEvent(QMouseEvent* evento) {
    premuto_ = evento->button() == Qt::LeftButton;
    nodoPremuto_.reset();
    if (const auto* immagine = immaginiNodi_.in(evento->position().toPoint());
        premuto_ && immagine) {
        nodoPremuto_ = *immagine;
    }
}

// A click is a left press and release inside the area, as on a picture control.
// One that starts on a node's image belongs to that node, and counts only when
// it ends on the same image.
void AreaDisegno::mouseReleaseEvent(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    const bool click = std::exchange(premuto_, false) && evento->button() == Qt::LeftButton;
    const auto nodo = std::exchange(nodoPremuto_, std::nullopt);
    if (!click) {
        return;
    }
    if (nodo) {
        if (nodo->riquadro.contains(punto)) {
            emit nodoCliccato(nodo->numero);
        }
    } else if (rect().contains(punto)) {
        emit cliccato(punto);
    }
}

void AreaDisegno::mouseMoveEvent(QMouseEvent* evento) {
    const bool sopraNodo = immaginiNodi_.in(evento->position().toPoint()) != nullptr;
    if (sopraNodo != std::exchange(sopraNodo_, sopraNodo)) {
        if (sopraNodo) {
            setCursor(cursoreNodi_);
        } else {
            unsetCursor();
        }
    }
    QWidget::mouseMoveEvent(evento);
}

} // namespace bv
