// The error texts users of the program know from its message boxes.
#include "common/errori.h"

namespace bv {

namespace {

std::string esadecimale(unsigned char byte) {
    constexpr char Cifre[] = "0123456789ABCDEF";
    return {'<', Cifre[byte >> 4], Cifre[byte & 0x0F], '>'};
}

// Length of the well-formed UTF-8 sequence at the start of the text, 0 when
// it is not one.
std::size_t lunghezzaUtf8(std::string_view testo) {
    const auto byte = static_cast<unsigned char>(testo[0]);
    const std::size_t lunghezza = byte < 0x80                   ? 1
                                  : byte >= 0xC2 && byte < 0xE0 ? 2
                                  : byte >= 0xE0 && byte < 0xF0 ? 3
                                  : byte >= 0xF0 && byte < 0xF5 ? 4
                                                                : 0;
    if (lunghezza == 0 || lunghezza > testo.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < lunghezza; ++i) {
        if ((static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return lunghezza;
}

// The visible form of a character: itself, unless it is a control character.
std::string visibile(std::string_view carattere) {
    const auto primo = static_cast<unsigned char>(carattere[0]);
    if (primo < 0x20) { // C0 controls: the control pictures U+2400 to U+241F
        return {'\xE2', '\x90', static_cast<char>(0x80 + primo)};
    }
    if (primo == 0x7F) {
        return "\xE2\x90\xA1"; // ␡
    }
    if (primo == 0xC2 && static_cast<unsigned char>(carattere[1]) < 0xA0) { // C1: U+0080 to U+009F
        return esadecimale(static_cast<unsigned char>(carattere[1]));
    }
    return std::string(carattere);
}

} // namespace

std::string citazione(std::string_view testo) {
    std::string risultato;
    std::size_t caratteri = 0;
    while (!testo.empty()) {
        if (caratteri == CitazioneMassima) {
            return risultato + "…";
        }
        const std::size_t lunghezza = lunghezzaUtf8(testo);
        risultato += lunghezza == 0 ? esadecimale(static_cast<unsigned char>(testo[0]))
                                    : visibile(testo.substr(0, lunghezza));
        testo.remove_prefix(lunghezza == 0 ? 1 : lunghezza);
        ++caratteri;
    }
    return risultato;
}

ErroreConversione erroreNumeroDecimale(std::string_view testo) {
    std::string messaggio = "'";
    messaggio += citazione(testo);
    messaggio += "' is not a valid floating point value";
    return ErroreConversione(messaggio);
}

ErroreConversione erroreNumeroIntero(std::string_view testo) {
    return ErroreConversione("''" + citazione(testo) + "'' is not a valid integer value");
}

ErroreAritmetico erroreDivisionePerZero() {
    return ErroreAritmetico("Floating point division by zero");
}

ErroreAritmetico erroreOperazioneNonValida() {
    return ErroreAritmetico("Invalid floating point operation");
}

} // namespace bv
