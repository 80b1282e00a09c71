// Rich Text Format bytes of the report: every character written as data, the
// file's frame, and the save that leaves an old file whole when it fails.
#include "esporta/relazione_rtf.h"

#include <gtest/gtest.h>

#include "../document/cartella_prova.h"
#include "common/errori.h"

namespace bv {
namespace {

const std::string Intestazione = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{"
                                 "\\f0\\fmodern\\fcharset0 Lucida Console;}}\\f0\\fs24 ";

struct CasoCarattere {
    std::string testo; // UTF-8
    std::string rtf;
};

class Caratteri : public ::testing::TestWithParam<CasoCarattere> {};

TEST_P(Caratteri, ScrittiComeDati) {
    EXPECT_EQ(RtfRelazione({GetParam().testo}), Intestazione + GetParam().rtf + "}");
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Caratteri,
    ::testing::Values(CasoCarattere{"Studio {A}\\B", "Studio \\{A\\}\\\\B"},
                      CasoCarattere{"{\\field{\\*\\fldinst x}}",
                                    "\\{\\\\field\\{\\\\*\\\\fldinst x\\}\\}"},
                      // The blank after \tab ends the word; a typed blank follows it.
                      CasoCarattere{"Nodo\tSerb.\t 1", "Nodo\\tab Serb.\\tab  1"},
                      CasoCarattere{"velocità è ù", "velocit\\'e0 \\'e8 \\'f9"},
                      CasoCarattere{"l\u2019equazione € m³", "l\\'92equazione \\'80 m\\'b3"},
                      CasoCarattere{"\x01\x7f", "\\'01\\'7f"},
                      CasoCarattere{"Ω한", "\\u937?\\u-10916?"},
                      CasoCarattere{"\U0001F600", "\\u-10179?\\u-8704?"},
                      CasoCarattere{"a\xff"
                                    "b",
                                    "a\\u-3?b"})); // a malformed byte is U+FFFD

TEST(RtfRelazione, ParagrafiSeparatiDaPar) {
    EXPECT_EQ(RtfRelazione({"", "RELAZIONE TECNICA", ""}),
              Intestazione + "\\par\r\nRELAZIONE TECNICA\\par\r\n}");
    EXPECT_EQ(RtfRelazione({}), Intestazione + "}");
}

TEST(RtfRelazione, SalvataggioSostituisceSoloAFileCompleto) {
    prova::CartellaProva cartella;
    const auto file = cartella.file("Risultati.doc");
    prova::scriviByte(file, "vecchio");
    scriviRelazioneRtf(file, {"uno", "due"});
    EXPECT_EQ(prova::leggiByte(file), RtfRelazione({"uno", "due"}));
    EXPECT_EQ(cartella.contenuto(), std::vector<std::string>{"Risultati.doc"});

    EXPECT_THROW(scriviRelazioneRtf(cartella.file("manca") / "Risultati.doc", {"uno"}), Errore);
}

} // namespace
} // namespace bv
