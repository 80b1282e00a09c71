/*
 * Shows one cursor over the whole application while an object lives; nested objects stack.
 */
#include "editor/cursore_sopra.h"

#include <QCursor>
#include <QGuiApplication>

namespace bv {

CursoreSopra::CursoreSopra(Qt::CursorShape forma) {
    QGuiApplication::setOverrideCursor(QCursor(forma));
}

CursoreSopra::~CursoreSopra() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace bv
