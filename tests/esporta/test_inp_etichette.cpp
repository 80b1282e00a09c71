// What survives a trip through EPANET: the tags that carry each element's
// number, pump and material, the pump curves, the mapping of EPANET ids to the numbers of the
// imported network, and the nodes that the left-out pumps and valves cut off.
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"
#include "esporta/inp_mappa.h"

#include "common/numeri.h"
#include "document/file_rete.h"
#include "solver/calcolo.h"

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

// The values a node or pipe record holds, from its marker: number, outflow
// (as a value: "0,00" is 0), reservoir flag, pump; number, ends, length, K,
// diameter, exponent.
struct Valori {
    std::vector<Righe> nodi;
    std::vector<Righe> tubazioni;
};

Valori valori(const Righe& doc) {
    Valori v;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto campi = [&](std::initializer_list<std::size_t> scostamenti) {
            Righe r;
            for (const std::size_t s : scostamenti) {
                r.push_back(i + s < doc.size() ? doc[i + s] : "<manca>");
            }
            return r;
        };
        if (doc[i] == "---NODO---") {
            v.nodi.push_back(campi({1, 7, 9, 11}));
            v.nodi.back()[1] = bv::TestoDaValore(bv::ValoreDaTesto(v.nodi.back()[1]));
        } else if (doc[i] == "---ARCO---") {
            v.tubazioni.push_back(campi({1, 3, 5, 7, 9, 11, 13}));
        }
    }
    return v;
}

// The town network with pipes of all three materials, reservoirs among the
// nodes and a pump node: export and import give back every node's and every
// pipe's values.
TEST(EtichetteInp, AndataERitornoRendeMaterialiPompeENumeri) {
    Righe rete = bv::leggiFileTesto(BRENNVALE_ESEMPI "/paese.dri").righe;
    std::size_t arco = 0;
    for (std::size_t i = 0; i + 13 < rete.size(); ++i) {
        if (rete[i] == "---ARCO---" && ++arco == 5) {
            rete[i + 13] = "1,78";
        }
    }
    const Valori prima = valori(rete);
    ASSERT_EQ(prima.tubazioni[4][6], "1,78");
    ASSERT_EQ(prima.tubazioni[0][6], "1,82");
    ASSERT_EQ(prima.nodi[12][3], "1");

    const bv::ReteImportata riletta = bv::importaInp(bv::esportaInp(rete).righe);
    const Valori dopo = valori(riletta.righe);
    EXPECT_EQ(dopo.nodi, prima.nodi);
    EXPECT_EQ(dopo.tubazioni, prima.tubazioni);
    EXPECT_EQ(riletta.mappa.nodi.front(), "1");
    EXPECT_EQ(riletta.mappa.tubazioni.back(), "39");
}

// The pump block of a network: the count and every pump record.
Righe bloccoPompe(const Righe& doc) {
    const auto inizio = std::find(doc.begin(), doc.end(), "***DATIPOMPE***");
    return {inizio, std::find(inizio, doc.end(), "***DATI RETE***")};
}

// Three pumps with texts as a user types them ("30,0", "0,010", flows of a
// tenth of a litre): the first two come back line for line. The third has
// two equal flows, which EPANET refuses in a curve: it stays a comment, and
// the export says so.
TEST(EtichetteInp, AndataERitornoRendeLeCurveDellePompe) {
    const Righe rete = bv::leggiFileTesto(BRENNVALE_DATI_TEST "/tre_pompe.dri").righe;
    Righe attese = bloccoPompe(rete);
    ASSERT_EQ(attese.size(), 3 + 3 * 16U);
    attese[2] = "2";
    attese.resize(3 + 2 * 16);

    const bv::InpEsportato inp = bv::esportaInp(rete);
    EXPECT_EQ(inp.avvisi.back(),
              "Pompa 3: portate non crescenti da un punto al successivo, che EPANET non accetta in "
              "una curva; la curva è scritta solo come commento");
    const bv::ReteImportata riletta = bv::importaInp(inp.righe);
    EXPECT_EQ(bloccoPompe(riletta.righe), attese);
    EXPECT_EQ(valori(riletta.righe).nodi, valori(rete).nodi);
}

