// Import of EPANET input files: a hand-written file line for line, flow and
// length units, the errors naming the line, and import → export → import.
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"

#include "../document/cartella_prova.h"
#include "common/errori.h"
#include "document/file_rete.h"

#include <gtest/gtest.h>

#include <algorithm>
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
            "curve: C1",
            "quote dei nodi (2 nodi con quota diversa da 0): i carichi della rete sono assoluti",
            "scabrezza di Strickler adattata alla formula di Hazen-Williams al punto di "
            "funzionamento (4 tubazioni alle portate di EPANET all'istante 0): con queste portate "
            "i carichi sono quelli di EPANET; con portate dimezzate o raddoppiate le perdite di "
            "carico si scostano da quelle di Hazen-Williams fino al 10,8%",
        }));
    const std::string messaggio = bv::messaggioImportazione(rete.avvisi);
    EXPECT_TRUE(messaggio.starts_with("Importazione da EPANET:")) << messaggio;
    EXPECT_NE(messaggio.find("\n- pompe: PU1\n- tubazioni chiuse: E\n"), std::string::npos)
        << messaggio;
    EXPECT_EQ(bv::messaggioImportazione({}), "");
    EXPECT_EQ(bv::riepilogoImportazione(rete.avvisi), messaggio);
}

// "P1, P2, … Pn" after a prefix.
std::string elencoDi(std::string prefisso, const char* lettera, int quanti) {
    for (int n = 1; n <= quanti; ++n) {
        prefisso += (n > 1 ? ", " : "") + std::string(lettera) + std::to_string(n);
    }
    return prefisso;
}

// In short, an item's list is cut at a separator within a line's worth and
// says how many more there are, in words when only one is left out; a
// parenthesis opened before the cut is closed after it; a short item stays whole.
TEST(ImportaInp, RiepilogoTagliaLeListeLunghe) {
    const std::string ventiquattro = elencoDi("", "P", 24);
    const std::string tardi = std::string(150, 'x') + ": ";
    const struct {
        std::string avviso;
        std::string fine;
    } casi[] = {
        {"curve: C1", "\n- curve: C1"},
        {elencoDi("pompe: ", "P", 50), "\n- pompe: " + ventiquattro + " … e altri 26"},
        {elencoDi("pompe: ", "P", 25), "\n- pompe: " + ventiquattro + " … e un altro"},
        {elencoDi(tardi, "N", 40),
         ": N1, N2, N3, N4, N5, N6, N7, N8, N9, N10, N11, N12, N13, N14 … e altri 26"},
        {elencoDi("non si calcola (Nodi non collegati ad alcun serbatoio: ", "", 40) +
             " (40 nodi))",
         ", 18, 19 … e altri 21)"},
    };
    for (const auto& caso : casi) {
        const std::string riepilogo = bv::riepilogoImportazione({"curve: C0", caso.avviso});
        EXPECT_TRUE(riepilogo.ends_with(caso.fine)) << riepilogo;
    }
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
    std::string_view portata; // l/s drawn at the junction
    std::string_view K;
};

class ScabrezzaDiStrickler : public ::testing::TestWithParam<CasoScabrezza> {};

// A 500 m pipe from a reservoir to a junction. Manning's n is turned back
// exactly (the n of K 90 in a 100 mm pipe, as the export writes it). C and
// the roughness height give the K of equal head loss at the pipe's flow
// (Darcy-Weisbach in turbulent, transition and laminar flow), or at 1 m/s
// when it carries none; worked out by hand from EPANET's formulas.
TEST_P(ScabrezzaDiStrickler, DallaFormulaDiEpanet) {
    const CasoScabrezza& c = GetParam();
    const std::string inp = "[JUNCTIONS]\n 1 0 " + std::string(c.portata) +
                            "\n[RESERVOIRS]\n 2 30\n[PIPES]\n 1 2 1 500 " +
                            std::string(c.diametro) + " " + std::string(c.scabrezza) +
                            "\n[OPTIONS]\n Units LPS\n Headloss " + std::string(c.formula) + "\n";
    EXPECT_EQ(rigaDopo(bv::importaInp(righeDi(inp)).righe, "---ARCO---", 0, 9), c.K);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ImportaInp, ScabrezzaDiStrickler, ::testing::Values(
    CasoScabrezza{"C-M", "100", "0.011146335521305324", "1", "90"},
    CasoScabrezza{"H-W", "150", "130", "0", "102,4561"},
    CasoScabrezza{"H-W", "200", "100", "0", "78,4577"},
    CasoScabrezza{"D-W", "150", "0.1", "0", "107,533"},
    CasoScabrezza{"H-W", "150", "130", "10", "98,229"},
    CasoScabrezza{"D-W", "150", "0.1", "10", "104,263"},   // Reynolds 83,000
    CasoScabrezza{"D-W", "50", "0.1", "0.1", "107,2107"},  // Reynolds 2,500
    CasoScabrezza{"D-W", "100", "0.1", "0.1", "72,3012"})); // Reynolds 1,250
