// The design of diameters: exact optimum against enumeration on small
// generated networks, stability, the infeasible case, the pipe list, and a
// design written into the network that the calculation then passes.
#include "dimensiona/progetto.h"

#include "../solver/rete_prova.h"
#include "common/errori.h"
#include "common/numeri.h"
#include "document/file_rete.h"
#include "solver/calcolo.h"
#include "solver/rete_variabile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace bv {
namespace {

struct CasoPiccolo {
    unsigned seme;
    int nodi;   // unknown-head nodes; one reservoir follows
    int tubi;   // pipes in all, at most 8
    int misure; // catalogue sizes, at most 5
};

std::ostream& operator<<(std::ostream& os, const CasoPiccolo& c) {
    return os << "seme " << c.seme << ", " << c.tubi << " tubi, " << c.misure << " misure";
}

// A looped network: a random tree from the reservoir, then extra pipes.
std::vector<std::string> retePiccola(const CasoPiccolo& caso) {
    std::mt19937 caso_(caso.seme);
    const auto tra = [&caso_](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso_); };
    prova::Rete rete;
    rete.intestazione("Piccola", "Prova");
    for (int k = 0; k < caso.nodi; ++k) {
        rete.nodo("0,00" + std::to_string(tra(1, 5)));
    }
    rete.serbatoio("60");
    std::vector<std::pair<int, int>> coppie{{caso.nodi + 1, 1}};
    for (int k = 2; k <= caso.nodi; ++k) {
        coppie.emplace_back(tra(1, k - 1), k);
    }
    while (static_cast<int>(coppie.size()) < caso.tubi) {
        const int a = tra(1, caso.nodi + 1);
        const int b = tra(1, caso.nodi);
        if (a != b && std::find(coppie.begin(), coppie.end(), std::pair{a, b}) == coppie.end() &&
            std::find(coppie.begin(), coppie.end(), std::pair{b, a}) == coppie.end()) {
            coppie.emplace_back(a, b);
        }
    }
    for (const auto& [a, b] : coppie) {
        rete.arco(std::to_string(a), std::to_string(b), std::to_string(tra(10, 60) * 10), "120", "100",
                  "1,78");
    }
    return rete.righe();
}

Catalogo catalogoPiccolo(int misure) {
    const Catalogo tutti = {
        {"PE", "1,78", "90", 73.6, 125, 34.16},   {"PE", "1,78", "110", 90.0, 125, 42.16},
        {"PE", "1,78", "125", 102.2, 125, 49.0},  {"PE", "1,78", "160", 130.8, 125, 67.76},
        {"ghisa", "2,00", "200", 203.2, 90, 116}, 
    };
    return {tutti.begin(), tutti.begin() + misure};
}

// Hmin at the lowest head and Vmax at the highest velocity of the design
// with every pipe at the middle size, so that both limits bind.
LimitiProgetto limitiStretti(const std::vector<std::string>& righe, const Catalogo& catalogo,
                             std::size_t nTubi) {
    LimitiProgetto limiti{0.3, 3.0, 0.0, 100.0};
    Valutatore v(righe, catalogo, TubazioniDaTesto("", nTubi), limiti);
    v.valuta(std::vector<std::size_t>(nTubi, catalogo.size() / 2));
    double minimo = 1e9;
    for (std::size_t k = 0; k < v.nNodi(); ++k) {
        if (!v.serbatoio(k)) {
            minimo = std::min(minimo, v.rete().carichi()[k]);
        }
    }
    double vMassima = 0.0;
    for (std::size_t t = 0; t < nTubi; ++t) {
        vMassima = std::max(vMassima, v.velocita(t));
    }
    limiti.Hmin = std::floor(minimo * 10.0) / 10.0;
    limiti.Vmax = std::ceil(vMassima * 10.0) / 10.0;
    return limiti;
}

Valutazione migliorePerEnumerazione(Valutatore& v, std::size_t n) {
    std::vector<std::size_t> scelta(n, 0);
    Valutazione best = v.valuta(scelta);
    while (true) {
        std::size_t i = 0;
        while (i < n && ++scelta[i] == v.nCandidati()) {
            scelta[i++] = 0;
        }
        if (i == n) {
            return best;
        }
        const Valutazione misura = v.valuta(scelta);
        if (migliore(misura, best)) {
            best = misura;
        }
    }
}

class OttimoEsatto : public ::testing::TestWithParam<CasoPiccolo> {};

TEST_P(OttimoEsatto, UgualeAllEnumerazioneCompleta) {
    const CasoPiccolo caso = GetParam();
    const std::vector<std::string> righe = retePiccola(caso);
    const Catalogo catalogo = catalogoPiccolo(caso.misure);
    const auto n = static_cast<std::size_t>(caso.tubi);
    const RichiestaProgetto richiesta{catalogo, TubazioniDaTesto("", n),
                                      limitiStretti(righe, catalogo, n)};

    Valutatore enumeratore(righe, catalogo, richiesta.tubazioni, richiesta.limiti);
    const Valutazione attesa = migliorePerEnumerazione(enumeratore, n);
    ASSERT_TRUE(attesa.fattibile());

    const EsitoProgetto esito = Dimensiona(righe, richiesta);
    ASSERT_TRUE(esito.fattibile);
    EXPECT_EQ(esito.tubiLenti.size(), attesa.lente);
    EXPECT_NEAR(esito.costoDopo, attesa.costo, 1e-6 * attesa.costo);
    EXPECT_TRUE(esito.nodiNonServiti.empty());
    EXPECT_TRUE(esito.tubiVeloci.empty());

    // Stable: the same request gives the same sizes.
    const EsitoProgetto ancora = Dimensiona(righe, richiesta);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(ancora.tubi[i].dopo.DN, esito.tubi[i].dopo.DN);
    }
}

