// Standard output of brennvale-calcola: a write that failed (a full disk,
// /dev/full, a closed descriptor) must not end in a successful exit.
#pragma once

namespace bv {

// Flushes standard output; throws bv::Errore with the reason when any write
// to it failed.
void verificaStandardOutput();

} // namespace bv