// clang-format on

struct CasoAdattamento {
    const char* nome;
    const char* giunzioni; // [JUNCTIONS] rows after those of node 1
    const char* tubazioni; // [PIPES] rows after pipe 1 (reservoir 2 to junction 1)
    const char* portata;   // l/s at junction 1
    std::string_view K;    // of the last pipe
    std::string avviso;
};

class AdattamentoDellaScabrezza : public ::testing::TestWithParam<CasoAdattamento> {};

// What the message says of the fit, and the K it leaves, when the network
// calculates, when it carries no flow, and when part of it is cut off from
// the reservoir (then without any dense matrix work: the nodes are named).
TEST_P(AdattamentoDellaScabrezza, AvvisoEScabrezzaDellUltimaTubazione) {
    const CasoAdattamento& c = GetParam();
    const std::string inp = "[JUNCTIONS]\n 1 0 " + std::string(c.portata) + "\n" + c.giunzioni +
                            "[RESERVOIRS]\n 2 30\n[PIPES]\n 1 2 1 500 150 130\n" + c.tubazioni +
                            "[OPTIONS]\n Units LPS\n";
    const bv::ReteImportata rete = bv::importaInp(righeDi(inp));
    const auto tubi = std::count(rete.righe.begin(), rete.righe.end(), "---ARCO---");
    EXPECT_EQ(rigaDopo(rete.righe, "---ARCO---", static_cast<std::size_t>(tubi - 1), 9), c.K);
    ASSERT_FALSE(rete.avvisi.empty());
    EXPECT_EQ(rete.avvisi.back(), c.avviso);
}

constexpr std::string_view A1ms = "scabrezza di Strickler ricavata dalla formula di Hazen-Williams "
                                  "a pari perdita di carico alla velocità di 1 m/s "
                                  "(approssimazione): non adattata al punto di funzionamento "
                                  "perché ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(ImportaInp, AdattamentoDellaScabrezza, ::testing::Values(
    CasoAdattamento{"RamoSenzaPortata", " 3 0 0\n", " 2 1 3 100 100 120\n", "10", "98,3995",
        "scabrezza di Strickler adattata alla formula di Hazen-Williams al punto di funzionamento "
        "(1 tubazione alle portate di EPANET all'istante 0): con queste portate i carichi sono "
        "quelli di EPANET; con portate dimezzate o raddoppiate le perdite di carico si scostano da "
        "quelle di Hazen-Williams fino al 10,8%; 1 tubazione quasi senza portata a pari perdita di "
        "carico alla velocità di 1 m/s"},
    CasoAdattamento{"NessunaPortata", "", "", "0", "102,4561",
        std::string(A1ms) + "nessuna tubazione ha portata"},
    CasoAdattamento{"ParteIsolata", " 3 0 1\n 4 0 1\n", " 2 3 4 100 100 120\n", "1", "98,3995",
        std::string(A1ms) + "la rete non si calcola (Nodi non collegati ad alcun serbatoio: 3, 4 "
        "(2 nodi))"}),
    [](const auto& caso) { return std::string(caso.param.nome); });
// clang-format on

TEST(ImportaInp, DomandeEMoltiplicatoreSostituisconoLaDomandaDellaGiunzione) {
    const std::string inp =
        reteUnaGiunzione("LPS", "99", " Demand Multiplier 2\n[DEMANDS]\n 1 3 P1\n 1 1.5\n");
    EXPECT_EQ(rigaDopo(bv::importaInp(righeDi(inp)).righe, "---NODO---", 0, 7), "0,009");
}

