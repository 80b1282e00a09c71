// Number texts with a decimal comma and a four-decimal fixed point, parsed and
// written digit by digit so that neither the C locale nor binary rounding of
// the decimal text can change a value.
#include "common/numeri.h"

#include "common/errori.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace bv {
namespace {

constexpr std::int64_t DecimiMillesimiPerUnita = 10000;
// Counts may reach 2^63 - 1, or 2^63 for a negative value. At most 19
// integer digits are read, so a count, rounded up, stays below 2^64.
constexpr std::uint64_t MassimoPositivo = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t MassimoNegativo = MassimoPositivo + 1;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isCifra(char c) {
    return c >= '0' && c <= '9';
}

std::string_view senzaSpaziEsterni(std::string_view testo) {
    while (!testo.empty() && isBlank(testo.front())) {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && isBlank(testo.back())) {
        testo.remove_suffix(1);
    }
    return testo;
}

// A decimal number as written: sign, all significant digits, and the power of
// ten that the last digit stands for.
struct NumeroDecimale {
    bool negativo = false;
    std::string cifre; // without leading zeros; empty for zero
    long long esponente = 0;
};

bool leggiNumeroDecimale(std::string_view t, NumeroDecimale& numero) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        numero.negativo = t[i] == '-';
        ++i;
    }
    bool almenoUnaCifra = false;
    for (; i < t.size() && isCifra(t[i]); ++i) {
        numero.cifre += t[i];
        almenoUnaCifra = true;
    }
    if (i < t.size() && t[i] == ',') {
        for (++i; i < t.size() && isCifra(t[i]); ++i) {
            numero.cifre += t[i];
            --numero.esponente;
            almenoUnaCifra = true;
        }
    }
    if (!almenoUnaCifra) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool esponenteNegativo = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            esponenteNegativo = t[i] == '-';
            ++i;
        }
        if (i == t.size()) {
            return false;
        }
        long long esponente = 0;
        for (; i < t.size() && isCifra(t[i]); ++i) {
            // Saturate: any exponent this large is out of range or rounds to zero.
            esponente = std::min(esponente * 10 + (t[i] - '0'), 1'000'000'000LL);
        }
        numero.esponente += esponenteNegativo ? -esponente : esponente;
    }
    if (i != t.size()) {
        return false;
    }
    const auto primaSignificativa = numero.cifre.find_first_not_of('0');
    numero.cifre.erase(0, primaSignificativa == std::string::npos ? numero.cifre.size()
                                                                  : primaSignificativa);
    return true;
}

// Rounds the number to a whole count of 10^-decimali, ties to even.
// Returns false when the count does not fit the 64-bit range.
bool arrotondaAIntero(const NumeroDecimale& numero, int decimali, std::int64_t& risultato) {
    const auto& d = numero.cifre;
    const long long spostamento = numero.esponente + decimali;
    const long long cifreIntere = static_cast<long long>(d.size()) + spostamento;
    if (d.empty() || cifreIntere < 0) {
        risultato = 0; // below a tenth of the unit: rounds to zero
        return true;
    }
    if (cifreIntere > 19) {
        return false;
    }
    std::uint64_t conteggio = 0;
    for (long long k = 0; k < cifreIntere; ++k) {
        const char c = k < static_cast<long long>(d.size()) ? d[k] : '0';
        conteggio = conteggio * 10 + static_cast<unsigned>(c - '0');
    }
    if (cifreIntere < static_cast<long long>(d.size())) {
        const std::string_view resto = std::string_view(d).substr(cifreIntere);
        const bool oltreMeta =
            resto[0] > '5' ||
            (resto[0] == '5' && resto.find_first_not_of('0', 1) != std::string_view::npos);
        const bool esattaMeta = resto[0] == '5' && !oltreMeta;
        if (oltreMeta || (esattaMeta && (conteggio & 1U) != 0)) {
            ++conteggio;
        }
    }
    if (conteggio > (numero.negativo ? MassimoNegativo : MassimoPositivo)) {
        return false;
    }
    // 0 - count wraps modulo 2^64, and the conversion keeps that value:
    // -2^63 comes out whole.
    risultato = numero.negativo ? static_cast<std::int64_t>(std::uint64_t{0} - conteggio)
                                : static_cast<std::int64_t>(conteggio);
    return true;
}

