// The pipe catalogue: the shipped file, and line-named errors for bad rows.
#include "dimensiona/catalogo.h"

#include "common/errori.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace bv {
namespace {

// Feeds catalogue texts and the shipped CSV to LeggiCatalogo and LeggiFileCatalogo, and checks the
// tubes returned or the Errore thrown. This heading goes before the rows written here, so a row
// under test is the only thing that can make its catalogue invalid. MaterialiCatalogo and
// SerieCatalogo divide the shipped file by material. Its path is joined at compile time, so the
// folder macro must expand to a string literal.
constexpr const char* Intestazione = "materiale;esponente;DN;diametro interno mm;K;costo euro/m\n";

TEST(Catalogo, IlCatalogoDistribuitoHaLeTreSerieInOrdineDiDiametro) {
    const Catalogo catalogo = LeggiFileCatalogo(BRENNVALE_ESEMPI "/catalogo_tubi.csv");
    const std::vector<std::string> materiali = MaterialiCatalogo(catalogo);
    ASSERT_EQ(materiali.size(), 3U);
    for (const std::string& materiale : materiali) {
        const Catalogo serie = SerieCatalogo(catalogo, materiale);
        ASSERT_GE(serie.size(), 10U) << materiale;
        // Starts at 1 to compare each tube with the one before. Both comparisons are strict, so a
        // repeated diameter or cost fails as well as a wrong order.
        for (std::size_t i = 1; i < serie.size(); ++i) {
            EXPECT_GT(serie[i].diametro, serie[i - 1].diametro) << materiale << " " << serie[i].DN;
            EXPECT_GT(serie[i].costo, serie[i - 1].costo) << materiale << " " << serie[i].DN;
            EXPECT_EQ(serie[i].esponente, serie[0].esponente);
        }
    }
    // PE100 PN16 110: outside 110 mm, wall 10 mm.
    const Catalogo pe = SerieCatalogo(catalogo, "PE100 PN16");
    const auto pe110 = std::find_if(pe.begin(), pe.end(), [](const auto& t) { return t.DN == "110"; });
    // Fatal, because the next line dereferences the iterator and end() points to no tube.
    ASSERT_NE(pe110, pe.end());
    // The wall counts twice: 110 - 2 * 10 = 90.
    EXPECT_DOUBLE_EQ(pe110->diametro, 90.0);
}

TEST(Catalogo, LeggeDecimaliConLaVirgolaSaltaCommentiERigheVuote) {
    // The byte order mark must be dropped, or the first line would not begin with "#". The text
    // also mixes both line endings, an empty line, and blanks around the fields.
    const Catalogo catalogo = LeggiCatalogo("\xEF\xBB\xBF# listino 2026\r\n" + std::string(Intestazione) +
                                            "\n  PE ; 1,78 ; 110 ; 90,0 ; 125 ; 42,5 \r\n"
                                            "# fine\n"
                                            "acciaio;1,82;100;107,1;85;0\n");
    // Fatal, since the checks below index both tubes.
    ASSERT_EQ(catalogo.size(), 2U);
    EXPECT_EQ(catalogo[0].materiale, "PE");
    // The exponent stays text, comma included, whereas diameter, K and cost become numbers.
    EXPECT_EQ(catalogo[0].esponente, "1,78");
    EXPECT_EQ(catalogo[0].DN, "110");
    EXPECT_DOUBLE_EQ(catalogo[0].diametro, 90.0);
    EXPECT_DOUBLE_EQ(catalogo[0].K, 125.0);
    EXPECT_DOUBLE_EQ(catalogo[0].costo, 42.5);
    // A cost of zero is accepted; among the bad rows below, -1 is not.
    EXPECT_DOUBLE_EQ(catalogo[1].costo, 0.0);
}

struct RigaSbagliata {
    const char* riga;
    const char* messaggio;
};

class CatalogoSbagliato : public ::testing::TestWithParam<RigaSbagliata> {};

// The bad row is line 3: a comment, the heading, then the row.
TEST_P(CatalogoSbagliato, NominaLaRigaELaColonna) {
    const std::string testo = "# commento\n" + std::string(Intestazione) + GetParam().riga + "\n";
    try {
        LeggiCatalogo(testo);
        // Reached only when the bad row was read without an error; without it such a row would
        // pass unnoticed.
        FAIL() << "letto senza errore: " << GetParam().riga;
    } catch (const Errore& e) {
        EXPECT_STREQ(e.what(), GetParam().messaggio);
    }
}

// Each row breaks one rule. The one separated by commas has no semicolon and counts as a single
// column; an empty K is reported as not a number; a diameter of zero is refused.
INSTANTIATE_TEST_SUITE_P(Catalogo, CatalogoSbagliato, ::testing::Values(
    RigaSbagliata{"PE;1,78;110;90,0;125",
                  "Catalogo dei tubi, riga 3: servono 6 colonne separate da ';' (materiale;esponente;"
                  "DN;diametro interno mm;K;costo euro/m), trovate 5"},
    RigaSbagliata{"PE,1,78,110,90.0,125,42.5",
                  "Catalogo dei tubi, riga 3: servono 6 colonne separate da ';' (materiale;esponente;"
                  "DN;diametro interno mm;K;costo euro/m), trovate 1"},
    RigaSbagliata{"PE;1,75;110;90,0;125;42,5",
                  "Catalogo dei tubi, riga 3: l'esponente '1,75' non è uno dei tre del programma "
                  "(2,00 ghisa, 1,82 acciaio, 1,78 cemento)"},
    RigaSbagliata{"PE;1,78;110;90.0;125;42,5",
                  "Catalogo dei tubi, riga 3: il diametro interno '90.0' non è un numero (virgola "
                  "decimale, senza separatore delle migliaia)"},
    RigaSbagliata{"PE;1,78;110;90;;42,5",
                  "Catalogo dei tubi, riga 3: il K di Strickler '' non è un numero (virgola "
                  "decimale, senza separatore delle migliaia)"},
    RigaSbagliata{"PE;1,78;110;0;125;42,5",
                  "Catalogo dei tubi, riga 3: il diametro interno deve essere maggiore di zero"},
    RigaSbagliata{"PE;1,78;110;90;125;-1",
                  "Catalogo dei tubi, riga 3: il costo non può essere negativo"}));

TEST(Catalogo, SenzaTubiOFileMancanteEUnErrore) {
    // A heading with no tube under it is an error, not an empty catalogue.
    EXPECT_THROW(LeggiCatalogo(std::string("# solo commenti\n") + Intestazione), Errore);
    EXPECT_THROW(LeggiCatalogo(""), Errore);
    try {
        LeggiFileCatalogo("/nessuna/cartella/listino.csv");
        FAIL();
    } catch (const Errore& e) {
        EXPECT_STREQ(e.what(), "Il catalogo dei tubi '/nessuna/cartella/listino.csv' non si può leggere");
    }
    EXPECT_THROW(LeggiFileCatalogo(BRENNVALE_ESEMPI), Errore); // a folder
    // An unknown material must throw instead of giving an empty series.
    EXPECT_THROW(SerieCatalogo(LeggiFileCatalogo(BRENNVALE_ESEMPI "/catalogo_tubi.csv"), "rame"), Errore);
}

} // namespace
} // namespace bv