// EPANET's demand at time 0: base × the first factor of its pattern (the
// junction's, else option PATTERN, else the pattern "1") × the multiplier,
// every [DEMANDS] category summed.
TEST(ImportaInp, DomandeAllIstanteZeroConLeModulazioni) {
    const std::string inp =
        "[JUNCTIONS]\n 1 0 4 P1\n 2 0 2\n 3 0 9\n[RESERVOIRS]\n 4 30\n"
        "[PIPES]\n 1 4 1 100 100 0.011\n 2 1 2 100 100 0.011\n 3 2 3 100 100 0.011\n"
        "[DEMANDS]\n 3 1 P1\n 3 2\n[PATTERNS]\n P1 0.5 2\n P1 3\n 1 1.5 1\n"
        "[OPTIONS]\n Units LPS\n Headloss C-M\n Demand Multiplier 2\n";
    const bv::ReteImportata rete = bv::importaInp(righeDi(inp));
    EXPECT_EQ(rigaDopo(rete.righe, "---NODO---", 0, 7), "0,004");
    EXPECT_EQ(rigaDopo(rete.righe, "---NODO---", 1, 7), "0,006");
    EXPECT_EQ(rigaDopo(rete.righe, "---NODO---", 2, 7), "0,007");
    EXPECT_EQ(rete.avvisi.front(), "portate moltiplicate per il coefficiente del primo periodo "
                                   "delle curve di modulazione (istante 0 di EPANET)");

    const std::string predefinita = inp + " Pattern P1\n";
    EXPECT_EQ(rigaDopo(bv::importaInp(righeDi(predefinita)).righe, "---NODO---", 1, 7), "0,002");
}

// The document holds outflows to 0,1 l/s: what that loses is told, by node.
TEST(ImportaInp, PortateArrotondateAZeroSonoNominate) {
    const std::string inp =
        "[JUNCTIONS]\n A 0 0.03\n B 0 0.26\n C 0 0.04\n[RESERVOIRS]\n R 30\n"
        "[PIPES]\n 1 R A 100 100 0.011\n 2 A B 100 100 0.011\n 3 B C 100 100 0.011\n"
        "[OPTIONS]\n Units LPS\n Headloss C-M\n";
    const bv::ReteImportata rete = bv::importaInp(righeDi(inp));
    EXPECT_EQ(rigaDopo(rete.righe, "---NODO---", 1, 7), "0,0003");
    EXPECT_EQ(rete.avvisi.back(),
              "portate arrotondate al decimo di litro al secondo della rete (totale 0,3 l/s "
              "invece di 0,33 l/s); portate diverse da 0 diventate 0 nei nodi: A, C");
}

// A diameter or a K below the file's last decimal would be stored as 0 and
// refused by the calculation without naming where it came from; a diameter
// under a millimetre (a placeholder for a pipe not laid) stops it later on.
TEST(ImportaInp, DiametroEScabrezzaCheDiventano0SonoNominatiConLaRiga) {
    const std::string inp = "[JUNCTIONS]\n A 0 1\n[RESERVOIRS]\n R 30\n"
                            "[PIPES]\n P1 R A 100 0.00001 0.011\n P2 R A 100 100 1e12\n"
                            " P3 R A 100 0.5 0.011\n P4 R A 100 1 0.011\n"
                            "[OPTIONS]\n Units LPS\n Headloss C-M\n";
    const bv::ReteImportata rete = bv::importaInp(righeDi(inp));
    const auto avviso = [&](std::string_view testo) {
        return std::find(rete.avvisi.begin(), rete.avvisi.end(), testo) != rete.avvisi.end();
    };
    EXPECT_TRUE(avviso("File EPANET, riga 6: nella tubazione P1 il diametro è così piccolo che "
                       "nella rete diventa 0"));
    EXPECT_TRUE(avviso("File EPANET, riga 7: nella tubazione P2 il K di Strickler è così piccolo "
                       "che nella rete diventa 0"));
    EXPECT_TRUE(avviso("tubazioni sotto 1 mm di diametro, quasi chiuse: P3"));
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
    std::string inp;
    std::string messaggio;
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
                   "Il file EPANET non contiene nodi (giunzioni, serbatoi o vasche)"},
        // File text in a message is quoted as the calculator quotes it: control
        // characters shown, cut at 80 characters.
        CasoErrore{std::string("[JUNCTIONS]\n 1 0 \x1b[2J\0x\n", 24),
                   "File EPANET, riga 2: '\u241B[2J\u2400x' non è un numero valido"},
        CasoErrore{"[JUNCTIONS]\n 1 0\n[" + std::string(200, 'S') + "]\n",
                   "File EPANET, riga 3: sezione [" + std::string(79, 'S') + "… sconosciuta"}));

