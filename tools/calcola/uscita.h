// Output of brennvale-calcola: notices go to standard error in blocks, and
// the listing's title line is made fit for a terminal.
#pragma once

#include <string>

namespace bv {

// The listing line as shown on a terminal: in the title line that names the
// network and its designer, both are quoted as messages quote file text (cut
// at 80 characters, control characters shown), since a name could clear the
// screen or fill it; any other line as it is.
std::string rigaSulTerminale(const std::string& riga);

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
