// Node images over the drawing.
#include "immagine_nodo.h"

#include "editor/controlli.h"

#include <QMouseEvent>

namespace bv {

ImmagineNodo::ImmagineNodo(const QString& numero, QWidget* genitore)
    : QWidget(genitore), numero_(numero) {
    setObjectName(QStringLiteral("immagineNodo"));
    resize(22, 22);
    setToolTip(suggerimentoSemplice(numero));
}

// Taking the press keeps it from falling through to the drawing below.
void ImmagineNodo::mousePressEvent(QMouseEvent* evento) {
    evento->accept();
}

void ImmagineNodo::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint())) {
        emit cliccato(numero_);
    }
}

} // namespace bv
