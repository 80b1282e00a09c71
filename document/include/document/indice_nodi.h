// Node positions by number text, read once from the document lines: the same
// answers as Documento::posizioneNodo without a scan of the whole document
// for every lookup, so that a drawing is linear in the length of the document.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "document/documento.h"

namespace bv {

class IndiceNodi {
  public:
    // The lines must outlive the index and stay unchanged while it is used.
    explicit IndiceNodi(const std::vector<std::string>& righe);

    // The position of the last node record with this number, nullopt when
    // there is none. When a record with this number has an x or y that is
    // not an integer, the conversion error of the first such record is
    // thrown, as a scan over all the records would throw it.
    std::optional<Punto> posizione(std::string_view numero) const;

  private:
    struct Voce {
        Punto punto;
        std::exception_ptr errore;
    };
    std::unordered_map<std::string_view, Voce> voci_;
};

} // namespace bv
