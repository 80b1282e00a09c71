// The design over every series of the shipped catalogue on a generated
// network of just over 500 pipes, where the search makes a single descent
// from the best design of one series alone instead of its restarts.
#include "dimensiona/progetto.h"

#include "reti_generate.h"
#include "solver/rete_variabile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bv {
namespace {

struct ReteGrande {
    std::vector<std::string> righe;
    Catalogo catalogo = LeggiFileCatalogo(BRENNVALE_ESEMPI "/catalogo_tubi.csv");
    std::vector<std::size_t> tutte;
    LimitiProgetto limiti{0.3, 100.0, -1e9, 1e9};

    // Hmin at the lowest head and Vmax at the highest velocity of the design
    // with every pipe at a middle size of PE100, so that both limits bind.
    explicit ReteGrande(unsigned seme) : righe(reteIrregolare(370, seme)) {
        tutte = TubazioniDaTesto("", static_cast<std::size_t>(
                                         std::count(righe.begin(), righe.end(), "---ARCO---")));
        Valutatore v(righe, SerieCatalogo(catalogo, "PE100 PN16"), tutte, limiti);
        v.valuta(std::vector<std::size_t>(tutte.size(), v.nCandidati() / 2));
        double minimo = 1e9;
        for (std::size_t k = 0; k < v.nNodi(); ++k) {
            if (!v.serbatoio(k)) {
                minimo = std::min(minimo, v.rete().carichi()[k]);
            }
        }
        double vMassima = 0.0;
        for (const std::size_t t : tutte) {
            vMassima = std::max(vMassima, v.velocita(t));
        }
        limiti.Hmin = std::floor(minimo);
        limiti.Vmax = std::max(3.0, std::ceil(vMassima * 10.0) / 10.0);
    }
};

// A design measured in the whole catalogue: slow pipes count as liftable by
// any size of any series, as the search over every series counts them.
Valutazione misuraNelCatalogo(Valutatore& intero, const EsitoProgetto& esito) {
    std::vector<std::size_t> scelta;
    for (const TuboProgettato& tubo : esito.tubi) {
        std::size_t c = 0;
        while (c < intero.nCandidati() && (intero.candidato(c).materiale != tubo.dopo.materiale ||
                                           intero.candidato(c).DN != tubo.dopo.DN)) {
            ++c;
        }
        EXPECT_LT(c, intero.nCandidati()) << tubo.tubazione;
        scelta.push_back(std::min(c, intero.nCandidati() - 1));
    }
    return intero.valuta(scelta);
}

// Two networks of 370 nodes where a descent over every series from the
// economical start alone does worse than PE100 by itself: on seed 12 it
// leaves a pipe below Vmin that a size would lift, on seed 13 it costs more
// (the best design there is PE100's own).
class GrandeProgetto : public ::testing::TestWithParam<unsigned> {};

TEST_P(GrandeProgetto, TutteLeSerieNonPeggioDellaMiglioreSerieEUgualeDueVolte) {
    const ReteGrande rete(GetParam());
    ASSERT_GT(rete.tutte.size(), 500u);
    const RichiestaProgetto richiesta{rete.catalogo, rete.tutte, rete.limiti};
    const EsitoProgetto misto = Dimensiona(rete.righe, richiesta);
    ASSERT_TRUE(misto.fattibile);

    Valutatore intero(rete.righe, rete.catalogo, rete.tutte, rete.limiti);
    const Valutazione misuraMista = misuraNelCatalogo(intero, misto);
    EXPECT_DOUBLE_EQ(misuraMista.costo, misto.costoDopo);
    for (const std::string& materiale : MaterialiCatalogo(rete.catalogo)) {
        const EsitoProgetto serie = Dimensiona(
            rete.righe, {SerieCatalogo(rete.catalogo, materiale), rete.tutte, rete.limiti});
        const Valutazione misuraSerie = misuraNelCatalogo(intero, serie);
        EXPECT_FALSE(migliore(misuraSerie, misuraMista))
            << materiale << ": " << misuraSerie.costo << " € e " << misuraSerie.lente
            << " lente contro " << misuraMista.costo << " € e " << misuraMista.lente;
    }

    const EsitoProgetto ancora = Dimensiona(rete.righe, richiesta);
    ASSERT_EQ(ancora.tubi.size(), misto.tubi.size());
    for (std::size_t i = 0; i < misto.tubi.size(); ++i) {
        EXPECT_EQ(ancora.tubi[i].dopo.materiale, misto.tubi[i].dopo.materiale) << i;
        EXPECT_EQ(ancora.tubi[i].dopo.DN, misto.tubi[i].dopo.DN) << i;
    }
    EXPECT_EQ(ancora.costoDopo, misto.costoDopo);
    EXPECT_EQ(ancora.soluzioni, misto.soluzioni);
}

INSTANTIATE_TEST_SUITE_P(Grande, GrandeProgetto, ::testing::Values(12u, 13u));

} // namespace
} // namespace bv
