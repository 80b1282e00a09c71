// Locale-free number texts of .inp files, through to_chars / from_chars.
#include "inp_numeri.h"

#include "common/errori.h"
#include "common/numeri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace bv::inp {

std::string numeroEsatto(double valore) {
    // The longest shortest-form double takes 24 characters, as -2.2250738585072014e-308 does, so
    // 32 are enough and the error code need not be looked at. to_chars writes no final zero, so
    // the string is built from the two pointers.
    std::array<char, 32> testo{};
    const auto fine = std::to_chars(testo.data(), testo.data() + testo.size(), valore).ptr;
    return {testo.data(), fine};
}

std::string numeroDecimale(double valore) {
    std::string testo = TestoDaValore(valore);
    // TestoDaValore can write a decimal comma, which would not do in an .inp file.
    std::replace(testo.begin(), testo.end(), ',', '.');
    return testo;
}

std::string numeroIntero(long long valore) {
    return TestoDaIntero(valore);
}

std::optional<double> valoreDocumento(std::string_view testo) {
    try {
        // Only a conversion error becomes "no value"; any other exception passes through.
        return testo.empty() ? std::nullopt : std::optional(ValoreDaTesto(testo));
    } catch (const ErroreConversione&) {
        return std::nullopt;
    }
}

std::optional<double> leggiNumero(std::string_view testo) {
    // from_chars takes a leading '-' but not a '+'.
    if (!testo.empty() && testo.front() == '+') {
        testo.remove_prefix(1);
    }
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    // The whole text must be used up, so "12m" is refused. from_chars also accepts "inf" and
    // "nan", hence the isfinite test.
    if (testo.empty() || errore != std::errc{} || fine != testo.data() + testo.size() ||
        !std::isfinite(valore)) {
        return std::nullopt;
    }
    return valore;
}

} // namespace bv::inp
