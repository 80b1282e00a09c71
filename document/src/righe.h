// Splitting a text into lines, shared by the document and the file reader.
#pragma once

#include <string_view>

#include "document/file_rete.h"

namespace bv {

// Calls riga(inizio, lunghezza) for each line of the text: CR, LF and CR LF
// each end a line, and a final line break starts no empty line. Returns true
// when the last line has no line break.
template <typename PerRiga> bool scorriRighe(std::string_view testo, PerRiga&& riga) {
    std::size_t inizio = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        const char c = testo[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        riga(inizio, i - inizio);
        i += (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ? 2 : 1;
        inizio = i;
    }
    if (inizio < testo.size()) {
        riga(inizio, testo.size() - inizio);
        return true;
    }
    return false;
}

std::size_t contaRighe(std::string_view testo);

// The `righe` lines of the text (as contaRighe counts them), each built once
// from its bytes by `comeRiga` into storage reserved for all of them, and
// whether the last one lacks its line break so that a save can keep the shape.
template <typename ComeRiga>
TestoLetto dividiInRighe(std::string_view testo, std::size_t righe, ComeRiga&& comeRiga) {
    TestoLetto letto;
    letto.righe.reserve(righe);
    letto.ultimaSenzaACapo = scorriRighe(testo, [&](std::size_t inizio, std::size_t lunghezza) {
        letto.righe.push_back(comeRiga(testo.substr(inizio, lunghezza)));
    });
    return letto;
}

TestoLetto dividiInRighe(std::string_view testo);

} // namespace bv
