// Import of EPANET input files: a hand-written file line for line, flow and
// length units, the errors naming the line, and import → export → import.
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"

#include "common/errori.h"
#include "document/file_rete.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Righe = std::vector<std::string>;

Righe righeDi(std::string_view testo) {
    Righe righe;
    std::istringstream flusso{std::string(testo)};
    for (std::string riga; std::getline(flusso, riga);) {
        righe.push_back(riga);
    }
    return righe;
}

// Line +7 (outflow), +3/+5 (x/y) of the first node record, and so on.
std::string rigaDopo(const Righe& doc, std::string_view marcatore, std::size_t n,
                     std::size_t offset) {
    for (std::size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] == marcatore && n-- == 0) {
            return i + offset < doc.size() ? doc[i + offset] : "";
        }
    }
    return "<manca>";
}

TEST(ImportaInp, FileInLitriAlSecondoConHazenWilliamsRigaPerRiga) {
    const bv::ReteImportata rete =
        bv::importaInp(bv::leggiFileTesto(BRENNVALE_DATI_TEST "/quartiere_lps_hw.inp").righe);
    EXPECT_EQ(rete.righe, bv::leggiFileTesto(BRENNVALE_DATI_TEST "/quartiere_lps_hw.txt").righe);
    EXPECT_EQ(
        rete.avvisi,
        (Righe{
            "pompe: PU1",
            "tubazioni chiuse: E",
            "perdite localizzate delle tubazioni: D",
            "curve di modulazione: P1",
            "curve: C1",
            "quote dei nodi (2 nodi con quota diversa da 0): i carichi della rete sono assoluti",
            "scabrezza di Strickler ricavata dalla formula di Hazen-Williams a pari perdita di "
            "carico alla velocità di 1 m/s (approssimazione)",
        }));
    const std::string messaggio = bv::messaggioImportazione(rete.avvisi);
    EXPECT_TRUE(messaggio.starts_with("Importazione da EPANET:")) << messaggio;
    EXPECT_NE(messaggio.find("\n- pompe: PU1\n- tubazioni chiuse: E\n"), std::string::npos)
        << messaggio;
    EXPECT_EQ(bv::messaggioImportazione({}), "");
}

TEST(ImportaInp, ImportaEsportaImportaDaLaStessaRete) {
    for (const char* file : {"/quartiere_lps_hw.inp", "/anello_gpm_dw.inp"}) {
        const bv::ReteImportata prima =
            bv::importaInp(bv::leggiFileTesto(std::string(BRENNVALE_DATI_TEST) + file).righe);
        const bv::InpEsportato esportato = bv::esportaInp(prima.righe);
        const bv::ReteImportata seconda = bv::importaInp(esportato.righe);
        EXPECT_EQ(seconda.righe, prima.righe) << file;
        EXPECT_TRUE(seconda.avvisi.empty()) << file;
    }
}

// One junction with a demand of 1 unit (or the value given) fed by a reservoir.
std::string reteUnaGiunzione(std::string_view unita, std::string_view portata,
                             std::string_view extra = "") {
    return "[JUNCTIONS]\n 1 0 " + std::string(portata) +
           "\n[RESERVOIRS]\n 2 30\n[PIPES]\n 1 2 1 1000 6 0.011\n" + "[OPTIONS]\n Units " +
           std::string(unita) + "\n Headloss C-M\n" + std::string(extra);
}

struct CasoUnita {
    std::string_view unita;
    std::string_view portata;
    std::string_view attesa;    // m³/s
    std::string_view lunghezza; // m
    std::string_view diametro;  // mm
};

class UnitaDiPortata : public ::testing::TestWithParam<CasoUnita> {};

TEST_P(UnitaDiPortata, PortateLunghezzeEDiametriInUnitaDellaRete) {
    const CasoUnita& c = GetParam();
    const Righe doc = bv::importaInp(righeDi(reteUnaGiunzione(c.unita, c.portata))).righe;
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 0, 7), c.attesa);
    EXPECT_EQ(rigaDopo(doc, "---ARCO---", 0, 7), c.lunghezza);
    EXPECT_EQ(rigaDopo(doc, "---ARCO---", 0, 11), c.diametro);
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 1, 13), c.lunghezza == "1000" ? "30" : "9,144"); // 30 ft
}

INSTANTIATE_TEST_SUITE_P(ImportaInp, UnitaDiPortata,
                         ::testing::Values(CasoUnita{"LPS", "10", "0,01", "1000", "6"},
                                           CasoUnita{"lpm", "600", "0,01", "1000", "6"},
                                           CasoUnita{"CMH", "36", "0,01", "1000", "6"},
                                           CasoUnita{"CMD", "864", "0,01", "1000", "6"},
                                           CasoUnita{"MLD", "0.864", "0,01", "1000", "6"},
                                           CasoUnita{"CMS", "0.01", "0,01", "1000", "6"},
                                           CasoUnita{"CFS", "1", "0,0283", "304,8", "152,4"},
                                           CasoUnita{"GPM", "100", "0,0063", "304,8", "152,4"},
                                           CasoUnita{"MGD", "1", "0,0438", "304,8", "152,4"},
                                           CasoUnita{"IMGD", "1", "0,0526", "304,8", "152,4"},
                                           CasoUnita{"AFD", "1", "0,0143", "304,8", "152,4"}));

