// Number texts of the network document and of the listings: decimal comma,
// no digit grouping, four-decimal fixed point. Independent of the process locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/scrittura_valore.h"

namespace bv {

// Text to a count of ten-thousandths: blanks around, optional sign, digits with an
// optional decimal comma, optional exponent; rounded to the nearest count, ties to
// even. Throws ErroreConversione for an empty, malformed or out-of-range text.
std::int64_t DecimiMillesimiDaTesto(std::string_view testo);

// The same value as a double (count / 10000).
double ValoreDaTesto(std::string_view testo);

// A double to text: rounded to ten-thousandths (ties to even), "-" when negative,
// at least one integer digit, the fraction without trailing zeros. 0.5 -> "0,5".
// Throws ErroreAritmetico ("Invalid floating point operation") outside the range.
std::string TestoDaValore(double valore);
// The same text appended to `testo` without a string of its own; written
// at a place by ScriviTestoDaValore (scrittura_valore.h).
void AggiungiTestoDaValore(std::string& testo, double valore);

// A double by one of the patterns "#.#" … "#.####": rounded to ten-thousandths,
// then to the pattern's decimals (ties to even both times), no zero before the
// comma, the empty text for a value that rounds to zero. 0.5 by "#.#" -> ",5".
// Throws std::invalid_argument for any other pattern.
std::string TestoConSchema(std::string_view schema, double valore);

// x raised to e: 1 for e = 0; repeated multiplication for a whole e; otherwise 0
// for x = 0, exp(e ln x) for x > 0 and ErroreAritmetico for x < 0.
double Potenza(double x, double e);
// The same carried in 80-bit extended precision, for formulas that keep
// their intermediate results extended.
long double PotenzaEstesa(long double x, long double e);
// PotenzaEstesa(x, e) rounded to a double (infinite beyond its range), with
// the same bits by a quicker way for e = ±1/2.
double PotenzaInDouble(long double x, long double e);

// Strict decimal integer (optional sign, digits only, 32-bit range).
// Throws ErroreConversione ("''%s'' is not a valid integer value").
int InteroDaTesto(std::string_view testo);

// Whole number in plain decimal, "-" when negative.
std::string TestoDaIntero(long long valore);

} // namespace bv