// A double to a count of ten-thousandths: the product is formed in extended
// precision and rounded to the nearest count, ties to even.
std::int64_t decimiMillesimiDaValore(double valore) {
    const long double scalato = static_cast<long double>(valore) * DecimiMillesimiPerUnita;
    if (!std::isfinite(scalato) || scalato >= 9223372036854775808.0L ||
        scalato < -9223372036854775808.0L) {
        throw erroreOperazioneNonValida();
    }
    const long double arrotondato =
        std::nearbyint(scalato); // default mode: to nearest, ties to even
    if (arrotondato >= 9223372036854775808.0L) {
        throw erroreOperazioneNonValida();
    }
    return static_cast<std::int64_t>(arrotondato);
}

unsigned long long valoreAssoluto(std::int64_t v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

// The fraction digits of a count of 10^-decimali units, trailing zeros dropped.
std::string cifreFrazione(unsigned long long frazione, int decimali) {
    std::string cifre(static_cast<std::size_t>(decimali), '0');
    for (int k = decimali - 1; k >= 0; --k) {
        cifre[static_cast<std::size_t>(k)] = static_cast<char>('0' + frazione % 10);
        frazione /= 10;
    }
    return cifre.erase(cifre.find_last_not_of('0') + 1);
}

int decimaliDelloSchema(std::string_view schema) {
    for (int d = 1; d <= 4; ++d) {
        if (schema == std::string_view("#.####").substr(0, 2 + static_cast<std::size_t>(d))) {
            return d;
        }
    }
    throw std::invalid_argument("schema numerico non previsto: " + std::string(schema));
}

// The text nearly every number of a network file has: an optional minus,
// at most 14 integer digits, and a comma with at most four decimals or none,
// nothing else. Its count of ten-thousandths is exact, below 10^18: no
// rounding and no overflow to care for. Any other text is left to the
// general reader.
std::optional<std::int64_t> conteggioSemplice(std::string_view t) {
    const bool negativo = !t.empty() && t[0] == '-';
    std::size_t i = negativo ? 1 : 0;
    // Unsigned: a longer text may wrap around before it is refused.
    std::uint64_t intero = 0;
    const std::size_t inizioIntero = i;
    for (; i < t.size() && isCifra(t[i]); ++i) {
        intero = intero * 10 + static_cast<unsigned>(t[i] - '0');
    }
    const std::size_t cifreIntere = i - inizioIntero;
    std::uint64_t frazione = 0;
    std::size_t decimali = 0;
    if (i < t.size() && t[i] == ',') {
        const std::size_t inizioFrazione = ++i;
        for (; i < t.size() && isCifra(t[i]); ++i) {
            frazione = frazione * 10 + static_cast<unsigned>(t[i] - '0');
        }
        decimali = i - inizioFrazione;
    }
    if (i != t.size() || cifreIntere > 14 || decimali > 4 || cifreIntere + decimali == 0) {
        return std::nullopt;
    }
    constexpr std::array<std::uint64_t, 5> Scala = {10000, 1000, 100, 10, 1};
    const auto conteggio = static_cast<std::int64_t>(intero * Scala[0] + frazione * Scala[decimali]);
    return negativo ? -conteggio : conteggio;
}

} // namespace

std::int64_t DecimiMillesimiDaTesto(std::string_view testo) {
    if (const std::optional<std::int64_t> semplice = conteggioSemplice(testo)) {
        return *semplice;
    }
    NumeroDecimale numero;
    std::int64_t conteggio = 0;
    if (!leggiNumeroDecimale(senzaSpaziEsterni(testo), numero) ||
        !arrotondaAIntero(numero, 4, conteggio)) {
        throw erroreNumeroDecimale(testo);
    }
    return conteggio;
}

double ValoreDaTesto(std::string_view testo) {
    return static_cast<double>(static_cast<long double>(DecimiMillesimiDaTesto(testo)) /
                               DecimiMillesimiPerUnita);
}