struct CasoScabrezza {
    std::string_view formula;
    std::string_view diametro; // mm
    std::string_view scabrezza;
    std::string_view K;
};

class ScabrezzaDiStrickler : public ::testing::TestWithParam<CasoScabrezza> {};

// Manning's n is turned back exactly (the n of K 90 in a 100 mm pipe, as the
// export writes it); C and the roughness height give the K of equal head loss
// at 1 m/s, worked out by hand from EPANET's formulas.
TEST_P(ScabrezzaDiStrickler, DallaFormulaDiEpanet) {
    const CasoScabrezza& c = GetParam();
    const std::string inp = "[JUNCTIONS]\n 1 0 1\n[RESERVOIRS]\n 2 30\n[PIPES]\n 1 2 1 500 " +
                            std::string(c.diametro) + " " + std::string(c.scabrezza) +
                            "\n[OPTIONS]\n Units LPS\n Headloss " + std::string(c.formula) + "\n";
    EXPECT_EQ(rigaDopo(bv::importaInp(righeDi(inp)).righe, "---ARCO---", 0, 9), c.K);
}

INSTANTIATE_TEST_SUITE_P(ImportaInp, ScabrezzaDiStrickler,
                         ::testing::Values(CasoScabrezza{"C-M", "100", "0.011146335521305324",
                                                         "90"},
                                           CasoScabrezza{"H-W", "150", "130", "102,4561"},
                                           CasoScabrezza{"H-W", "200", "100", "78,4577"},
                                           CasoScabrezza{"D-W", "150", "0.1", "107,5324"}));

TEST(ImportaInp, DomandeEMoltiplicatoreSostituisconoLaDomandaDellaGiunzione) {
    const std::string inp =
        reteUnaGiunzione("LPS", "99", " Demand Multiplier 2\n[DEMANDS]\n 1 3 P1\n 1 1.5\n");
    EXPECT_EQ(rigaDopo(bv::importaInp(righeDi(inp)).righe, "---NODO---", 0, 7), "0,009");
}

TEST(ImportaInp, CoordinateAdattateAlDisegnoConLeProporzioni) {
    // 1000 × 100 units: the width fills 20 … 600 and the height keeps the ratio.
    const std::string inp =
        reteUnaGiunzione("LPS", "1") + "[COORDINATES]\n 1 5000 200\n 2 4000 100\n";
    const Righe doc = bv::importaInp(righeDi(inp)).righe;
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 0, 3), "600");
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 0, 5), "20");
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 1, 3), "20");
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 1, 5), "78");
}

TEST(ImportaInp, IdentificativiGiaNumeratiSonoMantenuti) {
    const std::string inp =
        "[RESERVOIRS]\n 2 40\n[JUNCTIONS]\n 1 0 5\n[PIPES]\n 1 2 1 100 100 0.011\n"
        "[OPTIONS]\n Units LPS\n Headloss C-M\n";
    const Righe doc = bv::importaInp(righeDi(inp)).righe;
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 0, 9), "no");
    EXPECT_EQ(rigaDopo(doc, "---NODO---", 1, 9), "si");
    EXPECT_EQ(rigaDopo(doc, "---ARCO---", 0, 3), "2");
}

struct CasoErrore {
    std::string_view inp;
    std::string_view messaggio;
};

class ErroriImportazione : public ::testing::TestWithParam<CasoErrore> {};

TEST_P(ErroriImportazione, MessaggioChiaroConLaRiga) {
    try {
        bv::importaInp(righeDi(GetParam().inp));
        FAIL() << "nessun errore";
    } catch (const bv::Errore& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().messaggio);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ImportaInp, ErroriImportazione,
    ::testing::Values(
        CasoErrore{"[JUNCTIONS]\n 1 0 1,5\n", "File EPANET, riga 2: '1,5' non è un numero valido"},
        CasoErrore{"[RESERVOIRS]\n 1 1e300\n",
                   "File EPANET, riga 2: '1e300' non è un numero valido"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n[PIPE]\n",
                   "File EPANET, riga 3: sezione [PIPE] sconosciuta"},
        CasoErrore{" 1 0 5\n", "File EPANET, riga 1: dati fuori da ogni sezione"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n[PIPES]\n 1 1 9 100 100 120\n",
                   "File EPANET, riga 4: il nodo 9 non esiste"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n 2 0\n[PIPES]\n 1 1 2 100 100\n",
                   "File EPANET, riga 5: servono almeno 6 valori"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n 2 0\n[PIPES]\n 1 1 2 100 0 120\n",
                   "File EPANET, riga 5: il diametro deve essere maggiore di zero"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n[RESERVOIRS]\n 1 50\n",
                   "File EPANET, riga 4: l'identificativo 1 è ripetuto"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n[OPTIONS]\n Units LPH\n",
                   "File EPANET, riga 4: unità di portata LPH sconosciute"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n[OPTIONS]\n Headloss XY\n",
                   "File EPANET, riga 4: formula di perdita di carico XY sconosciuta"},
        CasoErrore{"[TITLE]\nvuota\n[END]\n",
                   "Il file EPANET non contiene nodi (giunzioni, serbatoi o vasche)"}));

} // namespace
