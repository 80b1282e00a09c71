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

// prodotto / 2^s (s from 1 to 63, prodotto below 2^63) rounded to the
// nearest whole, ties to even: adding just under half, and one more when the
// whole part is odd, carries past the next whole exactly when rounding goes up.
inline std::uint64_t arrotondaSpostato(std::uint64_t prodotto, unsigned s) {
    const std::uint64_t quasiMeta = (std::uint64_t{1} << (s - 1)) - 1;
    return (prodotto + quasiMeta + ((prodotto >> s) & 1U)) >> s;
}

// The fraction of a count of ten-thousandths. Eight bytes are stored however
// many are kept: at most 16 characters come before the comma, within the
// room of MassimoCaratteriValore.
inline char* scriviFrazione(char* fine, std::uint64_t frazione) {
    const std::array<char, 8>& testo = Frazioni[frazione];
    std::memcpy(fine, testo.data(), testo.size());
    return fine + testo[7];
}

// A count of ten-thousandths: "-" when negative and not zero, the units,
// the fraction.
inline char* scriviConteggio(char* fine, bool negativo, std::uint64_t conteggio) {
    *fine = '-';
    fine += static_cast<int>(negativo && conteggio != 0);
    const std::uint64_t unita = conteggio / PerUnita;
    fine = std::to_chars(fine, fine + 20, unita).ptr;
    return scriviFrazione(fine, conteggio - unita * PerUnita);
}

// Every value the inline path leaves: zeros, magnitudes below 2^-12 or from
// 2^48 up, infinities and NaNs (ErroreAritmetico as TestoDaValore), and
// counts of a hundred units or more.
char* scriviValoreRaro(char* destinazione, double valore);

// The units below a hundred as two characters, the tens first.
inline constexpr std::array<char, 200> Coppie = [] {
    std::array<char, 200> coppie{};
    for (std::size_t k = 0; k < 100; ++k) {
        coppie[2 * k] = static_cast<char>('0' + k / 10);
        coppie[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
    return coppie;
}();

} // namespace scrittura_valore

// TestoDaValore's text written at `destinazione` (room for
// MassimoCaratteriValore characters); the end of the text is returned.
// With valore = m · 2^(campo − 1075), m below 2^53, the count of
// ten-thousandths is m · 625 · 2^(campo − 1071) rounded, and m · 625 stays
// below 2^63: exact in 64 bits, as the extended product is. Written here
// without a branch for the counts from 2 to 999,999 (the units below a
// hundred), which is nearly every entry of a listed inverse matrix.
inline char* ScriviTestoDaValore(char* destinazione, double valore) {
    std::uint64_t bit = 0;
    std::memcpy(&bit, &valore, sizeof bit);
    const int spostamento = 1071 - static_cast<int>((bit >> 52U) & 0x7FFU);
    if (static_cast<unsigned>(spostamento - 1) > 59) {
        return scrittura_valore::scriviValoreRaro(destinazione, valore);
    }
    const std::uint64_t m = (bit & ((std::uint64_t{1} << 52U) - 1)) | (std::uint64_t{1} << 52U);
    const std::uint64_t conteggio =
        scrittura_valore::arrotondaSpostato(m * 625, static_cast<unsigned>(spostamento));
    const std::uint64_t unita = conteggio / scrittura_valore::PerUnita;
    if (unita >= 100) {
        return scrittura_valore::scriviValoreRaro(destinazione, valore);
    }
    // With a spostamento up to 60 the value is at least 2^-12, its count at
    // least 2: never a "-0".
    char* fine = destinazione;
    *fine = '-';
    fine += bit >> 63U;
    const auto decine = static_cast<std::size_t>(unita >= 10);
    std::memcpy(fine, scrittura_valore::Coppie.data() + 2 * unita + 1 - decine, 2);
    fine += 1 + decine;
    return scrittura_valore::scriviFrazione(fine, conteggio - unita * scrittura_valore::PerUnita);
}

} // namespace bv
