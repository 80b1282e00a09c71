// The iteration: heads and pipe results against hand-checked networks,
// continuity at every node, the inversion and the ways the loop ends.
#include "rete_prova.h"
#include "solver/risoluzione.h"

#include "common/errori.h"
#include "document/file_rete.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bv {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Hp and ultima grow together, one entry for each call of the iteration callback, so the same
// index in both means the same listed iteration.
struct Soluzione {
    StatoCalcolo stato;
    EsitoIterazione esito;
    std::vector<std::vector<double>> Hp; // per listed iteration
    std::vector<bool> ultima;            // per listed iteration: marked as the last
};

// Runs the whole chain in the order it needs: read the model, iterate to the heads, then derive
// the pipe results from them. With mostra false just the last iteration reaches the callback, so
// Hp and ultima have one entry; with true they have one per iteration. Errors pass through to the
// caller.
Soluzione risolvi(const std::vector<std::string>& righe, const char* precisione = "0,001",
                  const char* limite = "100", bool mostra = false) {
    Soluzione s;
    const Modello modello = LeggiModello(righe, s.stato);
    s.esito = RisolviRete(modello, s.stato, precisione, limite, mostra, [&s](const Iterazione& it) {
        s.Hp.push_back(it.Hp);
        s.ultima.push_back(it.ultima);
    });
    CalcolaRisultatiTubazioni(s.stato);
    return s;
}

// Net flow into every unknown node equals its outflow: with Q = y |dH|^Alfa.
void verificaContinuita(const StatoCalcolo& stato, double tolleranza) {
    // Flows are recomputed here from heads and pipe data instead of being read from
    // RisultatiTubazioni, so the check does not depend on CalcolaRisultatiTubazioni.
    std::vector<double> netto(stato.nNodi(), 0.0);
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        // Pipe ends are node numbers from 1, while the heads and netto are indexed from 0.
        const int a = stato.nodoIn(t) - 1;
        const int b = stato.nodoFn(t) - 1;
        const double dH = stato.CarichiH[a] - stato.CarichiH[b];
        const double q = stato.DatiTubazioni(t, tubo::y) *
                         std::pow(std::fabs(dH), stato.DatiTubazioni(t, tubo::Alfa));
        // The sign of dH gives the direction: a positive dH takes q from a and gives it to b. In
        // the worked example the first pipe drops from 50 to 43.8404, so q = 0.0060436 *
        // sqrt(6.1596) = 0.015.
        netto[a] -= std::copysign(q, dH);
        netto[b] += std::copysign(q, dH);
    }
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        // A reservoir supplies or takes whatever balances the network, so its net flow has no
        // fixed value to compare with.
        if (!stato.serbatoio(k)) {
            EXPECT_NEAR(netto[k], stato.DatiNodi(k, nodo::Qui), tolleranza) << "nodo " << k + 1;
        }
    }
}

// The figures can be followed by hand: the first pipe feeds both nodes, 0.01 + 0.005 = 0.015, and
// the second carries the remaining 0.005. With a diameter of 0.1 the area is 0.007854, which gives
// the speeds 1.9098 and 0.6366. The first gradient is 6.1596 / 100 = 0.0616.
TEST(RisolviRete, EsempioConvergeInQuattordiciIterazioni) {
    const Soluzione s = risolvi(prova::reteEsempio().righe(), "0,001", "100", true);
    EXPECT_EQ(s.esito.iterazioni, 14);
    EXPECT_TRUE(s.esito.convergenza);
    ASSERT_EQ(s.Hp.size(), 14U);
    // The mark must be on exactly one iteration, and the next check makes that the last one
    // listed.
    EXPECT_EQ(std::count(s.ultima.begin(), s.ultima.end(), true), 1);
    EXPECT_TRUE(s.ultima.back());
    EXPECT_NEAR(s.Hp[0][0], 47.518, 5e-4);
    EXPECT_NEAR(s.Hp[0][1], 46.348, 5e-4);
    EXPECT_NEAR(s.stato.CarichiH[0], 43.8404, 5e-5);
    EXPECT_NEAR(s.stato.CarichiH[1], 42.4715, 5e-5);
    EXPECT_EQ(s.stato.CarichiH[2], 50.0);
    const Matrice& r = s.stato.RisultatiTubazioni;
    EXPECT_NEAR(r(0, risultato::j), 0.0616, 5e-5);
    EXPECT_NEAR(r(0, risultato::v), 1.9098, 5e-5);
    EXPECT_NEAR(r(0, risultato::Q), 0.015, 5e-5);
    EXPECT_NEAR(r(1, risultato::v), 0.6366, 5e-5);
    EXPECT_NEAR(r(1, risultato::Q), 0.005, 5e-5);
    EXPECT_TRUE(s.stato.valido);
    verificaContinuita(s.stato, 1e-4);
}

