// Ctrl+C, SIGTERM or SIGHUP during a save: the temporary file of the save is
// removed before the process ends as the signal would have ended it.
#pragma once

namespace bv {

void rimuoviTemporaneiAlleInterruzioni();

} // namespace bv
