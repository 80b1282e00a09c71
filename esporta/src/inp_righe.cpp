// Comment and title lines of the EPANET export, kept within what EPANET's
// line reader takes as meant.
#include "inp_righe.h"

#include "document/file_rete.h"

#include <algorithm>

namespace bv::inp {
namespace {

// U+00A0: EPANET's words are split at blanks and tabs only, so the title
// line begins with a word of its own, and the line shows as typed.
constexpr std::string_view SpazioProtetto = "\u00A0";

// The byte length of the first `caratteri` UTF-8 characters of the text.
std::size_t byteDeiCaratteri(std::string_view testo, std::size_t caratteri) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < caratteri && pos < testo.size(); ++n) {
        leggiCodiceUtf8(testo, pos);
    }
    return pos;
}

std::size_t caratteri(std::string_view testo) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < testo.size(); ++n) {
        leggiCodiceUtf8(testo, pos);
    }
    return n;
}

bool daProteggere(std::string_view testo) {
    const std::size_t primo = testo.find_first_not_of(" \t");
    return primo != std::string_view::npos && (testo[primo] == '[' || testo[primo] == ';');
}

} // namespace

std::vector<std::string> righeCommento(std::string_view testo) {
    constexpr std::size_t Spazio = LarghezzaCommento - 1; // after the ';'
    std::vector<std::string> righe;
    std::string riga;
    std::size_t occupati = 0;
    const auto chiudi = [&] {
        righe.push_back(";" + riga);
        riga.clear();
        occupati = 0;
    };
    while (!testo.empty()) {
        const std::size_t fine = std::min(testo.find(' '), testo.size());
        std::string_view parola = testo.substr(0, fine);
        testo.remove_prefix(std::min(fine + 1, testo.size()));
        if (occupati > 0 && occupati + 1 + caratteri(parola) > Spazio) {
            chiudi();
        }
        while (caratteri(parola) > Spazio) {
            const std::size_t taglio = byteDeiCaratteri(parola, Spazio);
            riga.assign(parola.substr(0, taglio));
            chiudi();
            parola.remove_prefix(taglio);
        }
        if (occupati > 0) {
            riga += ' ';
            ++occupati;
        }
        riga += parola;
        occupati += caratteri(parola);
    }
    if (occupati > 0 || righe.empty()) {
        chiudi();
    }
    return righe;
}

std::string rigaTitolo(std::string_view testo) {
    const bool protetto = daProteggere(testo);
    const std::size_t spazio = CaratteriMassimiRiga - (protetto ? 1 : 0);
    std::string riga = protetto ? std::string(SpazioProtetto) : std::string();
    riga += testo.substr(0, byteDeiCaratteri(testo, spazio));
    return riga;
}

std::string_view titoloLetto(std::string_view riga) {
    if (riga.starts_with(SpazioProtetto) && daProteggere(riga.substr(SpazioProtetto.size()))) {
        riga.remove_prefix(SpazioProtetto.size());
    }
    return riga;
}

} // namespace bv::inp