std::string TestoDaValore(double valore) {
    const std::int64_t conteggio = decimiMillesimiDaValore(valore);
    const unsigned long long assoluto = valoreAssoluto(conteggio);
    std::string testo = conteggio < 0 ? "-" : "";
    testo += std::to_string(assoluto / DecimiMillesimiPerUnita);
    const std::string frazione = cifreFrazione(assoluto % DecimiMillesimiPerUnita, 4);
    if (!frazione.empty()) {
        testo += ',' + frazione;
    }
    return testo;
}

namespace {

// The count of ten-thousandths nearest to valore × 10000, ties to even, and
// its sign, in integers alone, for every double (see ScriviTestoDaValore).
// Outside the 64-bit range, and for an infinity or a NaN, the operation is
// invalid.
std::uint64_t decimiMillesimiInteri(double valore, bool& negativo) {
    std::uint64_t bit = 0;
    std::memcpy(&bit, &valore, sizeof bit);
    negativo = (bit >> 63U) != 0;
    const auto campo = static_cast<int>((bit >> 52U) & 0x7FFU);
    if (campo == 0x7FF) {
        throw erroreOperazioneNonValida();
    }
    std::uint64_t m = bit & ((std::uint64_t{1} << 52U) - 1);
    int esponente = -1074; // subnormal
    if (campo != 0) {
        m |= std::uint64_t{1} << 52U;
        esponente = campo - 1075;
    }
    const std::uint64_t prodotto = m * 625;
    const int spostamento = -(esponente + 4);
    constexpr std::uint64_t DueAlla63 = std::uint64_t{1} << 63U;
    if (spostamento <= 0) {
        // A whole number of ten-thousandths; 2^63 of them only when negative.
        if (prodotto == 0) {
            return 0;
        }
        if (-spostamento >= 63 || prodotto > (DueAlla63 >> static_cast<unsigned>(-spostamento)) ||
            (prodotto == (DueAlla63 >> static_cast<unsigned>(-spostamento)) && !negativo)) {
            throw erroreOperazioneNonValida();
        }
        return prodotto << static_cast<unsigned>(-spostamento);
    }
    if (spostamento >= 64) {
        return 0; // below half a ten-thousandth
    }
    return scrittura_valore::arrotondaSpostato(prodotto, static_cast<unsigned>(spostamento));
}

} // namespace

namespace scrittura_valore {

constexpr std::array<std::array<char, 8>, PerUnita> Frazioni = [] {
    std::array<std::array<char, 8>, PerUnita> tabella{};
    for (std::size_t f = 0; f < tabella.size(); ++f) {
        std::array<char, 8>& testo = tabella[f];
        testo[0] = ',';
        for (std::size_t k = 0, resto = f; k < 4; ++k, resto /= 10) {
            testo[4 - k] = static_cast<char>('0' + resto % 10);
        }
        std::size_t lunghezza = 5;
        while (lunghezza > 1 && testo[lunghezza - 1] == '0') {
            --lunghezza;
        }
        testo[7] = static_cast<char>(lunghezza == 1 ? 0 : lunghezza);
    }
    return tabella;
}();

char* scriviValoreRaro(char* destinazione, double valore) {
    // Most entries of the listed matrices are zeros.
    if (valore == 0.0) {
        *destinazione = '0';
        return destinazione + 1;
    }
    bool negativo = false;
    const std::uint64_t conteggio = decimiMillesimiInteri(valore, negativo);
    return scriviConteggio(destinazione, negativo, conteggio);
}

} // namespace scrittura_valore

void AggiungiTestoDaValore(std::string& testo, double valore) {
    char cifre[MassimoCaratteriValore];
    testo.append(cifre, ScriviTestoDaValore(cifre, valore));
}

std::string TestoConSchema(std::string_view schema, double valore) {
    const int decimali = decimaliDelloSchema(schema);
    const std::int64_t conteggio = decimiMillesimiDaValore(valore);
    // Second rounding, from ten-thousandths to the pattern's decimals, ties to even.
    unsigned long long divisore = 1;
    for (int k = decimali; k < 4; ++k) {
        divisore *= 10;
    }
    const unsigned long long assoluto = valoreAssoluto(conteggio);
    unsigned long long unita = assoluto / divisore;
    const unsigned long long resto = assoluto % divisore;
    if (2 * resto > divisore || (2 * resto == divisore && (unita & 1U) != 0)) {
        ++unita;
    }
    if (unita == 0) {
        return {};
    }
    unsigned long long scala = 1;
    for (int k = 0; k < decimali; ++k) {
        scala *= 10;
    }
    std::string testo = conteggio < 0 ? "-" : "";
    if (unita / scala != 0) {
        testo += std::to_string(unita / scala);
    }
    const std::string frazione = cifreFrazione(unita % scala, decimali);
    if (!frazione.empty()) {
        testo += ',' + frazione;
    }
    return testo;
}

