// Windows-1252, the 8-bit code page of network files, to and from UTF-8.
#include <algorithm>
#include <array>

#include "document/file_rete.h"
#include "utf8.h"

namespace bv {

namespace {

// Bytes 0x80-0x9F. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so that every
// byte survives a read and a write unchanged. All other bytes equal their
// Latin-1 code point.
constexpr std::array<char32_t, 32> BloccoC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr char32_t codiceDiByte(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? BloccoC1[byte - 0x80u] : byte;
}

// The UTF-8 bytes of every byte's character (all below U+10000: at most three).
struct Utf8DiByte {
    std::array<char, 3> byte{};
    unsigned char lunghezza = 0;
};

constexpr Utf8DiByte codificaUtf8(char32_t c) {
    if (c < 0x80) {
        return {{static_cast<char>(c)}, 1};
    }
    if (c < 0x800) {
        return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
    }
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
}

constexpr std::array<Utf8DiByte, 256> TabellaUtf8 = [] {
    std::array<Utf8DiByte, 256> tabella{};
    for (unsigned b = 0; b < 256; ++b) {
        tabella[b] = codificaUtf8(codiceDiByte(static_cast<unsigned char>(b)));
    }
    return tabella;
}();

} // namespace

std::optional<char> byteCp1252(char32_t codice) {
    if (codice < 0x80 || (codice >= 0xA0 && codice <= 0xFF)) {
        return static_cast<char>(codice);
    }
    for (std::size_t i = 0; i < BloccoC1.size(); ++i) {
        if (BloccoC1[i] == codice) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

char32_t leggiCodiceUtf8(std::string_view utf8, std::size_t& pos) {
    return utf8::leggiCodice(utf8, pos);
}

// Sized first, then filled from the table: a text of plain ASCII (nearly
// every line of a network file) is a single copy.
std::string daCp1252(std::string_view byte) {
    std::size_t lunghezza = 0;
    for (const char b : byte) {
        lunghezza += TabellaUtf8[static_cast<unsigned char>(b)].lunghezza;
    }
    if (lunghezza == byte.size()) {
        return std::string(byte);
    }
    std::string uscita(lunghezza, '\0');
    char* fine = uscita.data();
    for (const char b : byte) {
        const Utf8DiByte& c = TabellaUtf8[static_cast<unsigned char>(b)];
        fine = std::copy_n(c.byte.data(), c.lunghezza, fine);
    }
    return uscita;
}

std::string aCp1252(std::string_view testo) {
    if (std::all_of(testo.begin(), testo.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(testo);
    }
    std::string uscita;
    uscita.reserve(testo.size());
    for (std::size_t pos = 0; pos < testo.size();) {
        uscita += byteCp1252(utf8::leggiCodice(testo, pos)).value_or('?');
    }
    return uscita;
}

} // namespace bv
