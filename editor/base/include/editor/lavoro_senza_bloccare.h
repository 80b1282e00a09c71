// Long work that does not freeze the windows: it runs on a worker thread
// while the caller waits in a local event loop, so every window keeps
// repainting. Work longer than half a second shows a progress dialog whose
// button asks the work to stop. The worker never waits on the interface
// thread: it only sets a flag when it ends, which the interface looks at.
#pragma once

#include <QString>

#include <atomic>
#include <functional>

class QWidget;

namespace bv {

struct DialogoAvanzamento {
    QString nomeOggetto; // the progress dialog's object name
    int larghezzaMinima = 0;
    std::function<QString()> testo; // read on the interface thread, ten times a second
};

// Runs `lavoro` on a worker thread and returns once it has ended; what it
// throws is thrown again here. The dialog's button sets `interrompi`, which
// `lavoro` is to look at. False when the event loop was left during the work
// (the program is quitting): `interrompi` is then set before the worker is
// joined.
bool lavoraSenzaBloccare(QWidget* finestra, const DialogoAvanzamento& dialogo,
                         std::atomic<bool>& interrompi, const std::function<void()>& lavoro);

} // namespace bv