long double PotenzaEstesa(long double x, long double e) {
    if (e == 0.0L) {
        return 1.0L;
    }
    long double risultato = 0.0L;
    if (std::trunc(e) == e && std::fabs(e) <= 2147483647.0L) {
        // Whole exponent: multiplication by squaring, the reciprocal for a negative one.
        auto n = static_cast<unsigned long>(std::fabs(e));
        long double base = x;
        risultato = 1.0L;
        while (n != 0) {
            if ((n & 1U) != 0) {
                risultato *= base;
            }
            base *= base;
            n >>= 1U;
        }
        if (e < 0.0L) {
            if (risultato == 0.0L) {
                throw erroreDivisionePerZero();
            }
            risultato = 1.0L / risultato;
        }
    } else if (x == 0.0L) {
        return 0.0L;
    } else if (x > 0.0L) {
        risultato = std::exp(e * std::log(x));
    } else {
        throw erroreOperazioneNonValida();
    }
    if (!std::isfinite(risultato)) {
        throw erroreOperazioneNonValida();
    }
    return risultato;
}

namespace {

// x^(1/2) and x^(-1/2), the conductance of every cast-iron pipe and its
// linearised form, as sqrt(x) and 1/sqrt(x) in extended precision: a few
// times faster than exp(e ln x), and within 2 units of the last extended
// place of the exact value, while exp(e ln x) is within 42 of it for x in
// [1e-30, 1e30]. Both round to the same double unless they lie near the
// midpoint between two doubles, i.e. unless the 11 extended bits that
// rounding drops are within 44 of 1024: there (with a margin of 64, one
// value in sixteen) the value is left to the general formula, so that every
// result keeps the same bits.
std::optional<double> perRadice(long double x, long double e) {
    if (!((e == 0.5L || e == -0.5L) && x >= 1e-30L && x <= 1e30L)) {
        return std::nullopt;
    }
    const long double r = e > 0.0L ? std::sqrt(x) : 1.0L / std::sqrt(x);
    std::uint64_t significando = 0;
    std::memcpy(&significando, &r, sizeof significando);
    constexpr unsigned Meta = 0x400;
    constexpr unsigned Margine = 64;
    const auto scartati = static_cast<unsigned>(significando & 0x7FFU);
    if (scartati + Margine >= Meta && scartati <= Meta + Margine) {
        return std::nullopt;
    }
    return static_cast<double>(r);
}

} // namespace

double PotenzaInDouble(long double x, long double e) {
    if (const std::optional<double> veloce = perRadice(x, e)) {
        return *veloce;
    }
    return static_cast<double>(PotenzaEstesa(x, e));
}

double Potenza(double x, double e) {
    if (const std::optional<double> veloce = perRadice(x, e)) {
        return *veloce;
    }
    const long double risultato = PotenzaEstesa(x, e);
    if (std::fabs(risultato) > std::numeric_limits<double>::max()) {
        throw erroreOperazioneNonValida();
    }
    return static_cast<double>(risultato);
}

int InteroDaTesto(std::string_view testo) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }
    if (i == testo.size()) {
        throw erroreNumeroIntero(testo);
    }
    long long valore = 0;
    for (; i < testo.size(); ++i) {
        if (!isCifra(testo[i])) {
            throw erroreNumeroIntero(testo);
        }
        valore = valore * 10 + (testo[i] - '0');
        if (valore > 2147483648LL) {
            throw erroreNumeroIntero(testo);
        }
    }
    valore = negativo ? -valore : valore;
    if (valore > std::numeric_limits<int>::max()) {
        throw erroreNumeroIntero(testo);
    }
    return static_cast<int>(valore);
}

std::string TestoDaIntero(long long valore) {
    return std::to_string(valore); // integer formatting does not depend on the locale
}

} // namespace bv
