// First pass over an .inp file: comments stripped, lines split into fields
// and grouped by section, each field list remembering its line number.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bv::inp {

struct RigaDati {
    std::size_t numero = 0; // line of the file, from 1
    std::vector<std::string> campi;
    // The comment of the line just before, when that line holds only a
    // comment: EPANET keeps it with a curve or a pattern when it saves.
    std::string commento;
};

struct FileInp {
    std::vector<std::string> titolo;                      // [TITLE] lines as written
    std::map<std::string, std::vector<RigaDati>> sezioni; // by upper-case name: "PIPES"
};

// Keywords of .inp files are compared without regard to case.
std::string maiuscolo(std::string_view testo);

// Throws bv::Errore naming the line for an unknown section or data outside
// every section. Reading stops at [END].
FileInp leggiSezioni(const std::vector<std::string>& righe);

} // namespace bv::inp
