// Cursor number 1: the cursor file "Mouse1.cur" of the working folder when it
// is there and readable, the standard arrow otherwise.
#pragma once

#include <QCursor>
#include <QString>

namespace bv {

QCursor caricaCursore(const QString& percorso);

} // namespace bv