// This is the worked example with the reservoir moved from node 3 to node 1. The heads must move
// with their nodes, although the positions among the unknowns no longer match the node numbers.
TEST(RisolviRete, SerbatoioPrimoDaGliStessiCarichi) {
    auto rete = prova::Rete().serbatoio("50").nodo("0,01").nodo("0,005");
    rete.arco("1", "2", "100").arco("2", "3", "200");
    const Soluzione s = risolvi(rete.righe());
    EXPECT_EQ(s.stato.CarichiH[0], 50.0);
    EXPECT_NEAR(s.stato.CarichiH[1], 43.8404, 5e-5);
    EXPECT_NEAR(s.stato.CarichiH[2], 42.4715, 5e-5);
    EXPECT_NEAR(s.stato.RisultatiTubazioni(0, risultato::Q), 0.015, 5e-5);
}

// The added pipe equals the second one, so each carries half of 0.005. With m = 2 the head loss
// goes with the square of the flow and falls to a quarter: (43.8404 - 42.4715) / 4 = 0.3422, and
// 43.8404 - 0.3422 = 43.4982.
TEST(RisolviRete, TubazioniInParalleloSiSommano) {
    auto rete = prova::reteEsempio();
    rete.arco("1", "2", "200");
    const Soluzione s = risolvi(rete.righe());
    EXPECT_NEAR(s.stato.CarichiH[0], 43.8404, 5e-5);
    EXPECT_NEAR(s.stato.CarichiH[1], 43.4982, 5e-5);
    // Solved again with a precision ten times finer, because the continuity tolerance here is 1e-5
    // rather than the 1e-4 used for the example at 0,001.
    verificaContinuita(risolvi(rete.righe(), "0,0001").stato, 1e-5);
}

// Nodes 1 to 4 form a ring that the reservoir, node 5, feeds at both 1 and 3, so the split of the
// flow is not known from the outflows alone and continuity is what gets checked.
TEST(RisolviRete, MagliaChiusaRispettaLaContinuita) {
    auto rete = prova::Rete().nodo("0,01").nodo("0,02").nodo("0,005").nodo("0,01").serbatoio("80");
    rete.arco("5", "1")
        .arco("1", "2", "150")
        .arco("2", "3")
        .arco("3", "4", "300")
        .arco("4", "1")
        .arco("5", "3", "250");
    const Soluzione s = risolvi(rete.righe(), "0,0001");
    EXPECT_TRUE(s.esito.convergenza);
    verificaContinuita(s.stato, 1e-5);
}

// BRENNVALE_ESEMPI must be defined as a string literal, since it is joined to the file name at
// compile time. Reservoirs are left out of the range check because their heads are given, not
// calculated.
TEST(RisolviRete, EsempioDelPaeseConvergeConCarichiNeiLimitiPredefiniti) {
    const auto paese = leggiFileTesto(BRENNVALE_ESEMPI "/paese.dri");
    const Soluzione s = risolvi(paese.righe, "0,0001");
    EXPECT_TRUE(s.esito.convergenza);
    verificaContinuita(s.stato, 1e-5);
    for (std::size_t k = 0; k < s.stato.nNodi(); ++k) {
        if (!s.stato.serbatoio(k)) {
            EXPECT_GT(s.stato.CarichiH[k], 20.0) << "nodo " << k + 1;
            EXPECT_LT(s.stato.CarichiH[k], 40.0) << "nodo " << k + 1;
        }
    }
}

// The new pipe joins two fixed heads, so the unknown heads must stay those of the example. Its
// water runs from node 4 at 55 to node 3 at 50, against the order in which the ends are written,
// yet j = 5 / 100 and Q are expected positive.
TEST(RisolviRete, TubazioneTraDueSerbatoiHaSoloRisultati) {
    auto rete = prova::reteEsempio();
    rete.serbatoio("55").arco("3", "4", "100");
    const Soluzione s = risolvi(rete.righe());
    EXPECT_NEAR(s.stato.CarichiH[0], 43.8404, 5e-5);
    EXPECT_NEAR(s.stato.CarichiH[1], 42.4715, 5e-5);
    EXPECT_DOUBLE_EQ(s.stato.RisultatiTubazioni(2, risultato::j), 5.0 / 100.0);
    EXPECT_GT(s.stato.RisultatiTubazioni(2, risultato::Q), 0.0);
}

// With no unknown heads there is nothing to iterate on, but one iteration is still counted and the
// pipe still gets its results: (50 - 40) / 100 = 0.1.
TEST(RisolviRete, SoloSerbatoiFinisceAllaPrimaIterazione) {
    auto rete = prova::Rete().serbatoio("50").serbatoio("40");
    rete.arco("1", "2");
    const Soluzione s = risolvi(rete.righe());
    EXPECT_EQ(s.esito.iterazioni, 1);
    EXPECT_DOUBLE_EQ(s.stato.RisultatiTubazioni(0, risultato::j), 0.1);
}

