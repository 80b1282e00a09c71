// The design of diameters: the list of pipes, the case no size can serve,
// and a design written into the network that the calculation then passes.
#include "dimensiona/progetto.h"

#include "../solver/rete_prova.h"
#include "common/errori.h"
#include "document/file_rete.h"
#include "solver/calcolo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace bv {
namespace {

// The text counts pipes from one while attese holds indices from zero, so "10" in a network of ten
// pipes is index 9.
struct ElencoTubi {
    const char* testo;
    std::vector<std::size_t> attese; // empty: an error
};

class TubazioniScelte : public ::testing::TestWithParam<ElencoTubi> {};

// The network is taken to have ten pipes, which makes "11" the first number past the end. An empty
// attese can stand for an error because a blank text is no empty choice: it means all ten pipes.
TEST_P(TubazioniScelte, NumeriEIntervalliFraUnoELUltima) {
    const ElencoTubi caso = GetParam();
    if (caso.attese.empty()) {
        EXPECT_THROW(TubazioniDaTesto(caso.testo, 10), Errore) << caso.testo;
    } else {
        EXPECT_EQ(TubazioniDaTesto(caso.testo, 10), caso.attese) << caso.testo;
    }
}

// The second case covers three rules at once: spaces around numbers are ignored, the result is in
// ascending order, and pipe 3, given both alone and within 3-4, comes out once. A reversed or open
// range, an empty item and a sign are errors.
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
    // The least head asked for, 50 m, equals the reservoir's own head, so any loss along a pipe
    // leaves a node short of it whatever the size. Vmin is 0 so that no pipe counts as slow.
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
    // A single series keeps one roughness exponent for the whole network, which is why the last
    // check can expect 1.78 on every pipe.
    const Catalogo catalogo =
        SerieCatalogo(LeggiFileCatalogo(BRENNVALE_ESEMPI "/catalogo_tubi.csv"), "PE100 PN16");
    const ImpostazioniCalcolo imp;
    // The limits come from the same settings that the calculation gets below. With other limits
    // its lists of pipes and nodes out of range could not be compared with the design's.
    const LimitiProgetto limiti = LimitiDaTesti(imp.VminTXT, imp.VmaxTXT, imp.HminTXT, imp.HmaxTXT);
    const std::vector<std::size_t> tutte =
        TubazioniDaTesto("", documento.contaMarcatori(marcatore::Arco));
    const EsitoProgetto esito = Dimensiona(documento.righe(), {catalogo, tutte, limiti});
    ASSERT_TRUE(esito.fattibile);
    EXPECT_GT(esito.costoDopo, 0.0);

    // This changes the document's lines, so it must come before righe() is read again for the
    // calculation; the design itself was made on the lines as they were.
    ApplicaProgetto(documento, esito);
    StatoCalcolo stato;
    ControlloCalcolo controllo;
    controllo.listato = false;
    const EsitoCalcolo calcolo = EseguiCalcolo(documento.righe(), imp, stato, 1, controllo);
    ASSERT_TRUE(calcolo.completato) << calcolo.errore;
    EXPECT_TRUE(calcolo.fuoriLimite[VelocitaElevate].empty());
    EXPECT_TRUE(calcolo.fuoriLimite[CarichiBassi].empty());
    // The design splits its slow pipes in two lists, those no size would lift to Vmin and those
    // some size would, while the calculation gives a single one. They are joined and sorted
    // because vectors compare in order; a pipe present in both lists would appear twice and fail
    // the test.
    std::vector<int> lente = esito.tubiLenti;
    lente.insert(lente.end(), esito.tubiLentiRimediabili.begin(), esito.tubiLentiRimediabili.end());
    std::sort(lente.begin(), lente.end());
    EXPECT_EQ(calcolo.fuoriLimite[VelocitaBasse], lente);
    // The calculation's velocities are the design's, to the listing's decimals.
    for (const TuboProgettato& tubo : esito.tubi) {
        EXPECT_NEAR(stato.velocita(tubo.tubazione), tubo.velocitaDopo, 1e-3) << tubo.tubazione;
        // The state holds the diameter in metres and the catalogue in millimetres, as 0.09 against
        // 90.
        EXPECT_DOUBLE_EQ(stato.DatiTubazioni(tubo.tubazione, tubo::D) * 1000.0, tubo.dopo.diametro);
        EXPECT_DOUBLE_EQ(stato.DatiTubazioni(tubo.tubazione, tubo::m), 1.78);
    }
}

