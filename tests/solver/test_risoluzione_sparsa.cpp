// The sparse LDL^T solve against the Gauss-Jordan inversion it replaces:
// same iterations, heads, listed matrices, limit checks and error texts.
#include "rete_prova.h"
#include "reti_generate.h"
#include "solver/calcolo.h"
#include "solver/risoluzione.h"
#include "solver/verifiche.h"

#include "common/errori.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace bv {
namespace {

struct Corsa {
    StatoCalcolo stato;
    EsitoIterazione esito;
    std::vector<std::vector<double>> C;        // rows listed in the last iteration
    std::vector<std::vector<double>> Cinversa; // likewise
    std::string errore;
};

Corsa corri(const std::vector<std::string>& righe, MetodoRisoluzione metodo,
            const char* limite = "100") {
    Corsa c;
    const Modello modello = LeggiModello(righe, c.stato);
    const auto copia = [](const RigheMatrice& m, std::vector<std::vector<double>>& copiate) {
        copiate.resize(m.righe());
        for (std::size_t i = 0; i < m.righe(); ++i) {
            const std::span<const double> riga = m.riga(i);
            copiate[i].assign(riga.begin(), riga.end());
        }
    };
    try {
        c.esito = RisolviRete(
            modello, c.stato, "0,001", limite, false,
            [&](const Iterazione& it) {
                copia(it.C, c.C);
                copia(it.Cinversa, c.Cinversa);
            },
            {}, metodo);
        CalcolaRisultatiTubazioni(c.stato);
    } catch (const Errore& e) {
        c.errore = e.what();
    }
    return c;
}

// The numbers of the pipes and nodes each check reports, with the default limits.
std::vector<std::vector<std::size_t>> fuoriLimite(const StatoCalcolo& stato) {
    const ImpostazioniCalcolo imp;
    std::vector<std::vector<std::size_t>> elenchi(2);
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        if (VelocitaFuoriLimiti(stato.velocita(t), imp.VminTXT, imp.VmaxTXT)) {
            elenchi[0].push_back(t + 1);
        }
    }
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        if (CaricoFuoriLimiti(stato, k, imp.HminTXT, imp.HmaxTXT)) {
            elenchi[1].push_back(k + 1);
        }
    }
    return elenchi;
}

struct CasoGenerato {
    const char* nome;
    std::vector<std::string> righe;
};

void PrintTo(const CasoGenerato& caso, std::ostream* os) {
    *os << caso.nome;
}

class SparsoControGaussJordan : public ::testing::TestWithParam<CasoGenerato> {};

double scartoCarichi(const Corsa& a, const Corsa& b) {
    double scarto = 0.0;
    for (std::size_t k = 0; k < a.stato.nNodi(); ++k) {
        scarto = std::max(scarto, std::fabs(a.stato.CarichiH[k] - b.stato.CarichiH[k]));
    }
    return scarto;
}

// Largest difference relative to the entry (or absolute below 1).
double scartoRelativo(const std::vector<std::vector<double>>& a,
                      const std::vector<std::vector<double>>& b) {
    double scarto = a.size() == b.size() ? 0.0 : 1.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            scarto =
                std::max(scarto, std::fabs(a[i][j] - b[i][j]) / std::max(1.0, std::fabs(b[i][j])));
        }
    }
    return scarto;
}

// One solve: the same C, its inverse and the heads to rounding.
TEST_P(SparsoControGaussJordan, UnaRisoluzione) {
    const Corsa sparso = corri(GetParam().righe, MetodoRisoluzione::Sparso, "1");
    const Corsa denso = corri(GetParam().righe, MetodoRisoluzione::GaussJordan, "1");
    ASSERT_EQ(sparso.errore, "");
    ASSERT_EQ(denso.errore, "");
    EXPECT_TRUE(sparso.C == denso.C);
    EXPECT_LT(scartoRelativo(sparso.Cinversa, denso.Cinversa), 1e-11);
    EXPECT_LT(scartoCarichi(sparso, denso), 1e-10);
}

