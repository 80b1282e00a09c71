// Parts of a network that carry no water: a junction with no outflow at the
// end of a branch, a loop hanging from the network, a pipe between two
// junctions of equal head. They take their neighbours' heads and calculate.
#include "rete_prova.h"
#include "solver/risoluzione.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bv {
namespace {

struct Risultato {
    StatoCalcolo stato;
    EsitoIterazione esito;
};

Risultato calcola(const prova::Rete& rete, MetodoRisoluzione metodo) {
    Risultato r;
    const Modello modello = LeggiModello(rete.righe(), r.stato);
    r.esito = RisolviRete(modello, r.stato, "0,0001", "100", false, {}, {}, metodo);
    CalcolaRisultatiTubazioni(r.stato);
    return r;
}

struct CasoPortataNulla {
    const char* nome;
    prova::Rete rete;
    std::vector<int> fermi; // nodes with no flow through them: head of node `guida`
    int guida;
    std::vector<int> senzaPortata; // pipes that carry nothing
};

void PrintTo(const CasoPortataNulla& caso, std::ostream* os) {
    *os << caso.nome;
}

class PortataNulla : public ::testing::TestWithParam<CasoPortataNulla> {};

// Where water flows, the heads of the worked example without the parts
// added to it; where it does not, the head of the junction they hang from.
// Both solvers.
TEST_P(PortataNulla, CalcolaConICarichiDelNodoVicino) {
    const Risultato esempio = calcola(prova::reteEsempio(), MetodoRisoluzione::Sparso);
    for (const MetodoRisoluzione metodo :
         {MetodoRisoluzione::Sparso, MetodoRisoluzione::GaussJordan}) {
        const Risultato r = calcola(GetParam().rete, metodo);
        EXPECT_TRUE(r.esito.convergenza);
        EXPECT_NEAR(r.stato.CarichiH[0], esempio.stato.CarichiH[0], 1e-6);
        EXPECT_NEAR(r.stato.CarichiH[1], esempio.stato.CarichiH[1], 1e-6);
        const double guida = r.stato.caricoNodo(GetParam().guida);
        for (const int nodo : GetParam().fermi) {
            EXPECT_NEAR(r.stato.caricoNodo(nodo), guida, 1e-6) << "nodo " << nodo;
        }
        for (const int t : GetParam().senzaPortata) {
            EXPECT_LT(r.stato.RisultatiTubazioni(t - 1, risultato::Q), 1e-5) << "tubazione " << t;
        }
    }
}

prova::Rete esempioCon(std::initializer_list<const char*> portate) {
    prova::Rete rete;
    rete.intestazione("Prova", "Rossi").nodo("0,01").nodo("0,005").serbatoio("50");
    for (const char* portata : portate) {
        rete.nodo(portata);
    }
    rete.arco("3", "1", "100").arco("1", "2", "200");
    return rete;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PortataNulla,
    ::testing::Values(
        CasoPortataNulla{"TerminaleSenzaPortata", esempioCon({"0"}).arco("2", "4"), {4}, 2, {3}},
        CasoPortataNulla{
            "RamoDiTreNodiSenzaPortata",
            esempioCon({"0", "0", "0"}).arco("1", "4").arco("4", "5").arco("5", "6", "50"),
            {4, 5, 6},
            1,
            {3, 4, 5}},
        CasoPortataNulla{"AnelloAppesoSenzaPortata",
                         esempioCon({"0", "0", "0"})
                             .arco("2", "4", "30")
                             .arco("4", "5", "80", "70", "150")
                             .arco("5", "6", "60")
                             .arco("6", "4", "90", "90", "80", "1,82"),
                         {4, 5, 6},
                         2,
                         {3, 4, 5, 6}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace bv
