// The texts the calculation window shows for a run: the iteration count and
// page count labels and the window caption.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "solver/calcolo.h"

namespace bv {

// Listing lines reckoned to a printed page: the "Pagine" count is
// trunc(lines / 76) + 1, and the printed listing holds as many pages.
inline constexpr std::size_t RigheListatoPerPagina = 76;

// The window's caption before any completed run; a completed run adds its
// iterations and pages to it.
inline constexpr std::string_view DidascaliaCalcolo = "Risoluzione Rete Idrica";

// New texts of the labels and caption; nullopt leaves one as it is. A run
// that counted the network shows "Pagine 00" until it completes; the count
// of iterations appears once the iteration has ended; the caption and the
// final page count only on completion.
struct EtichetteCalcolo {
    std::optional<std::string> iterazioniTXT;
    std::optional<std::string> Pagine;
    std::optional<std::string> didascalia;
};

EtichetteCalcolo TestiEtichette(const EsitoCalcolo& esito);

} // namespace bv