// The village network with the whole catalogue, every pipe to be designed and the limits of the
// default settings. The document is needed only while constructing: its lines are copied out, and
// each test passes them on unchanged.
struct Paese {
    std::vector<std::string> righe;
    Catalogo catalogo = LeggiFileCatalogo(BRENNVALE_ESEMPI "/catalogo_tubi.csv");
    LimitiProgetto limiti;
    std::vector<std::size_t> tutte;
    Paese() {
        Documento documento;
        leggiFileRete(BRENNVALE_ESEMPI "/paese.dri", documento);
        righe = documento.righe();
        const ImpostazioniCalcolo imp;
        limiti = LimitiDaTesti(imp.VminTXT, imp.VmaxTXT, imp.HminTXT, imp.HmaxTXT);
        tutte = TubazioniDaTesto("", documento.contaMarcatori(marcatore::Arco));
    }
};

// The progress goes through each series alone, then all of them together,
// with a count of solves that only grows and ends at the design's own.
TEST(Progetto, IlCatalogoInteroNonDaMaiUnProgettoPeggioreDiUnaSuaSerie) {
    const Paese paese;
    const std::size_t nSerie = MaterialiCatalogo(paese.catalogo).size();
    // With one series the comparison below would set a design against itself.
    ASSERT_GT(nSerie, 1u);
    std::vector<std::size_t> passi;
    std::int64_t ultime = 0;
    bool crescenti = true;
    const EsitoProgetto misto = Dimensiona(paese.righe, {paese.catalogo, paese.tutte, paese.limiti},
                                           [&](std::int64_t soluzioni, std::size_t passo) {
                                               crescenti = crescenti && soluzioni >= ultime;
                                               ultime = soluzioni;
                                               // A step is noted only when it changes, so many
                                               // reports of one step leave one entry, and a return
                                               // to an earlier step would add another and fail.
                                               // Three series must give 0, 1, 2, 3, the last being
                                               // the search over all of them.
                                               if (passi.empty() || passi.back() != passo) {
                                                   passi.push_back(passo);
                                               }
                                               return true;
                                           });
    std::vector<std::size_t> attesi(nSerie + 1);
    std::iota(attesi.begin(), attesi.end(), 0u);
    EXPECT_EQ(passi, attesi);
    EXPECT_TRUE(crescenti);
    EXPECT_EQ(ultime, misto.soluzioni);
    ASSERT_TRUE(misto.fattibile);
    // Pipes that a size would lift to Vmin weigh more than cost in the search. With none left
    // here, the mixed design's cost is not low merely because it leaves such pipes slow.
    EXPECT_TRUE(misto.tubiLentiRimediabili.empty());
    for (const std::string& materiale : MaterialiCatalogo(paese.catalogo)) {
        const EsitoProgetto serie = Dimensiona(
            paese.righe, {SerieCatalogo(paese.catalogo, materiale), paese.tutte, paese.limiti});
        // The small allowance absorbs rounding in the summed costs.
        EXPECT_LE(misto.costoDopo, serie.costoDopo + 1e-6) << materiale;
    }
}

TEST(Progetto, FermatoDallAvanzamentoNonDaUnProgetto) {
    const Paese paese;
    std::size_t ultimo = 0;
    EXPECT_THROW(Dimensiona(paese.righe, {paese.catalogo, paese.tutte, paese.limiti},
                            [&](std::int64_t, std::size_t passo) {
                                ultimo = passo;
                                // False asks the search to stop. It comes at the first report of
                                // step 1, so step 0 has run in full, and the last step seen stays
                                // 1 because no later step may report after the refusal.
                                return passo < 1;
                            }),
                 Errore);
    EXPECT_EQ(ultimo, 1u);
}

// In steel, the cheapest design within the hard limits leaves two pipes
// below Vmin that smaller sizes would lift: the design pays for them.
TEST(Progetto, PagaPerAlzareSopraVminLeTubazioniCheUnaMisuraAlzerebbe) {
    const Paese paese;
    const Catalogo acciaio = SerieCatalogo(paese.catalogo, "acciaio");
    const EsitoProgetto esito = Dimensiona(paese.righe, {acciaio, paese.tutte, paese.limiti});
    ASSERT_TRUE(esito.fattibile);
    EXPECT_TRUE(esito.tubiLentiRimediabili.empty());
    LimitiProgetto senzaVmin = paese.limiti;
    // No velocity is below zero, so no pipe is slow any more and cost alone decides among the
    // designs within the hard limits.
    senzaVmin.Vmin = 0.0;
    const EsitoProgetto libero = Dimensiona(paese.righe, {acciaio, paese.tutte, senzaVmin});
    // The difference must be strict: equal costs would mean that lifting the slow pipes had cost
    // nothing, and the test would show no payment.
    EXPECT_LT(libero.costoDopo, esito.costoDopo);
}

} // namespace
} // namespace bv
