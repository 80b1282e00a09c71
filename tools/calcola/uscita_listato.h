// Where the listing of brennvale-calcola goes, as it is written, so that a
// very large network's listing is never held whole: standard output; or the
// file of -o, through a temporary file that replaces it only when the run
// completes ("-o -" holds the bytes and writes them at the end).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "document/file_rete.h"

namespace bv {

class UscitaListato {
  public:
    explicit UscitaListato(std::optional<std::string> file);

    // The destination to give the calculation.
    std::function<void(std::string_view blocco)> destinazione();

    // After the run: the file of -o, in Windows-1252 with CR LF like every
    // file of the program, for a completed run (an old file is replaced
    // safely); the lines of a failed run go to standard output instead, and
    // an old file stays as it was.
    void concludi(bool completato);

  private:
    void ricevi(std::string_view blocco);

    std::optional<std::string> file_;
    std::unique_ptr<FileInSostituzione> inScrittura_; // -o naming a file
    std::string byte_; // -o -: the listing's bytes, held to the end
};

} // namespace bv
