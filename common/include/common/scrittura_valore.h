// The writer of the listing's numbers, inline: a large network's listing
// holds millions of them. Its text is TestoDaValore's (numeri.h).
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bv {

inline constexpr std::size_t MassimoCaratteriValore = 24; // "-922337203685477,5808" and more

namespace scrittura_valore {

inline constexpr std::uint64_t PerUnita = 10000;

// The fraction of every count of ten-thousandths below a unit as it is
// written: the comma and four digits without their trailing zeros (nothing
// for a whole number), the length of that text in the last byte. A number's
// fraction is then one load and one store of eight bytes.
extern const std::array<std::array<char, 8>, PerUnita> Frazioni;

// prodotto / 2^s (s from 1 to 63) rounded to the nearest whole, ties to
// even; without a branch, as either way is equally likely.
inline std::uint64_t arrotondaSpostato(std::uint64_t prodotto, unsigned s) {
    const std::uint64_t intero = prodotto >> s;
    const std::uint64_t resto = prodotto & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t meta = std::uint64_t{1} << (s - 1);
    return intero + static_cast<std::uint64_t>((resto > meta) | ((resto == meta) & (intero & 1U)));
}

// A count of ten-thousandths: "-" when negative and not zero, the units,
// the fraction. Eight bytes are stored for the fraction however many are
// kept: at most 16 characters come before the comma, within the room of
// MassimoCaratteriValore.
inline char* scriviConteggio(char* fine, bool negativo, std::uint64_t conteggio) {
    *fine = '-';
    fine += static_cast<int>(negativo && conteggio != 0);
    const std::uint64_t unita = conteggio / PerUnita;
    if (unita < 10) {
        *fine++ = static_cast<char>('0' + unita);
    } else {
        fine = std::to_chars(fine, fine + 20, unita).ptr;
    }
    const std::array<char, 8>& frazione = Frazioni[conteggio - unita * PerUnita];
    std::memcpy(fine, frazione.data(), frazione.size());
    return fine + frazione[7];
}

// Every value the inline path leaves: zeros, magnitudes below 2^-15 or from
// 2^48 up, infinities and NaNs (ErroreAritmetico as TestoDaValore).
char* scriviValoreRaro(char* destinazione, double valore);

} // namespace scrittura_valore

// TestoDaValore's text written at `destinazione` (room for
// MassimoCaratteriValore characters); the end of the text is returned.
// With valore = m · 2^(campo − 1075), m below 2^53, the count of
// ten-thousandths is m · 625 · 2^(campo − 1071) rounded, and m · 625 stays
// below 2^63: exact in 64 bits, as the extended product is.
inline char* ScriviTestoDaValore(char* destinazione, double valore) {
    std::uint64_t bit = 0;
    std::memcpy(&bit, &valore, sizeof bit);
    const int spostamento = 1071 - static_cast<int>((bit >> 52U) & 0x7FFU);
    if (spostamento < 1 || spostamento > 63) {
        return scrittura_valore::scriviValoreRaro(destinazione, valore);
    }
    const std::uint64_t m = (bit & ((std::uint64_t{1} << 52U) - 1)) | (std::uint64_t{1} << 52U);
    return scrittura_valore::scriviConteggio(
        destinazione, (bit >> 63U) != 0,
        scrittura_valore::arrotondaSpostato(m * 625, static_cast<unsigned>(spostamento)));
}

} // namespace bv
