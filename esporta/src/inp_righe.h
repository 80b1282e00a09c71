// Lines of an .inp file that EPANET reads as they are meant: EPANET reads at
// most 1,023 bytes of a line (the rest becomes a line of its own), takes a
// line whose first word begins with '[' as a section header and one
// beginning with ';' as a comment, also in the [TITLE] section.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bv::inp {

// Characters of the longest line written (each one byte in Windows-1252),
// with room for CR LF within EPANET's 1,023.
inline constexpr std::size_t CaratteriMassimiRiga = 1000;

// Width of the comment lines the exporter writes, ';' included.
inline constexpr std::size_t LarghezzaCommento = 100;

// A comment as ';' lines of at most LarghezzaCommento characters, broken
// between words (a longer word is broken where it must).
std::vector<std::string> righeCommento(std::string_view testo);

// A line of the [TITLE] section: cut to CaratteriMassimiRiga, and after a
// no-break space when its first word would begin with '[' or ';'.
std::string rigaTitolo(std::string_view testo);

// A title line as read back: without the no-break space rigaTitolo put.
std::string_view titoloLetto(std::string_view riga);

} // namespace bv::inp