// The whole iteration: the same count, heads and checks. Where two heads are
// nearly equal, Y = y h^(Alfa-1) magnifies the last bits of h, so the
// differences of one solve (below 1e-10 m) grow over the iterations to a
// few 1e-9 m, still far below the listed ten-thousandths.
TEST_P(SparsoControGaussJordan, StesseIterazioniCarichiEVerifiche) {
    const Corsa sparso = corri(GetParam().righe, MetodoRisoluzione::Sparso);
    const Corsa denso = corri(GetParam().righe, MetodoRisoluzione::GaussJordan);
    ASSERT_EQ(sparso.errore, "");
    ASSERT_EQ(denso.errore, "");
    EXPECT_EQ(sparso.esito.iterazioni, denso.esito.iterazioni);
    EXPECT_EQ(sparso.esito.convergenza, denso.esito.convergenza);
    EXPECT_LT(scartoCarichi(sparso, denso), 5e-8);
    EXPECT_EQ(fuoriLimite(sparso.stato), fuoriLimite(denso.stato));
}

INSTANTIATE_TEST_SUITE_P(
    Reti, SparsoControGaussJordan,
    ::testing::Values(CasoGenerato{"Griglia60", reteAMaglie(60)},
                      CasoGenerato{"Irregolare40", reteIrregolare(40, 3)},
                      CasoGenerato{"Irregolare150", reteIrregolare(150, 5)},
                      CasoGenerato{"Irregolare300", reteIrregolare(300, 7)},
                      CasoGenerato{"Irregolare450", reteIrregolare(450, 11)},
                      CasoGenerato{"ParalleleEAnelloSuSeStesso",
                                   prova::reteEsempio().arco("1", "2").arco("2", "2").righe()}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A C that no LDL^T factors goes through Gauss-Jordan, which tells a zero
// pivot after a non-zero entry (division by zero) from one after a zero
// (invalid operation), in the same iteration as before.
struct CasoSingolare {
    const char* nome;
    prova::Rete rete;
    const char* errore;
};

void PrintTo(const CasoSingolare& caso, std::ostream* os) {
    *os << caso.nome;
}

class SingolareComeGaussJordan : public ::testing::TestWithParam<CasoSingolare> {};

TEST_P(SingolareComeGaussJordan, StessoErrore) {
    const auto& righe = GetParam().rete.righe();
    EXPECT_EQ(corri(righe, MetodoRisoluzione::Sparso).errore, GetParam().errore);
    EXPECT_EQ(corri(righe, MetodoRisoluzione::GaussJordan).errore, GetParam().errore);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SingolareComeGaussJordan,
    ::testing::Values(
        CasoSingolare{"SenzaSerbatoio", prova::Rete().nodo("0,01").nodo("0").arco("1", "2"),
                      "Floating point division by zero\n"
                      "Nodi non collegati ad alcun serbatoio: 1, 2 (2 nodi)"},
        CasoSingolare{"GruppoStaccato",
                      prova::Rete()
                          .nodo("0,01")
                          .nodo("0,01")
                          .nodo("0,01")
                          .serbatoio("50")
                          .arco("4", "1")
                          .arco("2", "3"),
                      "Invalid floating point operation\n"
                      "Nodi non collegati ad alcun serbatoio: 2, 3 (2 nodi)"},
        CasoSingolare{
            "NodoIsolatoInMezzo",
            prova::Rete().nodo("0,01").nodo("0").nodo("0,01").serbatoio("50").arco("4", "1").arco(
                "1", "3"),
            "Invalid floating point operation\nNodo non collegato ad alcun serbatoio: 2"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace bv

namespace bv {
namespace {

// A large network with a part cut off stops before any matrix is built: the
// error names the first ten nodes of the part and counts them all.
TEST(ParteStaccata, ReteGrandeNominaINodi) {
    std::vector<std::string> righe = reteIrregolare(12000, 7);
    const auto archi = std::count(righe.begin(), righe.end(), "---ARCO---");
    for (int i = 0; i < 14; ++i) {
        righe.insert(righe.end(), {"---NODO---", std::to_string(12001 + i), "X", "10", "Y", "20",
                                   "Port. Usc", "0,001", "Serbatoio", "no", "Pompa", "no"});
    }
    for (int i = 0; i < 13; ++i) {
        righe.insert(righe.end(), {"---ARCO---", std::to_string(archi + 1 + i), "nodo iniziale",
                                   std::to_string(12001 + i), "nodo finale",
                                   std::to_string(12002 + i), "Lunghezz mtr", "100", "scabrezza",
                                   "90", "diametro mm", "100", "materiale m", "2,00"});
    }
    EXPECT_EQ(corri(righe, MetodoRisoluzione::Sparso).errore,
              "Invalid floating point operation\n"
              "Nodi non collegati ad alcun serbatoio: 12001, 12002, 12003, 12004, 12005, 12006, "
              "12007, 12008, 12009, 12010 … (14 nodi)");
}

} // namespace
} // namespace bv
