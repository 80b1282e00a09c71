// Where the listing of brennvale-calcola goes: standard output as it is
// written, so that a very large network's listing is never held whole; or the
// file of -o, held and written only when the run completes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bv {

class UscitaListato {
  public:
    explicit UscitaListato(std::optional<std::string> file) : file_(std::move(file)) {}

    // The destination to give the calculation.
    std::function<void(std::string_view blocco)> destinazione();

    // After the run: the file of -o, in Windows-1252 with CR LF like every
    // file of the program, for a completed run (an old file is replaced
    // safely; "-" writes the bytes to standard output); the held lines of a
    // failed run go to standard output instead.
    void concludi(bool completato);

  private:
    std::optional<std::string> file_;
    std::string testo_; // the listing for -o, UTF-8 lines each ended by "\n"
};

} // namespace bv
