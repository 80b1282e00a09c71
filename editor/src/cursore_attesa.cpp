#include "cursore_attesa.h"

#include <QCursor>
#include <QGuiApplication>

namespace bv {
namespace {

// Override cursors are a stack: each one set is taken off again.
struct Attesa {
    Attesa() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Attesa() { QGuiApplication::restoreOverrideCursor(); }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;
};

} // namespace

void conCursoreAttesa(const std::function<void()>& lavoro) {
    const Attesa attesa;
    lavoro();
}

} // namespace bv
