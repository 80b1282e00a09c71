// Splitting a text into lines, shared by the document and the file reader.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "document/file_rete.h"

namespace bv {

// The place of the first CR or LF from `i` on, or the text's size. Eight
// bytes are looked at together: in (v - 0x01…01) & ~v & 0x80…80 the lowest
// bit set marks v's first zero byte (a borrow only carries upwards), and a
// byte of x ^ 0x0D…0D is zero where x holds a CR.
inline std::size_t prossimaInterruzione(std::string_view testo, std::size_t i) {
    const char* t = testo.data();
    const std::size_t n = testo.size();
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t Uni = 0x0101010101010101U;
        constexpr std::uint64_t Alti = 0x8080808080808080U;
        const auto zeri = [](std::uint64_t v) { return (v - Uni) & ~v & Alti; };
        for (; i + 8 <= n; i += 8) {
            std::uint64_t x = 0;
            std::memcpy(&x, t + i, sizeof x);
            const std::uint64_t segni = zeri(x ^ (Uni * '\r')) | zeri(x ^ (Uni * '\n'));
            if (segni != 0) {
                return i + static_cast<std::size_t>(std::countr_zero(segni)) / 8;
            }
        }
    }
    while (i < n && t[i] != '\r' && t[i] != '\n') {
        ++i;
    }
    return i;
}

// Calls riga(inizio, lunghezza) for each line of the text: CR, LF and CR LF
// each end a line, and a final line break starts no empty line. Returns true
// when the last line has no line break.
template <typename PerRiga> bool scorriRighe(std::string_view testo, PerRiga&& riga) {
    std::size_t inizio = 0;
    for (std::size_t i = prossimaInterruzione(testo, 0); i < testo.size();
         i = prossimaInterruzione(testo, inizio)) {
        riga(inizio, i - inizio);
        i += (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ? 2 : 1;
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
// from its bytes, in its place in storage reserved for all of them, from
// what `comeRiga` gives (the bytes themselves, or a decoded string), and
// whether the last one lacks its line break so that a save can keep the shape.
template <typename ComeRiga>
TestoLetto dividiInRighe(std::string_view testo, std::size_t righe, ComeRiga&& comeRiga) {
    TestoLetto letto;
    letto.righe.reserve(righe);
    letto.ultimaSenzaACapo = scorriRighe(testo, [&](std::size_t inizio, std::size_t lunghezza) {
        letto.righe.emplace_back(comeRiga(testo.substr(inizio, lunghezza)));
    });
    return letto;
}

TestoLetto dividiInRighe(std::string_view testo);

} // namespace bv
