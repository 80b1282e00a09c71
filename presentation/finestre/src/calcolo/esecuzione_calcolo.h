// A calculation that does not freeze the windows: it runs on a worker thread
// while the caller waits in a local event loop, so every window keeps
// repainting. A run longer than half a second shows the iteration reached in
// a progress dialog whose button stops it. The worker computes into a state
// of its own and never waits on the interface thread: the window decides
// the notices from the result once the worker has ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/listato_compatto.h"
#include "solver/calcolo.h"
#include "solver/stato_calcolo.h"

class QWidget;

namespace bv {

// What a run hands back, by value, once its worker has been joined.
struct RisultatoCalcolo {
    EsitoCalcolo esito;      // without its listing's lines, which are in `listato`
    ListatoCompatto listato; // packed by the worker as the lines were written
    StatoCalcolo stato;      // valid only for a run whose pipe results are complete
    // The event loop was left during the run (the program is quitting): the
    // run was stopped, and nothing of it is to be shown.
    bool abbandonato = false;
    // The run ended because it was asked to stop, and for no other failure.
    bool interrotto = false;
};

// Runs EseguiCalcolo on `righe`, a copy of the document lines, and returns
// when the worker has ended. Setting `interrompi` (the progress dialog's
// button, or the window being closed) stops the run within a matrix row or
// an iteration; it then fails with "Calcolo interrotto".
RisultatoCalcolo eseguiSenzaBloccare(QWidget* finestra, std::vector<std::string> righe,
                                     const ImpostazioniCalcolo& impostazioni,
                                     std::uint64_t revisione, std::atomic<bool>& interrompi);

} // namespace bv