// Up to 8 pipes and 5 sizes, each case small enough to enumerate within the
// time of a test under the sanitizers (8 pipes with 5 sizes, 390625 designs,
// take a few seconds in a release build and pass alike).
INSTANTIATE_TEST_SUITE_P(Progetto, OttimoEsatto, ::testing::Values(
    CasoPiccolo{1, 3, 3, 5}, CasoPiccolo{2, 3, 4, 5}, CasoPiccolo{3, 4, 5, 5},
    CasoPiccolo{4, 4, 6, 5}, CasoPiccolo{15, 5, 5, 5}, CasoPiccolo{7, 6, 7, 3},
    CasoPiccolo{11, 4, 8, 3}, CasoPiccolo{13, 6, 8, 3}, CasoPiccolo{14, 5, 7, 3}));

} // namespace
} // namespace bv

namespace bv {
namespace {

struct ElencoTubi {
    const char* testo;
    std::vector<std::size_t> attese; // empty: an error
};

class TubazioniScelte : public ::testing::TestWithParam<ElencoTubi> {};

TEST_P(TubazioniScelte, NumeriEIntervalliFraUnoELUltima) {
    const ElencoTubi caso = GetParam();
    if (caso.attese.empty()) {
        EXPECT_THROW(TubazioniDaTesto(caso.testo, 10), Errore) << caso.testo;
    } else {
        EXPECT_EQ(TubazioniDaTesto(caso.testo, 10), caso.attese) << caso.testo;
    }
}

INSTANTIATE_TEST_SUITE_P(Progetto, TubazioniScelte, ::testing::Values(
    ElencoTubi{"1,2,5-7", {0, 1, 4, 5, 6}},
    ElencoTubi{" 7 , 3-4,3 ", {2, 3, 6}},
    ElencoTubi{"  ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    ElencoTubi{"10", {9}},
    ElencoTubi{"0", {}}, ElencoTubi{"11", {}}, ElencoTubi{"5-3", {}}, ElencoTubi{"3-", {}},
    ElencoTubi{"a", {}}, ElencoTubi{"1,,2", {}}, ElencoTubi{"+2", {}}));

TEST(Progetto, ConUnCaricoMinimoIrraggiungibileDiceQualiNodiNonSonoServiti) {
    const std::vector<std::string> righe = prova::reteEsempio().righe(); // reservoir at 50 m
    const Catalogo catalogo = LeggiFileCatalogo(BRENNVALE_ESEMPI "/catalogo_tubi.csv");
    const EsitoProgetto esito = Dimensiona(righe, {catalogo, {0, 1}, {0.0, 3.0, 50.0, 60.0}});
    EXPECT_FALSE(esito.fattibile);
    EXPECT_EQ(esito.nodiNonServiti, (std::vector<int>{1, 2}));
    // What the largest sizes give: the largest pipe of the catalogue, ductile iron DN 600.
    for (const TuboProgettato& tubo : esito.tubi) {
        EXPECT_EQ(tubo.dopo.DN, "600") << tubo.tubazione;
    }
}

TEST(Progetto, IlProgettoApplicatoSuPaesePassaIlCalcoloDelProgramma) {
    Documento documento;
    leggiFileRete(BRENNVALE_ESEMPI "/paese.dri", documento);
    const Catalogo catalogo =
        SerieCatalogo(LeggiFileCatalogo(BRENNVALE_ESEMPI "/catalogo_tubi.csv"), "PE100 PN16");
    const ImpostazioniCalcolo imp;
    const LimitiProgetto limiti = LimitiDaTesti(imp.VminTXT, imp.VmaxTXT, imp.HminTXT, imp.HmaxTXT);
    const std::vector<std::size_t> tutte =
        TubazioniDaTesto("", documento.contaMarcatori(marcatore::Arco));
    const EsitoProgetto esito = Dimensiona(documento.righe(), {catalogo, tutte, limiti});
    ASSERT_TRUE(esito.fattibile);
    EXPECT_GT(esito.costoDopo, 0.0);

    ApplicaProgetto(documento, esito);
    StatoCalcolo stato;
    ControlloCalcolo controllo;
    controllo.listato = false;
    const EsitoCalcolo calcolo = EseguiCalcolo(documento.righe(), imp, stato, 1, controllo);
    ASSERT_TRUE(calcolo.completato) << calcolo.errore;
    EXPECT_TRUE(calcolo.fuoriLimite[VelocitaElevate].empty());
    EXPECT_TRUE(calcolo.fuoriLimite[CarichiBassi].empty());
    EXPECT_EQ(calcolo.fuoriLimite[VelocitaBasse], esito.tubiLenti);
    // The calculation's velocities are the design's, to the listing's decimals.
    for (const TuboProgettato& tubo : esito.tubi) {
        EXPECT_NEAR(stato.velocita(tubo.tubazione), tubo.velocitaDopo, 1e-3) << tubo.tubazione;
        EXPECT_DOUBLE_EQ(stato.DatiTubazioni(tubo.tubazione, tubo::D) * 1000.0, tubo.dopo.diametro);
        EXPECT_DOUBLE_EQ(stato.DatiTubazioni(tubo.tubazione, tubo::m), 1.78);
    }
}

} // namespace
} // namespace bv