// A curve edited in EPANET, or saved by a program that drops comments,
// gives its points as the network file writes them; a curve that is not
// this program's, or a pump after a missing number, is left out and named.
struct CasoCurve {
    const char* nome;
    std::string curve;
    Righe pompe; // the pump block after the count, one text per head then flow
    Righe avvisi;
};

void PrintTo(const CasoCurve& caso, std::ostream* os) {
    *os << caso.nome;
}

class CurveDellePompe : public ::testing::TestWithParam<CasoCurve> {};

TEST_P(CurveDellePompe, LetteDaCommentoOPunti) {
    const CasoCurve& c = GetParam();
    const bv::ReteImportata rete = bv::importaInp(
        righeDi("[JUNCTIONS]\n 1 0 1\n[RESERVOIRS]\n 2 50\n[PIPES]\n 1 2 1 100 100 0.011\n"
                "[COORDINATES]\n 1 0 0\n 2 1 0\n[OPTIONS]\n Units LPS\n Headloss C-M\n"
                "[CURVES]\n" +
                c.curve));
    Righe pompe;
    const Righe blocco = bloccoPompe(rete.righe);
    for (std::size_t i = 3; i < blocco.size(); ++i) {
        if (blocco[i] != "---POMPA---" && blocco[i] != "H [m]" && blocco[i] != "Qp [mc/sec]") {
            pompe.push_back(blocco[i]);
        }
    }
    EXPECT_EQ(blocco.at(2), std::to_string(pompe.size() / 13));
    EXPECT_EQ(pompe, c.pompe);
    EXPECT_EQ(rete.avvisi, c.avvisi);
}

const std::string Pompa1 = " brennvale:pompa1 0.0000 30.0000 GENERIC\n brennvale:pompa1 0.0100 "
                           "28.0000\n brennvale:pompa1 0.0200 25.5000\n brennvale:pompa1 0.0300 "
                           "21.0000\n brennvale:pompa1 0.0400 15.0000\n brennvale:pompa1 0.0500 "
                           "8.0000\n";
