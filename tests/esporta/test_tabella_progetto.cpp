// The table of a design of diameters: costs grouped by thousands for reading
// on screen and in the terminal, plain numbers with a decimal comma in the
// CSV, numbers in the JSON.
#include "esporta/tabella_progetto.h"

#include "../document/cartella_prova.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace bv {
namespace {

// One pipe of 100 m changed from PE 90 to PE 110, whose cost per metre gives
// the pipe's cost; the totals as given.
EsitoProgetto esitoCon(double costoMetro, double costoPrima, double costoDopo) {
    EsitoProgetto esito;
    esito.fattibile = true;
    TuboProgettato tubo;
    // The index counts from zero: 6 here is printed as pipe 7 in the table rows below.
    tubo.tubazione = 6;
    tubo.lunghezza = 100.0;
    tubo.prima = TuboCommerciale{"PE", "1,78", "90", 73.6, 125, 30.0};
    tubo.diametroPrima = "73,6";
    tubo.esponentePrima = "1,78";
    tubo.dopo = TuboCommerciale{"PE", "1,78", "110", 90.0, 125, costoMetro};
    tubo.velocitaPrima = 1.234;
    tubo.velocitaDopo = 0.876;
    esito.tubi.push_back(tubo);
    // The totals are stored as passed, not summed from the pipe, so a caller wanting them to agree
    // must pass 100 times the cost per metre.
    esito.costoPrima = costoPrima;
    esito.costoDopo = costoDopo;
    return esito;
}

// A cost per metre with the pipe cost expected from it over 100 m, once grouped by thousands and
// once plain.
struct CasoCosto {
    double valore;
    const char* lettura;
    const char* foglio;
};

TEST(TabellaProgetto, CostiConIMigliaiaALettoENumeriSempliciNelFoglio) {
    const LimitiProgetto limiti;
    // 9.999999 gives 999.9999, which rounds up to 1000,00 and so gains a thousands point only
    // after rounding; 1234567.8 needs two points and a padded decimal.
    for (const CasoCosto& c : {CasoCosto{4365.5095, "436.550,95", "436550,95"},
                               CasoCosto{9.999999, "1.000,00", "1000,00"},
                               CasoCosto{0.125, "12,50", "12,50"},
                               CasoCosto{12345.678, "1.234.567,80", "1234567,80"},
                               CasoCosto{0.0, "0,00", "0,00"}}) {
        SCOPED_TRACE(c.lettura);
        // With a single pipe the total equals that pipe's cost, so one expected text serves both
        // the table cell and the note.
        const double totale = c.valore * 100.0;
        const EsitoProgetto esito = esitoCon(c.valore, 3000.0, totale);
        for (const Cifre cifre : {Cifre::Lettura, Cifre::Foglio}) {
            const std::string atteso = cifre == Cifre::Lettura ? c.lettura : c.foglio;
            const std::vector<RigaTabella> tabella = TabellaProgetto(esito, cifre);
            // A heading row and one pipe row; the assertion also guards the index below, whose
            // last cell is the cost.
            ASSERT_EQ(tabella.size(), 2u);
            EXPECT_EQ(tabella[1].back(), atteso);
            const std::vector<std::string> note = NoteProgetto(esito, limiti, cifre);
            EXPECT_EQ(note.at(1), cifre == Cifre::Lettura ? "Costo totale prima: 3.000,00 euro"
                                                          : "Costo totale prima: 3000,00 euro");
            EXPECT_EQ(note.at(2), "Costo totale dopo: " + atteso + " euro");
        }
    }
}

TEST(TabellaProgetto, TerminaleALettoCsvSempliceJsonNumeri) {
    const EsitoProgetto esito = esitoCon(4365.5095, 3000.0, 436550.95);
    const std::vector<std::string> testo = TestoProgetto(esito, LimitiProgetto{});
    // Velocities are rounded to two decimals, 1.234 to 1,23 and 0.876 to 0,88, while the whole
    // diameter 90.0 shows no decimals.
    EXPECT_EQ(testo[1], "7\tPE\t90\t73,6\tPE\t110\t90\t1,23\t0,88\t436.550,95");

    prova::CartellaProva cartella;
    const auto file = cartella.percorso() / "tabella.csv";
    ScriviCsvProgetto(file, esito, LimitiProgetto{});
    // Binary mode keeps the carriage returns on every platform, which the search below relies on.
    std::ifstream letto(file, std::ios::binary);
    std::stringstream csv;
    csv << letto.rdbuf();
    // The line ends on both sides pin the whole row, so an extra field or a grouped cost would not
    // match.
    EXPECT_NE(csv.str().find("\r\n7;PE;90;73,6;PE;110;90;1,23;0,88;436550,95\r\n"), std::string::npos)
        << csv.str();
    EXPECT_NE(csv.str().find("Costo totale dopo: 436550,95 euro"), std::string::npos);

    std::ostringstream json;
    ScriviJsonProgetto(json, esito);
    const auto letta = nlohmann::json::parse(json.str());
    // Reading as double throws if the value was written as a string, so this checks the type too.
    EXPECT_DOUBLE_EQ(letta["costo_dopo"].get<double>(), 436550.95);
    // The cost is the product 4365.5095 * 100, so the comparison allows for the last bits of
    // rounding.
    EXPECT_DOUBLE_EQ(letta["tubazioni"][0]["costo"].get<double>(), 436550.95);
}

} // namespace
} // namespace bv
