// UTF-8 encoding and decoding, and UTF-16 to UTF-8.
#include "utf8.h"

namespace bv::utf8 {

namespace {

// These values are the halves of UTF-16 pairs and stand for no character, so UTF-8 may not encode
// them.
constexpr bool isSurrogato(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Where char is signed, a byte such as 0xC3 would be negative and fail the range tests, hence the
// cast.
constexpr unsigned char byteA(std::string_view testo, std::size_t i) {
    return static_cast<unsigned char>(testo[i]);
}

} // namespace

// The replacement is chosen before the length, so an invalid code never reaches the output. Each
// byte after the first carries six bits under the prefix 10: 0xE8 becomes C3 A8, and 0x20AC
// becomes E2 82 AC.
void aggiungiCodice(std::string& uscita, char32_t codice) {
    if (codice > 0x10FFFF || isSurrogato(codice)) {
        codice = Sostituzione;
    }
    if (codice < 0x80) {
        uscita += static_cast<char>(codice);
    } else if (codice < 0x800) {
        uscita += static_cast<char>(0xC0 | (codice >> 6));
        uscita += static_cast<char>(0x80 | (codice & 0x3F));
    } else if (codice < 0x10000) {
        uscita += static_cast<char>(0xE0 | (codice >> 12));
        uscita += static_cast<char>(0x80 | ((codice >> 6) & 0x3F));
        uscita += static_cast<char>(0x80 | (codice & 0x3F));
    } else {
        uscita += static_cast<char>(0xF0 | (codice >> 18));
        uscita += static_cast<char>(0x80 | ((codice >> 12) & 0x3F));
        uscita += static_cast<char>(0x80 | ((codice >> 6) & 0x3F));
        uscita += static_cast<char>(0x80 | (codice & 0x3F));
    }
}

// Needs pos < testo.size(). Every path moves pos forward, so a caller's loop ends; on an error it
// moves by one byte only, so that a good character right after a broken sequence is still read.
char32_t leggiCodice(std::string_view testo, std::size_t& pos) {
    const unsigned char primo = byteA(testo, pos);
    std::size_t seguiti = 0;
    char32_t codice = 0;
    char32_t minimo = 0;
    if (primo < 0x80) {
        ++pos;
        return primo;
    }
    // C0 and C1 are left out because they could only start overlong forms of codes below 0x80.
    // They end in the last branch, as do stray continuation bytes and F5 to FF.
    if (primo >= 0xC2 && primo <= 0xDF) {
        seguiti = 1;
        codice = primo & 0x1Fu;
        minimo = 0x80;
    } else if (primo >= 0xE0 && primo <= 0xEF) {
        seguiti = 2;
        codice = primo & 0x0Fu;
        minimo = 0x800;
    } else if (primo >= 0xF0 && primo <= 0xF4) {
        seguiti = 3;
        codice = primo & 0x07u;
        minimo = 0x10000;
    } else {
        ++pos;
        return Sostituzione;
    }
    // With pos 3 and two bytes to follow, a text of 5 bytes is cut short (3 + 2 >= 5), while one
    // of 6 is enough.
    if (pos + seguiti >= testo.size()) {
        ++pos;
        return Sostituzione;
    }
    for (std::size_t k = 1; k <= seguiti; ++k) {
        const unsigned char b = byteA(testo, pos + k);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return Sostituzione;
        }
        codice = (codice << 6) | (b & 0x3Fu);
    }
    // The prefixes alone let bad values through: E0 80 AF gives 0x2F, below the minimum 0x800, F4
    // 90 80 80 gives 0x110000, and ED A0 80 gives the surrogate 0xD800.
    if (codice < minimo || codice > 0x10FFFF || isSurrogato(codice)) {
        ++pos;
        return Sostituzione;
    }
    pos += seguiti + 1;
    return codice;
}

// Decoding and encoding again leaves valid text unchanged and puts Sostituzione in place of each
// byte that leggiCodice rejects.
std::string valido(std::string_view testo) {
    std::string uscita;
    uscita.reserve(testo.size());
    for (std::size_t pos = 0; pos < testo.size();) {
        aggiungiCodice(uscita, leggiCodice(testo, pos));
    }
    return uscita;
}

// The caller states the byte order; a byte order mark at the start is converted like any other
// unit.
std::string daUtf16(std::string_view byte, bool bigEndian) {
    auto unita = [&](std::size_t i) -> char32_t {
        const char32_t alto = byteA(byte, bigEndian ? i : i + 1);
        const char32_t basso = byteA(byte, bigEndian ? i + 1 : i);
        return (alto << 8) | basso;
    };
    std::string uscita;
    uscita.reserve(byte.size());
    std::size_t i = 0;
    for (; i + 1 < byte.size(); i += 2) {
        const char32_t u = unita(i);
        // The second unit is read only if both its bytes exist, hence i + 3.
        const bool coppia = u >= 0xD800 && u <= 0xDBFF && i + 3 < byte.size();
        const char32_t seguente = coppia ? unita(i + 2) : 0;
        if (coppia && seguente >= 0xDC00 && seguente <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step of 2 then skips the second half.
            aggiungiCodice(uscita, 0x10000 + ((u - 0xD800) << 10) + (seguente - 0xDC00));
            i += 2;
        } else {
            // A half without its partner is replaced alone; the unit after it is read again on the
            // next turn.
            aggiungiCodice(uscita, isSurrogato(u) ? Sostituzione : u);
        }
    }
    // An odd last byte is half a unit and leaves one replacement rather than vanishing.
    if (i < byte.size()) {
        aggiungiCodice(uscita, Sostituzione);
    }
    return uscita;
}

} // namespace bv::utf8
