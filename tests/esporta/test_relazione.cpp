// The report text: the worked example against its golden paragraphs, the pump
// and node tables, the verification lists read with the limits of the moment,
// the name and designer taken from the last markers, and the errors that stop it.
#include "esporta/relazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "../solver/rete_prova.h"
#include "common/errori.h"
#include "relazione_prova.h"

namespace bv {
namespace {

using Paragrafi = std::vector<std::string>;

// Reads the file in binary mode, so line ends and accented bytes reach leggiParagrafi exactly as
// stored. A file that cannot be opened raises nothing here and yields an empty string, so a caller
// has to check what it gets.
std::string leggiTesto(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

// The `quanti` paragraphs from the first one that begins with `inizio`.
Paragrafi da(const Paragrafi& paragrafi, std::string_view inizio, std::size_t quanti) {
    const auto primo = std::find_if(paragrafi.begin(), paragrafi.end(),
                                    [&](const std::string& p) { return p.starts_with(inizio); });
    // EXPECT rather than ASSERT, because ASSERT macros only compile in functions returning void.
    // When nothing matches, the count below becomes 0 and the empty list makes the caller's
    // comparison fail too.
    EXPECT_NE(primo, paragrafi.end()) << inizio;
    // Near the end of the report fewer than `quanti` paragraphs may remain; the result is then
    // shorter instead of running past the end.
    const auto fine = std::min(static_cast<std::size_t>(paragrafi.end() - primo), quanti);
    return Paragrafi(primo, primo + static_cast<std::ptrdiff_t>(fine));
}

// Line +11 of the n-th node record (1-based): the pump the node works at.
void impostaPompa(std::vector<std::string>& righe, int nodo, const std::string& pompa) {
    int visti = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // The && matters: visti grows only on marker lines, so it counts node records and not
        // lines.
        if (righe[i] == "---NODO---" && ++visti == nodo) {
            // The index is not checked, so the record must have at least eleven lines after its
            // marker.
            righe[i + 11] = pompa;
            return;
        }
    }
    // FAIL leaves only this helper; the calling test goes on with unchanged lines.
    FAIL() << "no node " << nodo;
}

TEST(Relazione, EsempioParolaPerParola) {
    const Paragrafi attesi =
        prova::leggiParagrafi(leggiTesto(BRENNVALE_DATI_TEST "/prova_relazione.txt"));
    // Checking the count first stops a missing or truncated golden file with a short message,
    // before the comparison of whole lists.
    ASSERT_EQ(attesi.size(), 112u);
    EXPECT_EQ(prova::relazioneDi(prova::reteEsempio().righe()), attesi);
}

// Nodes are numbered in the order they are added, so the reservoir is 3 and the first pipe runs
// from it to node 1. The expected rows fix the number format of the pump table: a zero is left
// blank, 0,015 loses its leading zero and 25,25 becomes 25,2. The node table instead keeps 0,005
// in full.
TEST(Relazione, PompeENodoAllaPompa) {
    prova::Rete rete;
    rete.intestazione("Prova", "Rossi", "1")
        .pompa({"0", "5", "10", "15", "20", "25,25"},
               {"0,015", "0,012", "0,01", "0,008", "0,005", "0"})
        .nodo("0,01")
        .nodo("0,005")
        .serbatoio("50")
        .arco("3", "1", "100")
        .arco("1", "2", "200");
    // Has to follow the building of the nodes, since it looks for the second node record, and
    // precede the report.
    impostaPompa(rete.righe(), 2, "1");
    const Paragrafi paragrafi = prova::relazioneDi(rete.righe());
    // One empty paragraph after the settings, three after the last pump row.
    EXPECT_EQ(da(paragrafi, "precisione ", 15),
              (Paragrafi{"precisione 0,001\titerazioni massime : 100", "", "2.1 DATI POMPE", "",
                         "Pompa\tPrev\tQp", "", "1  :\t\t,015", "1  :\t5\t,012", "1  :\t10\t,01",
                         "1  :\t15\t,008", "1  :\t20\t,005", "1  :\t25,2\t", "", "", ""}));
    EXPECT_EQ(da(paragrafi, "2  :\tno", 2),
              (Paragrafi{"2  :\tno\tno\t0,005\t1", "3  :\tsi\t50\t0\tno"}));
}

// With a count of -1 both the 2.1 title and the table header disappear, leaving four empty
// paragraphs between the settings and title 2.2.
TEST(Relazione, ConteggioPompeNegativoComeNessunaPompa) {
    prova::Rete rete;
    rete.intestazione("Prova", "Rossi", "-1").nodo("0,01").nodo("0,005").serbatoio("50");
    rete.arco("3", "1", "100").arco("1", "2", "200");
    EXPECT_EQ(
        da(prova::relazioneDi(rete.righe()), "precisione ", 6),
        (Paragrafi{"precisione 0,001\titerazioni massime : 100", "", "", "", "", "2.2 DATI NODI"}));
}

// Limits typed after the calculation: the report checks against them and
// copies them as typed. Pipe velocities 1,9098 and 0,6366; heads 43,8404,
// 42,4715 and the reservoir's 50.
struct CasoVerifiche {
    ImpostazioniCalcolo limiti;
    Paragrafi attesi;
};

class Verifiche : public ::testing::TestWithParam<CasoVerifiche> {};

TEST_P(Verifiche, ElenchiConILimitiDelMomento) {
    const Paragrafi paragrafi =
        prova::relazioneDi(prova::reteEsempio().righe(), {}, GetParam().limiti);
    // Eleven paragraphs cover the four checks: a heading and a list for each, with an empty
    // paragraph between one check and the next.
    EXPECT_EQ(da(paragrafi, "Tubazioni con velocità troppo elevate", 11), GetParam().attesi);
}

// Arguments go minimum then maximum, velocity before head, while the report prints the maximum
// check first. Settings not named here keep their defaults.
ImpostazioniCalcolo limiti(std::string vmin, std::string vmax, std::string hmin, std::string hmax) {
    ImpostazioniCalcolo imp;
    imp.VminTXT = std::move(vmin);
    imp.VmaxTXT = std::move(vmax);
    imp.HminTXT = std::move(hmin);
    imp.HmaxTXT = std::move(hmax);
    return imp;
}

// In the first case 1,9098 exceeds 1,5 and lists pipe 1, 0,6366 is under 1 and lists pipe 2, and
// 42,4715 is under 43 and lists node 2. No head counts as too high, although the reservoir's 50 is
// above 45. Empty lists read "nessuna" for pipes and "nessuno" for nodes.
INSTANTIATE_TEST_SUITE_P(
    Casi, Verifiche,
    ::testing::Values(
        CasoVerifiche{limiti("1", "1,5", "43", "45"),
                      {"Tubazioni con velocità troppo elevate > 1,5 m/sec :", " -- 1", "",
                       "Tubazioni con velocità troppo basse  < 1 m/sec :", " -- 2", "",
                       "Nodi con Carchi troppo alti > 45 m :", "-- nessuno", "",
                       "Nodi con Carchi troppo bassi < 43 m :", " -- 2"}},
        // Every element fails but the reservoir, which never does.
        CasoVerifiche{limiti("2", "0,5", "60", "0"),
                      {"Tubazioni con velocità troppo elevate > 0,5 m/sec :", " -- 1 -- 2", "",
                       "Tubazioni con velocità troppo basse  < 2 m/sec :", " -- 1 -- 2", "",
                       "Nodi con Carchi troppo alti > 0 m :", " -- 1 -- 2", "",
                       "Nodi con Carchi troppo bassi < 60 m :", " -- 1 -- 2"}},
        // The text is copied as typed, though it compares as 3.
        CasoVerifiche{limiti("0,6", "3,0", "20", "40"),
                      {"Tubazioni con velocità troppo elevate > 3,0 m/sec :", "-- nessuna", "",
                       "Tubazioni con velocità troppo basse  < 0,6 m/sec :", "-- nessuna", "",
                       "Nodi con Carchi troppo alti > 40 m :", " -- 1 -- 2", "",
                       "Nodi con Carchi troppo bassi < 20 m :", "-- nessuno"}}));

struct CasoIntestazione {
    std::function<void(std::vector<std::string>&)> modifica;
    std::string introduzione;
};

class NomeEProgettista : public ::testing::TestWithParam<CasoIntestazione> {};

TEST_P(NomeEProgettista, DalleUltimeRigheMarcatore) {
    std::vector<std::string> righe = prova::reteEsempio().righe();
    GetParam().modifica(righe);
    const Paragrafi paragrafi = prova::relazioneDi(righe);
    // Guards the index 5 used next; a shorter report would otherwise be read out of bounds.
    ASSERT_GT(paragrafi.size(), 5u);
    // Only the text before " mediante" is compared. If that word is absent, find returns npos and
    // substr keeps the whole paragraph, so the test fails without throwing.
    EXPECT_EQ(paragrafi[5].substr(0, paragrafi[5].find(" mediante")), GetParam().introduzione);
}

// The last marker wins even when nothing follows it: in the third case the designer comes out
// empty and does not fall back to the earlier Rossi. An empty name likewise leaves its spaces in
// the sentence, hence "maglie , viene".
INSTANTIATE_TEST_SUITE_P(
    Casi, NomeEProgettista,
    ::testing::Values(
        CasoIntestazione{[](auto& righe) { righe[5].clear(); },
                         "La verifica della rete di distribuzione a maglie , viene eseguita con "
                         "dell\"Analisi Lineare "
                         "da Rossi"},
        CasoIntestazione{
            [](auto& righe) {
                // Appending leaves the original markers in place, so each occurs twice and the
                // later pair must prevail.
                righe.insert(righe.end(),
                             {"------RETE-----", "Seconda", "--PROGETTISTA--", "Bianchi"});
            },
            "La verifica della rete di distribuzione a maglie Seconda, viene eseguita con "
            "dell\"Analisi Lineare da Bianchi"},
        // A marker on the last line has no name after it.
        CasoIntestazione{
            [](auto& righe) { righe.push_back("--PROGETTISTA--"); },
            "La verifica della rete di distribuzione a maglie Prova, viene eseguita con "
            "dell\"Analisi Lineare da "}));

TEST(Relazione, ErroriDiConversioneFermanoLaRelazione) {
    std::vector<std::string> righe = prova::reteEsempio().righe();
    StatoCalcolo stato;
    const EsitoCalcolo esito = EseguiCalcolo(righe, {}, stato, 1, {});
    // The report needs the state of a finished calculation. It runs with default settings, so the
    // bad limit set below can only be met by the report.
    ASSERT_TRUE(esito.completato);

    ImpostazioniCalcolo limiteErrato;
    limiteErrato.HminTXT = "venti";
    try {
        ParagrafiRelazione(
            {.righe = righe, .stato = stato, .impostazioni = limiteErrato, .iterazioniTXT = "iterazioni 14"});
        FAIL() << "no error for the limit";
    } catch (const ErroreConversione& e) {
        EXPECT_STREQ(e.what(), "'venti' is not a valid floating point value");
    }

    // The pump count is the second line after its marker. It is spoiled only after the
    // calculation, so stato still holds valid results and the report itself has to convert the
    // text.
    const auto conteggio = std::find(righe.begin(), righe.end(), "***DATIPOMPE***") + 2;
    *conteggio = "1x";
    try {
        // Default limits this time, leaving the count as the one text that cannot be converted.
        // "1x" must be refused whole, not read as 1.
        ParagrafiRelazione({.righe = righe, .stato = stato, .impostazioni = {}, .iterazioniTXT = "iterazioni 14"});
        FAIL() << "no error for the pump count";
    } catch (const ErroreConversione& e) {
        EXPECT_STREQ(e.what(), "''1x'' is not a valid integer value");
    }
}

} // namespace
} // namespace bv
