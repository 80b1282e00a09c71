// Output of brennvale-calcola: a write to standard output that failed (a full
// disk, /dev/full, a closed descriptor) must not end in a successful exit, and
// notices go to standard error in blocks.
#pragma once

#include <string>

namespace bv {

// Flushes standard output; throws bv::Errore with the reason when any write
// to it failed.
void verificaStandardOutput();

// The notices of the checks, written to stderr in blocks rather than one
// unbuffered write each; what is left is written on destruction.
class AvvisiSuStderr {
  public:
    ~AvvisiSuStderr() { svuota(); }
    void aggiungi(const std::string& avviso);
    void svuota();

  private:
    std::string testo_;
};

} // namespace bv
