// Repeated solves with changing pipe sizes: the same heads as the
// calculation, and head sensitivities that match a finite difference.
#include "solver/rete_variabile.h"

#include "common/numeri.h"
#include "reti_generate.h"
#include "solver/modello.h"
#include "solver/risoluzione.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bv {
namespace {

// The two solvers stop at different thresholds, 1e-9 here and 0,000001 in RisolviRete, so their
// heads are compared to 1e-5 only.
TEST(ReteVariabile, DaGliStessiCarichiDellIterazioneDelCalcolo) {
    const std::vector<std::string> righe = reteIrregolare(300, 7);
    StatoCalcolo stato;
    const Modello modello = LeggiModello(righe, stato);
    ReteVariabile rete(modello, stato);
    ASSERT_TRUE(rete.risolvi(1e-9));
    RisolviRete(modello, stato, "0,000001", "500", false, {});
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        EXPECT_NEAR(rete.carichi()[k], stato.CarichiH[k], 1e-5) << k;
    }
    // Pipe results are worked out from the heads, so this call has to come before velocita is
    // read.
    CalcolaRisultatiTubazioni(stato);
    for (std::size_t t = 0; t < stato.nTubazioni(); t += 17) {
        const double j = rete.dislivello(t) / stato.DatiTubazioni(t, tubo::L);
        EXPECT_NEAR(VelocitaTubo(stato.DatiTubazioni(t, tubo::K), stato.DatiTubazioni(t, tubo::D), j),
                    stato.velocita(t), 1e-6)
            << t;
    }
}

// With weight 1 on one node and 0 elsewhere, derivate[t] is the change of that node's head per
// unit of ln y of pipe t. Multiplying y by exp(1e-4) raises ln y by 1e-4, hence the division. That
// division also multiplies a head error by 10000, which is why the solves go down to 1e-11.
TEST(ReteVariabile, LaSensibilitaDeiCarichiEQuellaDiUnaPiccolaVariazione) {
    const std::vector<std::string> righe = reteIrregolare(120, 3);
    StatoCalcolo stato;
    const Modello modello = LeggiModello(righe, stato);
    ReteVariabile rete(modello, stato);
    ASSERT_TRUE(rete.risolvi(1e-11));
    const std::size_t nodo = 60;
    std::vector<double> pesi(stato.nNodi(), 0.0);
    pesi[nodo] = 1.0;
    std::vector<double> derivate;
    rete.sensibilita(pesi, derivate);
    for (const std::size_t t : {0UL, 40UL, 90UL, 150UL}) {
        const double y = stato.DatiTubazioni(t, tubo::y);
        const double Alfa = stato.DatiTubazioni(t, tubo::Alfa);
        const double prima = rete.carichi()[nodo];
        rete.impostaTubo(t, y * std::exp(1e-4), Alfa);
        ASSERT_TRUE(rete.risolvi(1e-11));
        const double differenza = (rete.carichi()[nodo] - prima) / 1e-4;
        EXPECT_NEAR(derivate[t], differenza, 1e-3 * std::fabs(differenza) + 1e-6) << t;
        // The old values are put back and solved again, because derivate belongs to the starting
        // sizes and the next difference must begin from them.
        rete.impostaTubo(t, y, Alfa);
        ASSERT_TRUE(rete.risolvi(1e-11));
    }
}

} // namespace
} // namespace bv
