// Override cursors are a stack: every set is matched by one restore, also
// when the calculation throws.
#include "cursore_occupato.h"

#include <QApplication>

namespace bv {

CursoreOccupato::CursoreOccupato() {
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

CursoreOccupato::~CursoreOccupato() {
    QApplication::restoreOverrideCursor();
}

CursoreNormale::CursoreNormale() {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

CursoreNormale::~CursoreNormale() {
    QApplication::restoreOverrideCursor();
}

} // namespace bv
