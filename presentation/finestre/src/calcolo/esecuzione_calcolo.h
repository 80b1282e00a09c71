// A calculation that does not freeze the windows: it runs on a worker thread
// while the caller waits in a local event loop, so every window keeps
// repainting. A run longer than half a second shows the iteration reached in
// a progress dialog whose button stops it; notices are shown on the interface
// thread, one at a time, while the worker waits for each to be closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/calcolo.h"

class QWidget;

namespace bv {

// One notice, on the interface thread: its text, the listing as written up
// to it, and the number of iterations the run made.
using AvvisoInterfaccia =
    std::function<void(const std::string& avviso, const std::vector<std::string>& listatoFinora,
                       std::int64_t iterazioni)>;

// Runs EseguiCalcolo on `righe`, a copy of the document lines that nothing
// else touches during the run, and returns when it has ended. `stato` must
// not be read until then. A stopped run fails with "Calcolo interrotto".
EsitoCalcolo eseguiSenzaBloccare(QWidget* finestra, std::vector<std::string> righe,
                                 const ImpostazioniCalcolo& impostazioni, StatoCalcolo& stato,
                                 std::uint64_t revisione, const AvvisoInterfaccia& avviso);

} // namespace bv
