// Model reading: counts, tables, conductances and the networks it refuses.
#include "rete_prova.h"
#include "solver/modello.h"

#include "common/errori.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bv {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// m is text with a decimal comma, as a network's lines hold it. The expected values follow from it
// as alfa = 1/m and y = R^(-alfa): m = 2,00 with R = 27378.85 gives alfa = 0.5 and y = 1/165.466 =
// 0.0060436.
struct CasoMateriale {
    const char* m;
    double alfa;
    double y;
};

class ConduttanzaPerMateriale : public ::testing::TestWithParam<CasoMateriale> {};

// Node 1 is the reservoir and node 2 the unknown one. R is expected to be the same for every m, so
// the material acts through Alfa and y. The diameter is written in millimetres and stored in
// metres: "100" becomes 0.1.
TEST_P(ConduttanzaPerMateriale, RNonDipendeDaMEYSi) {
    auto rete = prova::Rete().serbatoio("50").nodo("0,01");
    rete.arco("1", "2", "100", "90", "100", GetParam().m);
    StatoCalcolo stato;
    LeggiModello(rete.righe(), stato);
    EXPECT_NEAR(stato.DatiTubazioni(0, tubo::R), 27378.85, 0.01);
    EXPECT_NEAR(stato.DatiTubazioni(0, tubo::Alfa), GetParam().alfa, 1e-5);
    EXPECT_NEAR(stato.DatiTubazioni(0, tubo::y), GetParam().y, 1e-7);
    EXPECT_DOUBLE_EQ(stato.DatiTubazioni(0, tubo::D), 0.1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Materiali, ConduttanzaPerMateriale,
                         ::testing::Values(CasoMateriale{"2,00", 0.5, 0.0060436},
                                           CasoMateriale{"1,82", 0.54945, 0.0036464},
                                           CasoMateriale{"1,78", 0.56180, 0.0032142}));
// clang-format on

TEST(LeggiModello, ContaETabelleDellEsempio) {
    // Table rows count from 0, so row 2 is node 3, the reservoir: its Serb flag is stored as the
    // number 1.0, and its Carico is the same 50 found in Hs. Qu holds the outflows of the two
    // unknown nodes, without an entry for the reservoir.
    StatoCalcolo stato;
    const Modello modello = LeggiModello(prova::reteEsempio().righe(), stato);
    EXPECT_EQ(modello.nNodiIncogniti, 2U);
    EXPECT_EQ(modello.nSerbatoi, 1U);
    EXPECT_EQ(modello.Hs, std::vector<double>{50.0});
    EXPECT_EQ(modello.Qu, (std::vector<double>{0.01, 0.005}));
    EXPECT_EQ(modello.nomeRete, "Prova");
    EXPECT_EQ(modello.progettista, "Rossi");
    ASSERT_EQ(stato.nNodi(), 3U);
    EXPECT_EQ(stato.DatiNodi(2, nodo::Serb), 1.0);
    EXPECT_EQ(stato.DatiNodi(2, nodo::Carico), 50.0);
    EXPECT_EQ(stato.nTubazioni(), 2U);
    EXPECT_EQ(stato.nPompe(), 0U);
}

// A document with no lines is valid input: it gives zero counts and an empty name, not an error.
TEST(LeggiModello, DocumentoVuotoDaTabelleVuote) {
    StatoCalcolo stato;
    const Modello modello = LeggiModello({}, stato);
    EXPECT_EQ(stato.nNodi(), 0U);
    EXPECT_EQ(stato.nTubazioni(), 0U);
    EXPECT_TRUE(modello.Qu.empty());
    EXPECT_TRUE(modello.nomeRete.empty());
}

// The extra pair lands after the reservoir's own lines, where a reader that kept the last match
// would take 10 instead of 60.
TEST(LeggiModello, CaricoDalPrimoPaioAncheConUnPaioVecchioSotto) {
    auto rete = prova::Rete().nodo("0").serbatoio("60");
    rete.righe().insert(rete.righe().end(), {"Carico", "10"});
    StatoCalcolo stato;
    EXPECT_EQ(LeggiModello(rete.righe(), stato).Hs, std::vector<double>{60.0});
}

// posto is a node's index within its own group: reservoirs index Hs, unknown nodes index Qu. The
// order here is reservoir, unknown, reservoir, unknown, so the indices are 0, 0, 1, 1, and node 3
// finds its head of 40 at Hs[1].
TEST(LeggiModello, SerbatoiInQualsiasiPosizioneHannoIlLoroPosto) {
    auto rete = prova::Rete().serbatoio("50").nodo("0,01").serbatoio("40").nodo("0,005");
    StatoCalcolo stato;
    const Modello modello = LeggiModello(rete.righe(), stato);
    EXPECT_EQ(modello.posto, (std::vector<std::size_t>{0, 0, 1, 1}));
    EXPECT_EQ(modello.Hs, (std::vector<double>{50.0, 40.0}));
    EXPECT_EQ(modello.Qu, (std::vector<double>{0.01, 0.005}));
}

// Three pumps are written each time and the number in the heading decides how many are read: 2
// leaves out the third, -1 leaves out all three.
TEST(LeggiModello, PompeOltreIlNumeroIgnorateENumeroNegativoValeZero) {
    const std::vector<std::string> h{"10", "20", "30", "40", "50", "60"};
    const std::vector<std::string> q{"0,1", "0,2", "0,3", "0,4", "0,5", "0,6"};
    for (const auto& [numero, attese] : {std::pair{"2", 2U}, std::pair{"-1", 0U}}) {
        auto rete = prova::Rete().intestazione("", "", numero).pompa(h, q).pompa(h, q).pompa(h, q);
        StatoCalcolo stato;
        LeggiModello(rete.righe(), stato);
        ASSERT_EQ(stato.nPompe(), attese) << numero;
        if (attese > 0) {
            // This is the sixth point of the second pump, so both lists must have been read to
            // their end.
            EXPECT_EQ(stato.DatiPompe[1][5].Prev, 60.0);
            EXPECT_EQ(stato.DatiPompe[1][5].Qp, 0.6);
        }
    }
}

// messaggio is the whole text, line breaks included, because the comparison is exact.
struct CasoErrore {
    const char* nome;
    prova::Rete rete;
    const char* messaggio;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on a
// failure instead of the bytes of the struct.
void PrintTo(const CasoErrore& caso, std::ostream* os) {
    *os << caso.nome;
}

class ReteRifiutata : public ::testing::TestWithParam<CasoErrore> {};

// RisolviRete is not called, so the refusal has to come from the reading alone.
TEST_P(ReteRifiutata, ConMessaggioPrimaDiOgniCalcolo) {
    auto righe = GetParam().rete.righe();
    StatoCalcolo stato;
    EXPECT_THAT([&] { LeggiModello(righe, stato); },
                ThrowsMessage<Errore>(StrEq(GetParam().messaggio)));
}

// The example has three nodes and two pipes, so a pipe added by a change is number 3 in the
// messages. Changes through righe() count lines: 15 + 12 * 2 + 9 = 48 passes the heading and two
// nodes of 12 lines, and reaches the reservoir answer of node 3. The lambdas passed in must
// capture nothing, or they would not convert to a function pointer.
prova::Rete esempioCon(void (*modifica)(prova::Rete&)) {
    prova::Rete rete = prova::reteEsempio();
    modifica(rete);
    return rete;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, ReteRifiutata,
    ::testing::Values(
        CasoErrore{"NumeriConBuco", prova::Rete().nodo("0").nodo("0").nodo("0", "4"),
                   "Numerazione dei nodi non valida: il nodo in posizione 3 ha numero 4"},
        CasoErrore{"NumeroConSequenzaDiTerminale",
                   prova::Rete().nodo("0").nodo("0", "\x1B]0;x\x07"),
                   "Numerazione dei nodi non valida: il nodo in posizione 2 ha numero ␛]0;x␇"},
        CasoErrore{"SerbatoioMaiuscolo",
                   esempioCon([](prova::Rete& r) { r.righe()[15 + 12 * 2 + 9] = "Si"; }),
                   "Nodo 3: valore serbatoio non valido (deve essere \"si\" o \"no\")"},
        CasoErrore{"NodoOltreIlNumero", esempioCon([](prova::Rete& r) { r.arco("1", "9"); }),
                   "Tubazione 3: nodo 9 inesistente"},
        CasoErrore{"NodoZero", esempioCon([](prova::Rete& r) { r.arco("0", "1"); }),
                   "Tubazione 3: nodo 0 inesistente"},
        CasoErrore{"NodoNonIntero", esempioCon([](prova::Rete& r) { r.arco("1,5", "1"); }),
                   "Tubazione 3: nodo 1,5 inesistente"},
        CasoErrore{"PompeTroppe", prova::Rete().intestazione("", "", "999999999"),
                   "''999999999'' is not a valid integer value"},
        CasoErrore{"PompeNonIntere", prova::Rete().intestazione("", "", "1,0"),
                   "''1,0'' is not a valid integer value"},
        CasoErrore{"PortataVuota", prova::Rete().nodo(""),
                   "'' is not a valid floating point value\n(nodo 1, portata uscente)"},
        CasoErrore{"DiametroVuoto",
                   esempioCon([](prova::Rete& r) { r.arco("1", "2", "100", "90", ""); }),
                   "'' is not a valid floating point value\n(tubazione 3, diametro)"},
        CasoErrore{"NodoFinaleNonNumerico", esempioCon([](prova::Rete& r) { r.arco("1", "x"); }),
                   "'x' is not a valid floating point value\n(tubazione 3, nodo finale)"},
        CasoErrore{"MZero",
                   esempioCon([](prova::Rete& r) { r.arco("1", "2", "100", "90", "100", "0"); }),
                   "Floating point division by zero"},
        CasoErrore{"KZero", esempioCon([](prova::Rete& r) { r.arco("1", "2", "100", "0"); }),
                   "Floating point division by zero"},
        CasoErrore{"DZero", esempioCon([](prova::Rete& r) { r.arco("1", "2", "100", "90", "0"); }),
                   "Floating point division by zero"},
        CasoErrore{"LZero", esempioCon([](prova::Rete& r) { r.arco("1", "2", "0"); }),
                   "Floating point division by zero"},
        CasoErrore{"LNegativa", esempioCon([](prova::Rete& r) { r.arco("1", "2", "-5"); }),
                   "Invalid floating point operation"}),
    [](const auto& caso) { return std::string(caso.param.nome); });
// clang-format on

// A network beyond the node limit is refused before any table is sized; one
// at the limit is read.
TEST(LeggiModello, LimiteDeiNodi) {
    // These nodes have neither pipes nor a reservoir, yet reading succeeds: a missing connection
    // is an error of the solve, not of the reading.
    prova::Rete rete;
    for (int i = 0; i < 100000; ++i) {
        rete.nodo("0");
    }
    StatoCalcolo stato;
    LeggiModello(rete.righe(), stato);
    EXPECT_EQ(stato.nNodi(), 100000u);

    // The same list grows to 100001 nodes. FAIL returns from the test without throwing, so the
    // catch below cannot swallow it.
    rete.nodo("0");
    try {
        LeggiModello(rete.righe(), stato);
        FAIL() << "nessun errore";
    } catch (const Errore& e) {
        EXPECT_STREQ(e.what(), "La rete ha 100001 nodi: il calcolo ne accetta al massimo 100000");
    }
}

} // namespace
} // namespace bv