// Both limits are texts with a decimal comma. The loop ends at the first count that is not below
// limite: 2,5 gives 3, while 0 and -3 give 1 because the count is already 1 when it is compared.
// Four cases use precision 0 so that the limit, not convergence, ends the loop.
struct CasoLimite {
    const char* precisione;
    const char* limite;
    int iterazioni;
};

class LimiteIterazioni : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(LimiteIterazioni, SiFermaQuandoIlConteggioLoRaggiunge) {
    const Soluzione s =
        risolvi(prova::reteEsempio().righe(), GetParam().precisione, GetParam().limite);
    EXPECT_EQ(s.esito.iterazioni, GetParam().iterazioni);
    EXPECT_FALSE(s.esito.convergenza);
    EXPECT_EQ(s.ultima,
              std::vector<bool>{true}); // only the last iteration is listed, marked as such
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, LimiteIterazioni,
                         ::testing::Values(CasoLimite{"0,001", "1", 1}, CasoLimite{"0", "0", 1},
                                           CasoLimite{"0", "-3", 1}, CasoLimite{"0", "2,5", 3},
                                           CasoLimite{"0", "20", 20}));
// clang-format on

TEST(RisolviRete, PrecisioneNonNumericaDopoLaPrimaInversione) {
    // The model is read outside the checked lambda, so the conversion error can come only from
    // RisolviRete, which receives the precision as text.
    StatoCalcolo stato;
    const Modello modello = LeggiModello(prova::reteEsempio().righe(), stato);
    EXPECT_THAT(
        [&] { RisolviRete(modello, stato, "abc", "100", false, [](const Iterazione&) {}); },
        ThrowsMessage<ErroreConversione>(StrEq("'abc' is not a valid floating point value")));
}

// nodi is the second line of the message alone; the test puts the arithmetic error text and the
// line break in front of it.
struct CasoSingolare {
    const char* nome;
    prova::Rete rete;
    const char* nodi;
};

class MatriceSingolare : public ::testing::TestWithParam<CasoSingolare> {};

// The first line is the inversion's own text; the second names the nodes.
TEST_P(MatriceSingolare, DivisionePerZero) {
    // Reading accepts these networks: nodes without a path to a reservoir are refused by
    // RisolviRete, not by LeggiModello.
    auto righe = GetParam().rete.righe();
    StatoCalcolo stato;
    const Modello modello = LeggiModello(righe, stato);
    EXPECT_THAT(
        [&] { RisolviRete(modello, stato, "0,001", "100", false, [](const Iterazione&) {}); },
        ThrowsMessage<ErroreAritmetico>(StrEq("Floating point division by zero\n" +
                                              std::string(GetParam().nodi))));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, MatriceSingolare,
                         ::testing::Values(CasoSingolare{"SenzaSerbatoio", prova::Rete().nodo("0,01").nodo("0").arco("1", "2"),
                                                         "Nodi non collegati ad alcun serbatoio: 1, 2 (2 nodi)"},
                                           CasoSingolare{"NodoIsolato", prova::Rete().nodo("0").nodo("0,01").serbatoio("50").arco("3", "2"),
                                                         "Nodo non collegato ad alcun serbatoio: 1"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });
// clang-format on

TEST(InvertiGaussJordan, InversaDiUnaMatriceNota) {
    // The inversion overwrites its argument, so the original values stay in valori. Multiplying
    // them by the result must give the identity, which checks the inverse without a second table
    // of expected numbers.
    Matrice a(3, 3);
    const double valori[3][3] = {{4, -2, 0}, {-2, 5, -1}, {0, -1, 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            a(i, j) = valori[i][j];
        }
    }
    InvertiGaussJordan(a);
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            double prodotto = 0.0;
            for (std::size_t c = 0; c < 3; ++c) {
                prodotto += valori[i][c] * a(c, j);
            }
            EXPECT_NEAR(prodotto, i == j ? 1.0 : 0.0, 1e-12);
        }
    }
}

// The first matrix has an inverse, but its pivot is 0 and rows are not exchanged, so 1 / 0 is a
// division by zero. In the second the entry before the zero pivot is 0 as well, and 0 / 0 is an
// invalid operation with its own text. Entries not set here count as zero.
TEST(InvertiGaussJordan, PivotNulloDistingueZeroSuZero) {
    Matrice primo(2, 2); // first pivot 0: its row starts with the new 1
    primo(0, 1) = 1.0;
    primo(1, 0) = 1.0;
    EXPECT_THROW(InvertiGaussJordan(primo), ErroreAritmetico);

    Matrice secondo(2, 2); // second pivot 0 with a zero in front of it
    secondo(0, 0) = 1.0;
    EXPECT_THAT([&] { InvertiGaussJordan(secondo); },
                ThrowsMessage<ErroreAritmetico>(StrEq("Invalid floating point operation")));
}

} // namespace
} // namespace bv
