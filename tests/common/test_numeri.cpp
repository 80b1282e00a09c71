// Number texts: exact decimal parsing, two-step rounding, fixed-point range,
// and the error texts shown to the user.
#include "common/errori.h"
#include "common/numeri.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace bv {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// ---------------------------------------------------------------- ValoreDaTesto

struct CasoLettura {
    const char* testo;
    // Counted in ten-thousandths, so "0,5" is 5000 and the comparison is between integers, with no
    // floating-point tolerance.
    std::optional<std::int64_t> decimiMillesimi; // nullopt: conversion error
};

class LetturaDecimale : public ::testing::TestWithParam<CasoLettura> {};

// The rows fix rounding to the nearest ten-thousandth with ties to even: "0,00025" is 2.5 and
// gives 2, while "0,000250001" is just past the tie and gives 3. A refused text must come back in
// the message exactly as typed, its blanks included.
TEST_P(LetturaDecimale, ArrotondaAlDecimillesimoOppureRifiuta) {
    const auto& caso = GetParam();
    // This asks whether a count is present, not whether it is nonzero: "0,00004" expects 0 and
    // still takes the equality branch.
    if (caso.decimiMillesimi) {
        EXPECT_EQ(DecimiMillesimiDaTesto(caso.testo), *caso.decimiMillesimi) << caso.testo;
    } else {
        EXPECT_THAT([&] { DecimiMillesimiDaTesto(caso.testo); },
                    ThrowsMessage<ErroreConversione>(StrEq(
                        "'" + std::string(caso.testo) + "' is not a valid floating point value")));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaDecimale,
    ::testing::Values(
        CasoLettura{"2", 20000},             CasoLettura{"0,5", 5000},
        CasoLettura{"1234,56789", 12345679}, CasoLettura{"0,00004", 0},
        CasoLettura{"0,00005", 0},           CasoLettura{"0,00015", 2},      // ties to even
        CasoLettura{"0,000150001", 2},       CasoLettura{"0,00025", 2},
        CasoLettura{"0,000250001", 3},       CasoLettura{"-0,00015", -2},
        CasoLettura{"  3,0 ", 30000},        CasoLettura{"\t+7", 70000},
        CasoLettura{",5", 5000},             CasoLettura{"5,", 50000},
        CasoLettura{"1E3", 10000000},        CasoLettura{"2,5e-2", 250},
        CasoLettura{"1e-9999999999", 0},     CasoLettura{"0e99999", 0},
        CasoLettura{"000,10", 1000},         CasoLettura{"-0", 0},
        CasoLettura{"922337203685477,5807", std::numeric_limits<std::int64_t>::max()},
        CasoLettura{"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()},
        CasoLettura{"922337203685477,5808", std::nullopt},
        CasoLettura{"1e15", std::nullopt},   CasoLettura{"1e99999999999", std::nullopt},
        CasoLettura{"", std::nullopt},       CasoLettura{"   ", std::nullopt},
        CasoLettura{"1.5", std::nullopt},    CasoLettura{"1 000", std::nullopt},
        CasoLettura{",", std::nullopt},      CasoLettura{"-", std::nullopt},
        CasoLettura{"1e", std::nullopt},     CasoLettura{"1e+", std::nullopt},
        CasoLettura{"abc", std::nullopt},    CasoLettura{"1,2,3", std::nullopt},
        CasoLettura{"0x10", std::nullopt},   CasoLettura{"inf", std::nullopt},
        CasoLettura{"---NODO---", std::nullopt}));
// clang-format on

// The short way for the plain texts of a network file ("-1234,5678") reads
// what the general reader reads: the same text with a blank after it takes
// the general way. Every count of integer digits up to and past 14, every
// count of decimals up to and past 4, both signs, digits at random.
TEST(DecimiMillesimiDaTesto, TestoSempliceComeIlLettoreGenerale) {
    // Turns a refusal into nullopt, so two refusals compare equal and a text refused on one way
    // only makes the test fail.
    const auto letto = [](const std::string& testo) -> std::optional<std::int64_t> {
        try {
            return DecimiMillesimiDaTesto(testo);
        } catch (const ErroreConversione&) {
            return std::nullopt;
        }
    };
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 caso(11);
    // The generator is captured by reference: a copy would restart from the same state and repeat
    // its digits. Leading zeros can occur, and a count of zero gives an empty text.
    const auto cifre = [&caso](std::size_t quante) {
        std::string testo;
        for (std::size_t k = 0; k < quante; ++k) {
            testo += static_cast<char>('0' + caso() % 10);
        }
        return testo;
    };
    for (const char* segno : {"", "-"}) {
        // Zero integer digits matter too: they produce ",5"-like texts and, when no comma follows,
        // the empty text or a lone "-".
        for (std::size_t intere = 0; intere <= 16; ++intere) {
            // -1 leaves the comma out, while 0 writes it with nothing after it, as in "12,". With
            // 2 signs, 17 integer lengths, 8 decimal settings and 20 trials, 5440 texts are
            // compared.
            for (int decimali = -1; decimali <= 6; ++decimali) {
                for (int prova = 0; prova < 20; ++prova) {
                    std::string testo = segno + cifre(intere);
                    if (decimali >= 0) {
                        testo += "," + cifre(static_cast<std::size_t>(decimali));
                    }
                    ASSERT_EQ(letto(testo), letto(testo + " ")) << testo;
                }
            }
        }
    }
}

// Compared with EXPECT_EQ, so the result must be the very double of the literal. "100,00004" is
// 1000000.4 ten-thousandths, which rounds to 1000000 and therefore gives exactly 100.
TEST(ValoreDaTesto, DaIlDoubleDelConteggio) {
    EXPECT_EQ(ValoreDaTesto("0,001"), 0.001);
    EXPECT_EQ(ValoreDaTesto("100,00004"), 100.0);
    EXPECT_EQ(ValoreDaTesto("-3,456"), -3.456);
}

// ---------------------------------------------------------------- TestoDaValore

struct CasoScrittura {
    double valore;
    const char* testo;
};

class ScritturaValore : public ::testing::TestWithParam<CasoScrittura> {};

// At most four decimals, without trailing zeros. An exact binary tie goes to even: 0.03125 is
// 312.5 ten-thousandths and gives "0,0312", 0.09375 is 937.5 and gives "0,0938". A negative value
// that rounds to zero loses its sign.
TEST_P(ScritturaValore, QuattroDecimaliAlPiu) {
    EXPECT_EQ(TestoDaValore(GetParam().valore), GetParam().testo) << GetParam().valore;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaValore,
    ::testing::Values(CasoScrittura{2, "2"},             CasoScrittura{0.5, "0,5"},
                      CasoScrittura{1234.56789, "1234,5679"}, CasoScrittura{0.00004, "0"},
                      CasoScrittura{-0.00004, "0"},     CasoScrittura{-0.0, "0"},
                      CasoScrittura{-1, "-1"},           CasoScrittura{0.1, "0,1"},
                      CasoScrittura{-2.5, "-2,5"},       CasoScrittura{27378.85, "27378,85"},
                      CasoScrittura{0.03125, "0,0312"},  CasoScrittura{0.09375, "0,0938"}, // exact ties
                      CasoScrittura{0.00025, "0,0003"},  CasoScrittura{0.00035, "0,0003"}, // binary just above / below
                      CasoScrittura{1e14, "100000000000000"}));
// clang-format on

TEST(TestoDaValore, FuoriDalCampoEOperazioneNonValida) {
    // 1e15 would be 1e19 ten-thousandths, past the 64-bit limit of about 9.22e18, whereas the 1e14
    // of the table above still fits. Infinity and NaN must fail with the same message.
    for (double v : {1e15, -1e15, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_THAT([&] { TestoDaValore(v); },
                    ThrowsMessage<ErroreAritmetico>(StrEq("Invalid floating point operation")))
            << v;
    }
}

// The listing's writer appends the same text as TestoDaValore, or fails the
// same way. Checked on dyadic values whose ten-thousandths fall exactly on a
// rounding tie, the doubles one step either side of each, every fraction of
// ten-thousandths after one integer digit, and after two or three (up to and
// past a hundred), values of every
// magnitude up to and past the fixed-point range, and the special values.
TEST(AggiungiTestoDaValore, ComeTestoDaValore) {
    // Turns an ErroreAritmetico into text, so that a failure can be compared like a result: both
    // writers must fail together and with the same message. An exception of another type is not
    // caught and fails the test.
    const auto risultato = [](auto&& scrivi) -> std::string {
        try {
            return scrivi();
        } catch (const ErroreAritmetico& e) {
            return std::string("errore: ") + e.what();
        }
    };
    const auto confronta = [&](double v) {
        const std::string atteso = risultato([v] { return TestoDaValore(v); });
        const std::string scritto = risultato([v] {
            // Starts from a text that is not empty, because the function must append to what is
            // there; substr then drops the "x" before the comparison.
            std::string testo = "x";
            AggiungiTestoDaValore(testo, v);
            return testo.substr(1);
        });
        // A fatal assertion returns void and cannot stand in a lambda that returns bool. The
        // failure is recorded here and the false lets the caller's ASSERT_TRUE stop the loops.
        // hexfloat shows every bit of the value.
        if (scritto != atteso) {
            ADD_FAILURE() << "valore " << std::hexfloat << v << ": " << scritto << " invece di "
                          << atteso;
            return false;
        }
        return true;
    };
    // The neighbours one step away catch a writer that takes an almost-tie for a tie. The negated
    // value is tried without its own neighbours.
    const auto conVicini = [&](double v) {
        return confronta(v) && confronta(std::nextafter(v, -INFINITY)) &&
               confronta(std::nextafter(v, INFINITY)) && confronta(-v);
    };
    // m / 2^j: with j <= 5 and m odd the count of ten-thousandths is a tie.
    for (long long m = 1; m < 40000; m += 2) {
        // At j = 5 the fraction of a ten-thousandth is exactly a half: 1/32 is 312.5. Up to j = 4
        // the count is whole, and from j = 6 on the remainder is finer, as the 156.25 of 1/64.
        // ldexp only changes the exponent, so these values carry no rounding of their own.
        for (int j = 1; j <= 12; ++j) {
            ASSERT_TRUE(conVicini(std::ldexp(static_cast<double>(m), -j)));
        }
    }
    for (long long conteggio = 0; conteggio < 100000; ++conteggio) {
        // Covers 0 to 9.9999 in steps of one ten-thousandth.
        ASSERT_TRUE(conVicini(static_cast<double>(conteggio) / 10000));
        // The offset moves the same steps to 99 up to 108.9999, across the change from two to
        // three integer digits.
        ASSERT_TRUE(conVicini(static_cast<double>(conteggio + 990000) / 10000));
    }
    std::uint64_t stato = 88172645463325252ULL; // xorshift: every magnitude, both signs
    for (int i = 0; i < 250000; ++i) {
        // The three shifts turn one nonzero state into another; a state of zero would stay zero
        // for ever, so the seed must not be zero.
        stato ^= stato << 13;
        stato ^= stato >> 7;
        stato ^= stato << 17;
        // The top 53 bits fit a double exactly, and the scaling brings them into the range from 0
        // up to but not including 1.
        const double mantissa = static_cast<double>(stato >> 11) * 0x1p-53;
        // Runs from -50 to 49, so these values stay below 2^49, about 5.6e14. The edge of the
        // fixed-point range is left to the list below.
        const int esponente = static_cast<int>(stato % 100) - 50;
        ASSERT_TRUE(conVicini(std::ldexp(mantissa, esponente)));
    }
    // Near 9.2e14 doubles lie 0.125 apart, so 922337203685477.5807 is stored with a fraction of
    // .625, beyond the largest 64-bit count of ten-thousandths, and its lower neighbour with .5,
    // inside it. conVicini thus tries both sides of the edge.
    for (const double v : {0.0, -0.0, 922337203685477.5807, 922337203685477.58, 9.3e14,
                           std::numeric_limits<double>::infinity(), std::nan(""),
                           std::numeric_limits<double>::denorm_min()}) {
        EXPECT_TRUE(conVicini(v));
    }
}

// ---------------------------------------------------------------- TestoConSchema

struct CasoSchema {
    const char* schema;
    double valore;
    const char* testo;
};

class ScritturaConSchema : public ::testing::TestWithParam<CasoSchema> {};

// The value is rounded to four decimals first and then to those of the schema, ties to even. The
// double 0.35 lies just under 0.35: the first step makes it 0,3500, the second sees a tie and
// gives ",4", where a single rounding would give ",3". Zero, or a value that rounds to it, gives
// an empty text with no sign.
TEST_P(ScritturaConSchema, DueArrotondamentiSenzaZeroIniziale) {
    const auto& c = GetParam();
    EXPECT_EQ(TestoConSchema(c.schema, c.valore), c.testo) << c.schema << " " << c.valore;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaConSchema,
    ::testing::Values(CasoSchema{"#.#", 0.5, ",5"},        CasoSchema{"#.##", 3, "3"},
                      CasoSchema{"#.#", 0.25, ",2"},       CasoSchema{"#.#", 0.35, ",4"},
                      CasoSchema{"#.##", 1.254, "1,25"},   CasoSchema{"#.##", -3.456, "-3,46"},
                      CasoSchema{"#.##", 0.0123, ",01"},   CasoSchema{"#.##", 0, ""},
                      CasoSchema{"#.##", 0.004, ""},       CasoSchema{"#.##", -0.004, ""},
                      CasoSchema{"#.#", 27378.85, "27378,8"}, CasoSchema{"#.####", 0.0060436, ",006"},
                      CasoSchema{"#.###", 0.0150004, ",015"}, CasoSchema{"#.####", 0.00004, ""},
                      CasoSchema{"#.###", 2.00049, "2"},   CasoSchema{"#.#", 10.96, "11"}));
// clang-format on

TEST(TestoConSchema, SchemaSconosciutoRifiutato) {
    EXPECT_THROW(TestoConSchema("0.00", 1.0), std::invalid_argument);
}

// ---------------------------------------------------------------- Potenza

struct CasoPotenza {
    double base;
    double esponente;
    double atteso;
};

class PotenzaValori : public ::testing::TestWithParam<CasoPotenza> {};

TEST_P(PotenzaValori, Risultato) {
    const auto& c = GetParam();
    // EXPECT_DOUBLE_EQ allows four units in the last place. The rows also fix the special cases:
    // exponent 0 gives 1 even for base 0, a negative base is accepted with a whole exponent, and 0
    // raised to -0.5 gives 0.
    EXPECT_DOUBLE_EQ(Potenza(c.base, c.esponente), c.atteso) << c.base << "^" << c.esponente;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, PotenzaValori,
    ::testing::Values(CasoPotenza{5, 0, 1},      CasoPotenza{0, 0, 1},    CasoPotenza{-2, 0, 1},
                      CasoPotenza{2, 10, 1024},  CasoPotenza{-2, 3, -8},  CasoPotenza{2, -2, 0.25},
                      CasoPotenza{-2, -1, -0.5}, CasoPotenza{0, 0.5, 0},  CasoPotenza{0, -0.5, 0},
                      CasoPotenza{4, 0.5, 2},    CasoPotenza{0.025, 2.0 / 3.0, 0.085498797333834853}));
// clang-format on

// The square-root path of x^(±1/2) keeps the bits of the general extended
// formula, for results near a rounding midpoint and outside its range too,
// from a double and from an extended base alike.
TEST(Potenza, AllaPiuEMenoUnMezzoComeLaFormulaEstesa) {
    std::mt19937_64 caso(5);
    // Drawn on the logarithm, so each order of magnitude gets an equal share: x runs from about
    // 2.7e-33 to 3.7e32. A uniform draw on x itself would almost never give a small one.
    std::uniform_real_distribution<double> logaritmo(-75.0, 75.0);
    for (const double e : {-0.5, 0.5}) {
        for (int i = 0; i < 150000; ++i) {
            const double x = std::exp(logaritmo(caso));
            // Exact equality, unlike the table above: a difference in the last bit is already a
            // failure.
            ASSERT_EQ(Potenza(x, e), static_cast<double>(PotenzaEstesa(x, e))) << x << "^" << e;
            // The reciprocal is taken in long double so that, where that type is wider than
            // double, the base has bits no double could hold. PotenzaInDouble receives it without
            // a rounding beforehand.
            const long double esteso = 1.0L / static_cast<long double>(x);
            ASSERT_EQ(PotenzaInDouble(esteso, e), static_cast<double>(PotenzaEstesa(esteso, e)))
                << "1/" << x << "^" << e;
        }
    }
}

TEST(Potenza, ErroriDellaBaseNegativaEDelloZeroAllaMenoUno) {
    // A negative base with a fractional exponent has no real result. It shares the exception type
    // with the division by zero below, so only the message tells them apart.
    EXPECT_THAT([] { Potenza(-2, 0.5); },
                ThrowsMessage<ErroreAritmetico>(StrEq("Invalid floating point operation")));
    EXPECT_THAT([] { Potenza(0, -1); },
                ThrowsMessage<ErroreAritmetico>(StrEq("Floating point division by zero")));
}

// ---------------------------------------------------------------- integers

struct CasoIntero {
    const char* testo;
    std::optional<int> valore;
};

class LetturaIntera : public ::testing::TestWithParam<CasoIntero> {};

// Stricter than the decimal reader: " 1" is refused, while a sign and leading zeros are accepted,
// so "03" is 3. The limits are tried one apart: 2147483647 is read and 2147483648 refused. The
// message doubles the quotes around the text.
TEST_P(LetturaIntera, SoloCifreDecimali) {
    const auto& c = GetParam();
    if (c.valore) {
        EXPECT_EQ(InteroDaTesto(c.testo), *c.valore);
    } else {
        EXPECT_THAT([&] { InteroDaTesto(c.testo); },
                    ThrowsMessage<ErroreConversione>(
                        StrEq("''" + std::string(c.testo) + "'' is not a valid integer value")));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaIntera,
    ::testing::Values(CasoIntero{"0", 0},          CasoIntero{"12", 12},   CasoIntero{"-7", -7},
                      CasoIntero{"+3", 3},         CasoIntero{"03", 3},
                      CasoIntero{"2147483647", 2147483647},
                      CasoIntero{"-2147483648", std::numeric_limits<int>::min()},
                      CasoIntero{"2147483648", std::nullopt}, CasoIntero{"99999999999999", std::nullopt},
                      CasoIntero{"", std::nullopt},  CasoIntero{" 1", std::nullopt},
                      CasoIntero{"1,0", std::nullopt}, CasoIntero{"1e2", std::nullopt},
                      CasoIntero{"-", std::nullopt}, CasoIntero{"si", std::nullopt}));
// clang-format on

TEST(TestoDaIntero, DecimaleSempliceConSegno) {
    // Zero is written as a digit, unlike TestoConSchema, which gives an empty text for it.
    EXPECT_EQ(TestoDaIntero(0), "0");
    EXPECT_EQ(TestoDaIntero(-42), "-42");
    // Seven digits show that no thousands separator is put in.
    EXPECT_EQ(TestoDaIntero(1234567), "1234567");
}

} // namespace
} // namespace bv