const Righe PuntiPompa1{"1", "30",   "28",   "25,5", "21",   "15",  "8",
                        "0", "0,01", "0,02", "0,03", "0,04", "0,05"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(EtichetteInp, CurveDellePompe, ::testing::Values(
    CasoCurve{"TestiDelCommento",
              ";;ID X Y\n;brennvale:pompa1 H 30,0 28 25,50 21 15 8 Qp 0 0,010 0,02 0,03 0,04 0,05\n" + Pompa1,
              {"1", "30,0", "28", "25,50", "21", "15", "8", "0", "0,010", "0,02", "0,03", "0,04", "0,05"},
              {}},
    CasoCurve{"CommentoDiUnPuntoCambiato",
              ";brennvale:pompa1 H 30 28 25,4 21 15 8 Qp 0 0,010 0,02 0,03 0,04 0,05\n" + Pompa1,
              PuntiPompa1, {}},
    CasoCurve{"CommentoStaccatoDaUnaRigaVuota",
              ";brennvale:pompa1 H 30,0 28 25,50 21 15 8 Qp 0 0,010 0,02 0,03 0,04 0,05\n\n" + Pompa1,
              PuntiPompa1, {}},
    CasoCurve{"SenzaCommento", Pompa1, PuntiPompa1, {}},
    CasoCurve{"NumeroMancante",
              Pompa1 + " brennvale:pompa3 0 1\n brennvale:pompa3 1 1\n brennvale:pompa3 2 1\n"
              " brennvale:pompa3 3 1\n brennvale:pompa3 4 1\n brennvale:pompa3 5 1\n",
              PuntiPompa1, {"curve: brennvale:pompa3"}},
    CasoCurve{"CurveNonDiPompe",
              " C1 0 10\n brennvale:pompa1 0 30\n brennvale:pompa1 0.01 20\n"
              " brennvale:pompa01 0 30\n brennvale:pompa2 x 30\n",
              {}, {"curve: C1, brennvale:pompa1, brennvale:pompa01, brennvale:pompa2"}}),
    [](const auto& caso) { return std::string(caso.param.nome); });
// clang-format on

// A file edited in EPANET: ids renamed, elements added. The tags' numbers
// order what they tag, the rest follows in file order; tags that are not
// this program's, or that give one number twice, count for nothing.
struct CasoNumerazione {
    const char* nome;
    std::string etichette;
    Righe nodi; // EPANET ids of nodes 1, 2, 3
    Righe avvisi;
};

void PrintTo(const CasoNumerazione& caso, std::ostream* os) {
    *os << caso.nome;
}

class NumerazioneDalleEtichette : public ::testing::TestWithParam<CasoNumerazione> {};

TEST_P(NumerazioneDalleEtichette, NodiNumeratiComeDiconoLeEtichette) {
    const CasoNumerazione& c = GetParam();
    const bv::ReteImportata rete =
        bv::importaInp(righeDi("[JUNCTIONS]\n A 0 1\n B 0 2\n[RESERVOIRS]\n R 50\n"
                               "[PIPES]\n P1 R A 100 100 0.011\n P2 A B 100 100 0.011\n"
                               "[COORDINATES]\n A 0 0\n B 1 0\n R 0 1\n"
                               "[OPTIONS]\n Units LPS\n Headloss C-M\n[TAGS]\n" +
                               c.etichette));
    EXPECT_EQ(rete.mappa.nodi, c.nodi);
    EXPECT_EQ(rete.avvisi, c.avvisi);
    // The pipes' ends follow their nodes.
    const auto numero = [&](const std::string& id) {
        return std::to_string(std::find(c.nodi.begin(), c.nodi.end(), id) - c.nodi.begin() + 1);
    };
    const Valori v = valori(rete.righe);
    const auto p1 = std::find(rete.mappa.tubazioni.begin(), rete.mappa.tubazioni.end(), "P1") -
                    rete.mappa.tubazioni.begin();
    EXPECT_EQ(v.tubazioni[static_cast<std::size_t>(p1)][1], numero("R"));
    EXPECT_EQ(v.tubazioni[static_cast<std::size_t>(p1)][2], numero("A"));
}

INSTANTIATE_TEST_SUITE_P(
    EtichetteInp, NumerazioneDalleEtichette,
    ::testing::Values(
        CasoNumerazione{"TutteLeEtichette",
                        " NODE A brennvale:2\n NODE B brennvale:3\n NODE R brennvale:1\n",
                        {"R", "A", "B"},
                        {}},
        CasoNumerazione{"NodiAggiuntiDopo", " NODE B brennvale:7\n", {"B", "A", "R"}, {}},
        CasoNumerazione{
            "NumeroRipetuto", " NODE A brennvale:2\n NODE B brennvale:2\n", {"A", "B", "R"}, {}},
        CasoNumerazione{
            "EtichetteAltrui",
            " NODE R Serbatoio\n NODE A brennvale:02\n NODE B brennvale:3:x\n"
            " LINK P1 brennvale:1:legno\n LINK X brennvale:1\n",
            {"A", "B", "R"},
            {"righe di [TAGS] di elementi inesistenti, ignorate: X", "etichette: R, A, B, P1"}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A tag's K stands for the Manning n the file holds as long as that n is
// the K's, up to the four decimals EPANET saves (n = 0.0111463… for K 90 and
// D 100 mm); an n changed since, or another head-loss formula, gives its own K.
TEST(EtichetteInp, LaKDellEtichettaFinCheLaScabrezzaNonCambia) {
    const struct {
        const char* scabrezza;
        const char* formula;
        bool dallEtichetta;
    } casi[] = {
        {"0.011146335521305324", "C-M", true},
        {"0.0111", "C-M", true},
        {"0.0112", "C-M", false},
        {"0.0113", "C-M", false},
        {"120", "H-W", false},
    };
    for (const auto& c : casi) {
        const bv::ReteImportata rete = bv::importaInp(righeDi(
            std::string("[JUNCTIONS]\n 1 0 1\n[RESERVOIRS]\n 2 50\n[PIPES]\n 1 2 1 100 100 ") +
            c.scabrezza + "\n[TAGS]\n LINK 1 brennvale:1:K90\n[OPTIONS]\n Units LPS\n Headloss " +
            c.formula + "\n"));
        EXPECT_EQ(valori(rete.righe).tubazioni[0][4] == "90", c.dallEtichetta) << c.scabrezza;
    }
}

// The pump's two ends and the valve's are joined in EPANET only: without them
// J2, J3 and J5 reach no reservoir; J4 reaches none in the file either (its
// pipe is closed). The calculation names the same nodes.
TEST(EtichetteInp, NodiStaccatiDaPompeEValvoleTralasciate) {
    const bv::ReteImportata rete = bv::importaInp(
        righeDi("[JUNCTIONS]\n J1 0 1\n J2 0 1\n J3 0 1\n J4 0 1\n J5 0 1\n[RESERVOIRS]\n R 50\n"
                "[PIPES]\n P1 R J1 100 100 0.011\n P2 J2 J3 100 100 0.011\n"
                " P3 J1 J4 100 100 0.011 0 Closed\n"
                "[PUMPS]\n PU J1 J2 HEAD C1\n[VALVES]\n V1 J1 J5 100 PRV 30 0\n"
                "[OPTIONS]\n Units LPS\n Headloss C-M\n"));
    EXPECT_EQ(rete.nodiStaccati, (std::vector<std::size_t>{2, 3, 4, 5}));
    const auto contiene = [&](const std::string& avviso) {
        return std::find(rete.avvisi.begin(), rete.avvisi.end(), avviso) != rete.avvisi.end();
    };
    EXPECT_TRUE(contiene("nodi senza collegamento a un serbatoio una volta tralasciate pompe e "
                         "valvole: J2, J3, J5"));
    EXPECT_TRUE(contiene("nodi senza collegamento a un serbatoio già nel file EPANET: J4"));

    bv::StatoCalcolo stato;
    const bv::EsitoCalcolo esito = bv::EseguiCalcolo(rete.righe, {}, stato, 1);
    EXPECT_NE(esito.errore.find("Nodi non collegati ad alcun serbatoio: 2, 3, 4, 5 (4 nodi)"),
              std::string::npos)
        << esito.errore;
}

TEST(EtichetteInp, NessunNodoStaccatoNessunAvviso) {
    const bv::ReteImportata rete =
        bv::importaInp(righeDi("[JUNCTIONS]\n J1 0 1\n[RESERVOIRS]\n R 50\n[PIPES]\n"
                               " P1 R J1 100 100 0.011\n[COORDINATES]\n J1 0 0\n R 1 1\n"
                               "[OPTIONS]\n Headloss C-M\n"));
    EXPECT_TRUE(rete.nodiStaccati.empty());
    EXPECT_TRUE(rete.avvisi.empty());
}

TEST(MappaImportazione, CsvEDopoLaRimozione) {
    const bv::MappaImportazione mappa{{"J1", "a;b", "\"q\""}, {"P1", "P2"}};
    EXPECT_EQ(bv::righeMappa(mappa),
              (Righe{"Elemento;Id EPANET;Numero", "nodo;J1;1", "nodo;\"a;b\";2",
                     "nodo;\"\"\"q\"\"\";3", "tubazione;P1;1", "tubazione;P2;2"}));
    const bv::MappaImportazione dopo =
        bv::mappaDopoRimozione(mappa, {1, std::nullopt, 2}, {std::nullopt, 1});
    EXPECT_EQ(dopo.nodi, (Righe{"J1", "\"q\""}));
    EXPECT_EQ(dopo.tubazioni, (Righe{"P2"}));
}

} // namespace
