// Export of a network document as an EPANET input file: the sections and
// values of the worked example, the Manning n that reproduces the Strickler
// resistance, and the warnings for what EPANET cannot reproduce.
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"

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

// The comment lines that follow a section header, joined back into one text.
std::string commentoDopo(const Righe& righe, const std::string& sezione) {
    std::string testo;
    for (auto riga = std::find(righe.begin(), righe.end(), sezione) + 1;
         riga != righe.end() && riga->starts_with(';') && !riga->starts_with(";ID"); ++riga) {
        testo += (testo.empty() ? "" : " ") + riga->substr(1);
    }
    return testo;
}

TEST(EsportaInp, MaterialiConAltroEsponenteEPompeSonoSegnalati) {
    const bv::InpEsportato inp = bv::esportaInp(esempio("paese.dri"));
    const std::string esponente = "Tubazioni 1, 2, 3, 4, 34, 35, 36, 37, 38, 39: materiale con "
                                  "esponente diverso da 2 (acciaio o cemento); la "
                                  "formula di Chezy-Manning di EPANET ha esponente 2 e non ne "
                                  "riproduce esattamente le perdite di carico";
    EXPECT_EQ(inp.avvisi, (Righe{esponente, "La pompa è scritta come curva di EPANET che nessuna "
                                            "pompa usa: EPANET la conserva ma non la usa nel "
                                            "calcolo"}));
    const auto trova = [&](const std::string& riga) {
        return std::find(inp.righe.begin(), inp.righe.end(), riga) != inp.righe.end();
    };
    EXPECT_EQ(commentoDopo(inp.righe, "[PIPES]"), esponente);
    EXPECT_TRUE(trova(";Pompa 1 (nodo 13): H 30 28 25 21 15 8 / Qp 0 0.01 0.02 0.03 0.04 0.05"));
    // Every pipe is still written: 39 pipes of the 39 arc records.
    const auto pipes = std::find(inp.righe.begin(), inp.righe.end(), "[PIPES]");
    EXPECT_EQ(std::count_if(pipes, inp.righe.end(),
                            [](const std::string& r) { return r.ends_with("\tOpen"); }),
              39);
}

// The line after a marker of a document: its name after "------RETE-----".
std::string dopo(const Righe& documento, std::string_view marcatore) {
    const auto riga = std::find(documento.begin(), documento.end(), marcatore);
    return riga + 1 < documento.end() ? *(riga + 1) : "<manca>";
}

// Names EPANET would take for a section header or a comment, no name at all,
// and lines too long for EPANET's reader: the title lines as written, and
// the name and designer this program's importer reads back.
TEST(EsportaInp, TitoloProtettoERiletto) {
    struct Caso {
        std::string nome, progettista;
        Righe titolo;      // the lines after [TITLE]
        std::string letto; // the name imported back
    };
    const std::string lungo(1500, 'x');
    const Caso casi[] = {
        {"[Lotto 2] Via Roma",
         "Rossi",
         {"\u00A0[Lotto 2] Via Roma", "Progettista: Rossi"},
         "[Lotto 2] Via Roma"},
        {";Rete", "", {"\u00A0;Rete"}, ";Rete"},
        {"", "", {""}, ""},
        {"", "Bianchi", {"", "Progettista: Bianchi"}, ""},
        {lungo, "", {std::string(1000, 'x')}, std::string(1000, 'x')},
    };
    for (const Caso& c : casi) {
        Righe rete = esempio("prova.dri");
        *(std::find(rete.begin(), rete.end(), "------RETE-----") + 1) = c.nome;
        *(std::find(rete.begin(), rete.end(), "--PROGETTISTA--") + 1) = c.progettista;
        const Righe inp = bv::esportaInp(rete).righe;
        const auto junctions = std::find(inp.begin(), inp.end(), "[JUNCTIONS]");
        Righe titolo(inp.begin() + 1, junctions - 1);
        EXPECT_EQ(titolo, c.titolo) << c.nome.substr(0, 30);
        const Righe riletta = bv::importaInp(inp).righe;
        EXPECT_EQ(dopo(riletta, "------RETE-----"), c.letto) << c.nome.substr(0, 30);
        EXPECT_EQ(dopo(riletta, "--PROGETTISTA--"), c.progettista) << c.nome.substr(0, 30);
    }
}

// Every pipe of the town network in steel: the list of pipes in the warning
// runs over several comment lines, each short, that join back into it.
TEST(EsportaInp, CommentiLunghiSuRigheBrevi) {
    Righe rete = esempio("paese.dri");
    for (std::size_t i = 0; i + 13 < rete.size(); ++i) {
        if (rete[i] == bv::marcatore::Arco) {
            rete[i + 13] = "1,82";
        }
    }
    const bv::InpEsportato inp = bv::esportaInp(rete);
    ASSERT_FALSE(inp.avvisi.empty());
    EXPECT_TRUE(inp.avvisi[0].starts_with("Tubazioni 1, 2, 3,")) << inp.avvisi[0];
    EXPECT_EQ(commentoDopo(inp.righe, "[PIPES]"), inp.avvisi[0]);
    std::size_t commenti = 0;
    for (const std::string& riga : inp.righe) {
        if (riga.starts_with(';') && !riga.starts_with(";ID")) {
            EXPECT_LE(riga.size(), 100U) << riga;
            ++commenti;
        }
    }
    EXPECT_GE(commenti, 4U);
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
