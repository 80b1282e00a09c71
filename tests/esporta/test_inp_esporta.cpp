// Export of a network document as an EPANET input file: the sections and
// values of the worked example, the Manning n that reproduces the Strickler
// resistance, and the warnings for what EPANET cannot reproduce.
#include "esporta/inp_esporta.h"

#include "common/errori.h"
#include "document/file_rete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>

namespace {

using Righe = std::vector<std::string>;

Righe esempio(const char* nome) {
    return bv::leggiFileTesto(std::string(BRENNVALE_ESEMPI) + "/" + nome).righe;
}

TEST(EsportaInp, EsempioDiProvaSezionePerSezione) {
    const bv::InpEsportato inp = bv::esportaInp(esempio("prova.dri"));
    EXPECT_TRUE(inp.avvisi.empty());
    // Two cast-iron pipes, K 90, D 100 mm: EPANET's Chezy-Manning resistance
    // (4 n / (1.49 π d²))² (d/4)^-1.333 L in feet and cfs, converted with
    // 0.3048 m/ft and 0.028317 m³/s per cfs, equals the Strickler
    // L 4^(10/3) / (π² K² D^(16/3)) for n = 0.0111463355213053…
    const Righe attese{"[TITLE]",
                       "Prova",
                       "Progettista: Rossi",
                       "",
                       "[JUNCTIONS]",
                       ";ID\tElev\tDemand",
                       " 1\t0\t0.01",
                       " 2\t0\t0.005",
                       "",
                       "[RESERVOIRS]",
                       ";ID\tHead",
                       " 3\t50",
                       "",
                       "[PIPES]",
                       ";ID\tNode1\tNode2\tLength\tDiameter\tRoughness\tMinorLoss\tStatus"};
    ASSERT_GE(inp.righe.size(), attese.size() + 2);
    EXPECT_EQ(Righe(inp.righe.begin(), inp.righe.begin() + static_cast<long>(attese.size())),
              attese);
    for (const auto& [riga, inizio] : {std::pair{attese.size(), " 1\t3\t1\t100\t100\t"},
                                       std::pair{attese.size() + 1, " 2\t1\t2\t200\t100\t"}}) {
        const std::string& tubo = inp.righe[riga];
        ASSERT_TRUE(tubo.starts_with(inizio)) << tubo;
        ASSERT_TRUE(tubo.ends_with("\t0\tOpen")) << tubo;
        const std::string n = tubo.substr(std::string_view(inizio).size(),
                                          tubo.size() - std::string_view(inizio).size() - 7);
        double valore = 0.0;
        std::from_chars(n.data(), n.data() + n.size(), valore);
        EXPECT_NEAR(valore, 0.011146335521305324, 1e-16) << tubo;
    }
    const Righe coda(inp.righe.end() - 12, inp.righe.end());
    EXPECT_EQ(coda, (Righe{"[COORDINATES]", ";Node\tX-Coord\tY-Coord", " 1\t220\t-200",
                           " 2\t420\t-320", " 3\t100\t-100", "", "[OPTIONS]", " Units\tCMS",
                           " Headloss\tC-M", " Trials\t200", " Accuracy\t0.00001", "[END]"}));
}

TEST(EsportaInp, MaterialiConAltroEsponenteEPompeSonoSegnalati) {
    const bv::InpEsportato inp = bv::esportaInp(esempio("paese.dri"));
    const std::string esponente = "Tubazioni 1, 2, 3, 4, 34, 35, 36, 37, 38, 39: materiale con "
                                  "esponente diverso da 2 (acciaio o cemento); la "
                                  "formula di Chezy-Manning di EPANET ha esponente 2 e non ne "
                                  "riproduce esattamente le perdite di carico";
    EXPECT_EQ(
        inp.avvisi,
        (Righe{esponente, "La pompa è scritta solo come commento: EPANET non la usa nel calcolo"}));
    const auto trova = [&](const std::string& riga) {
        return std::find(inp.righe.begin(), inp.righe.end(), riga) != inp.righe.end();
    };
    EXPECT_TRUE(trova(";" + esponente));
    EXPECT_TRUE(trova(";Pompa 1 (nodo 13): H 30 28 25 21 15 8 / Qp 0 0.01 0.02 0.03 0.04 0.05"));
    // Every pipe is still written: 39 pipes of the 39 arc records.
    const auto pipes = std::find(inp.righe.begin(), inp.righe.end(), "[PIPES]");
    EXPECT_EQ(std::count_if(pipes, inp.righe.end(),
                            [](const std::string& r) { return r.ends_with("\tOpen"); }),
              39);
}

TEST(EsportaInp, ReteNonLeggibileDaLErroreDelCalcolo) {
    Righe rete = esempio("prova.dri");
    const auto nodo2 =
        std::find(rete.begin(), rete.end(), "---NODO---") + 13; // number line of the second node
    ASSERT_EQ(*(nodo2 - 1), "---NODO---");
    *nodo2 = "4";
    EXPECT_THROW(bv::esportaInp(rete), bv::Errore);
}

} // namespace
