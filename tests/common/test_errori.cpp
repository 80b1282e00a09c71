// Values quoted in error messages: an ordinary value exactly as typed; a
// hostile one (a NUL, terminal escapes, a huge line) cut and made visible.
#include "common/errori.h"

#include <gtest/gtest.h>

#include <string>

namespace bv {
namespace {

// Puts each value through erroreNumeroDecimale and erroreNumeroIntero and compares the whole
// message with the expected quotation. One row serves both messages, which differ in their quotes
// and wording but must cite the value alike. The rows cover control characters, bytes that are not
// UTF-8 and the cut after eighty characters.
struct CasoCitazione {
    const char* nome;
    // A std::string, since the NulNelMezzo row must carry a NUL: built with length 3, it keeps the
    // "2" that a C string would lose.
    std::string valore;
    std::string citato;
};

class Citazione : public ::testing::TestWithParam<CasoCitazione> {};

TEST_P(Citazione, NelMessaggioDiConversione) {
    const CasoCitazione& c = GetParam();
    EXPECT_EQ(std::string(erroreNumeroDecimale(c.valore).what()),
              "'" + c.citato + "' is not a valid floating point value");
    EXPECT_EQ(std::string(erroreNumeroIntero(c.valore).what()),
              "''" + c.citato + "'' is not a valid integer value");
}

// Repeats a whole string because "à" takes two bytes in UTF-8: 81 of them are 162 bytes, and the
// Accentati row shows that the cut counts characters.
std::string ripeti(const std::string& pezzo, std::size_t volte) {
    std::string testo;
    for (std::size_t i = 0; i < volte; ++i) {
        testo += pezzo;
    }
    return testo;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Errori, Citazione, ::testing::Values(
    CasoCitazione{"Normale",          "12,5 m³/s città",                "12,5 m³/s città"},
    CasoCitazione{"Vuoto",            "",                               ""},
    CasoCitazione{"NulNelMezzo",      std::string("1\0" "2", 3),        "1␀2"},
    CasoCitazione{"TitoloTerminale",  "\x1B]0;preso\x07\x1B[2J",        "␛]0;preso␇␛[2J"},
    CasoCitazione{"TabEACapo",        "a\tb\r\n",                       "a␉b␍␊"},
    CasoCitazione{"Canc",             "a\x7F",                          "a␡"},
    CasoCitazione{"ControlloC1",      "a\xC2\x9B" "31m",                "a<9B>31m"},
    CasoCitazione{"ByteNonUtf8",      "a\xFF\xC3",                      "a<FF><C3>"},
    CasoCitazione{"OttantaCaratteri", std::string(80, '7'),             std::string(80, '7')},
    CasoCitazione{"Ottantuno",        std::string(81, '7'),             std::string(80, '7') + "…"},
    CasoCitazione{"Accentati",        ripeti("à", 81),                  ripeti("à", 80) + "…"},
    CasoCitazione{"VentiMegabyte",    std::string(20u << 20, '9'),      std::string(80, '9') + "…"}),
    [](const auto& caso) { return caso.param.nome; });
// clang-format on

} // namespace
} // namespace bv