// The calculation's node limit applies before anything is built.
TEST(ImportaInp, OltreIlLimiteDiNodiRifiutatoPrimaDiCostruire) {
    std::string inp = "[JUNCTIONS]\n";
    for (int i = 0; i <= 100000; ++i) {
        inp += " " + std::to_string(i) + " 0\n";
    }
    EXPECT_THROW(
        {
            try {
                bv::importaInp(righeDi(inp));
            } catch (const bv::Errore& e) {
                EXPECT_STREQ(e.what(), "Il file EPANET ha 100001 nodi: il calcolo ne accetta al "
                                       "massimo 100000");
                throw;
            }
        },
        bv::Errore);
}

// What EPANET reads, imported with at most a line of notice.
struct CasoAccettato {
    const char* nome;
    std::string aggiunta; // to the one-junction network in litres per second
    std::string_view marcatore;
    std::size_t offset;
    std::string atteso;
    Righe avvisi;
};

void PrintTo(const CasoAccettato& caso, std::ostream* os) {
    *os << caso.nome;
}

class FileAccettati : public ::testing::TestWithParam<CasoAccettato> {};

TEST_P(FileAccettati, ImportatiComeLiLeggeEpanet) {
    const CasoAccettato& c = GetParam();
    const bv::ReteImportata rete = bv::importaInp(
        righeDi(reteUnaGiunzione("LPS", "10") + "[COORDINATES]\n 1 0 0\n 2 10 10\n" + c.aggiunta));
    EXPECT_EQ(rigaDopo(rete.righe, c.marcatore, 0, c.offset), c.atteso);
    EXPECT_EQ(rete.avvisi, c.avvisi);
    // The name and designer are the only texts between the first marker lines.
    EXPECT_EQ(rigaDopo(rete.righe, "---NODO---", 0, 1), "1");
}

INSTANTIATE_TEST_SUITE_P(
    ImportaInp, FileAccettati,
    ::testing::Values(CasoAccettato{"UnitaSIComeLitriAlSecondo",
                                    "[OPTIONS]\n Units CMS\n Units SI\n",
                                    "---NODO---",
                                    7,
                                    "0,01",
                                    {}},
                      CasoAccettato{"CoordinateDiNodiInesistenti",
                                    "[COORDINATES]\n X9 5 5\n",
                                    "---NODO---",
                                    5,
                                    "520",
                                    {"righe di [COORDINATES] di nodi inesistenti, ignorate: X9"}},
                      // Someone else's tag is dropped, this program's is read.
                      CasoAccettato{"VerticiEdEtichette",
                                    "[VERTICES]\n 1 3 4\n 1 5 6\n[TAGS]\n NODE 1 Zona\n"
                                    " LINK 1 brennvale:1:acciaio\n NODE X9 brennvale:9\n",
                                    "---ARCO---",
                                    13,
                                    "1,82",
                                    {"righe di [TAGS] di elementi inesistenti, ignorate: X9",
                                     "vertici delle tubazioni (2 punti intermedi: le tubazioni "
                                     "sono disegnate diritte tra i loro nodi): 1",
                                     "etichette: 1"}},
                      CasoAccettato{"TitoloComeMarcatore",
                                    "[TITLE]\n---NODO---\nProgettista: ***DATIPOMPE***\n",
                                    "------RETE-----",
                                    1,
                                    "\"---NODO---\"",
                                    {}},
                      CasoAccettato{"ProgettistaComeMarcatore",
                                    "[TITLE]\n---ARCO---\nProgettista: ***DATIPOMPE***\n",
                                    "--PROGETTISTA--",
                                    1,
                                    "\"***DATIPOMPE***\"",
                                    {}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A UTF-8 file without byte-order mark is read as UTF-8, a Windows-1252 one
// as Windows-1252: either way the title keeps its accents.
TEST(ImportaInp, TitoloUtf8OWindows1252) {
    const bv::prova::CartellaProva cartella;
    const std::string resto = "\n[JUNCTIONS]\n 1 0\n[RESERVOIRS]\n 2 30\n";
    for (const auto& [nome, titolo] :
         {std::pair{"utf8.inp", std::string("Citt\xC3\xA0 \xE2\x82\xAC")},
          std::pair{"cp1252.inp", std::string("Citt\xE0 \x80")}}) {
        bv::prova::scriviByte(cartella.file(nome), "[TITLE]\n" + titolo + resto);
        const Righe doc =
            bv::importaInp(bv::leggiFileTestoAltroProgramma(cartella.file(nome)).righe).righe;
        EXPECT_EQ(rigaDopo(doc, "------RETE-----", 0, 1), "Citt\xC3\xA0 \xE2\x82\xAC") << nome;
    }
}

} // namespace
