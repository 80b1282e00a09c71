// Rich Text Format bytes of the report, character by character.
#include "esporta/relazione_rtf.h"

#include <cstdint>

#include "document/file_rete.h"

namespace bv {

namespace {

constexpr std::string_view Intestazione = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{"
                                          "\\f0\\fmodern\\fcharset0 Lucida Console;}}\\f0\\fs24 ";
// The line break only keeps the file readable: RTF readers ignore it.
constexpr std::string_view FineParagrafo = "\\par\r\n";

void aggiungiEsadecimale(std::string& rtf, unsigned char byte) {
    constexpr std::string_view Cifre = "0123456789abcdef";
    rtf += "\\'";
    rtf += Cifre[byte >> 4];
    rtf += Cifre[byte & 0x0F];
}

// \uN takes a signed 16-bit N; code points beyond it go as a surrogate pair.
void aggiungiUnicode(std::string& rtf, char32_t codice) {
    const auto unita = [&rtf](std::uint32_t u) {
        rtf +=
            "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + "?";
    };
    if (codice > 0xFFFF) {
        const std::uint32_t resto = codice - 0x10000;
        unita(0xD800 + (resto >> 10));
        unita(0xDC00 + (resto & 0x3FF));
    } else {
        unita(codice);
    }
}

void aggiungiCarattere(std::string& rtf, char32_t codice) {
    switch (codice) {
    case '\\':
    case '{':
    case '}':
        rtf += '\\';
        rtf += static_cast<char>(codice);
        return;
    case '\t':
        rtf += "\\tab "; // the blank ends the control word and is not text
        return;
    default:
        break;
    }
    if (codice >= 0x20 && codice < 0x7F) {
        rtf += static_cast<char>(codice);
    } else if (const auto byte = byteCp1252(codice)) {
        // Controls too: a raw one would be markup or ignored, not text.
        aggiungiEsadecimale(rtf, static_cast<unsigned char>(*byte));
    } else {
        aggiungiUnicode(rtf, codice);
    }
}

} // namespace

std::string RtfRelazione(const std::vector<std::string>& paragrafi) {
    std::string rtf(Intestazione);
    for (std::size_t i = 0; i < paragrafi.size(); ++i) {
        if (i > 0) {
            rtf += FineParagrafo;
        }
        const std::string& testo = paragrafi[i];
        for (std::size_t pos = 0; pos < testo.size();) {
            aggiungiCarattere(rtf, leggiCodiceUtf8(testo, pos));
        }
    }
    rtf += '}';
    return rtf;
}

void scriviRelazioneRtf(const std::filesystem::path& percorso,
                        const std::vector<std::string>& paragrafi) {
    scriviFileByte(percorso, RtfRelazione(paragrafi));
}

} // namespace bv
