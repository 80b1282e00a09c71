// The results JSON written straight as text: exactly the text the JSON
// library prints for the same object, and every value as the calculation left it.
#include "esporta/esito_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "../solver/rete_prova.h"

namespace bv {
namespace {

struct Calcolo {
    StatoCalcolo stato;
    EsitoCalcolo esito;
};

Calcolo calcola(const std::vector<std::string>& righe, const ImpostazioniCalcolo& imp = {}) {
    Calcolo c;
    c.esito = EseguiCalcolo(righe, imp, c.stato, 1, {});
    EXPECT_TRUE(c.esito.completato) << c.esito.errore;
    return c;
}

std::string testoJson(const Calcolo& c) {
    std::ostringstream uscita;
    scriviEsitoJson(uscita, c.esito, c.stato);
    return uscita.str();
}

// A looped grid of lato x lato nodes fed by one reservoir in a corner: pipes
// of several lengths, so the numbers take many forms.
std::vector<std::string> griglia(int lato) {
    prova::Rete rete;
    rete.intestazione("Griglia", "Prova");
    const int n = lato * lato;
    for (int k = 1; k < n; ++k) {
        rete.nodo(k % 3 == 0 ? "0" : "0,0001");
    }
    rete.serbatoio("60");
    const auto nome = [&](int r, int c) { return std::to_string(r * lato + c + 1); };
    for (int r = 0; r < lato; ++r) {
        for (int c = 0; c < lato; ++c) {
            const std::string L = std::to_string(50 + 7 * ((r + c) % 5));
            if (c + 1 < lato) {
                rete.arco(nome(r, c), nome(r, c + 1), L);
            }
            if (r + 1 < lato) {
                rete.arco(nome(r, c), nome(r + 1, c), L);
            }
        }
    }
    return rete.righe();
}

TEST(EsitoJson, TestoUgualeAQuelloDellaLibreria) {
    ImpostazioniCalcolo imp;
    imp.VminTXT = "0,01"; // some pipes too slow, some not
    // The 900 nodes of the larger grid fill the writer's block several times.
    for (const auto& righe : {prova::reteEsempio().righe(), griglia(12), griglia(30)}) {
        const std::string testo = testoJson(calcola(righe, imp));
        EXPECT_EQ(testo, nlohmann::json::parse(testo).dump(2));
    }
}

TEST(EsitoJson, ValoriDelCalcolo) {
    const Calcolo c = calcola(griglia(4));
    const auto json = nlohmann::json::parse(testoJson(c));
    EXPECT_EQ(json["iterazioni"], c.esito.iterazioni);
    EXPECT_EQ(json["convergenza"], c.esito.convergenza);
    ASSERT_EQ(json["nodi"].size(), 16U);
    for (std::size_t k = 0; k < 16; ++k) {
        EXPECT_EQ(json["nodi"][k]["numero"], k + 1);
        EXPECT_EQ(json["nodi"][k]["carico"].get<double>(), c.stato.CarichiH[k]); // exact round trip
        EXPECT_EQ(json["nodi"][k]["serbatoio"], k == 15);
    }
    ASSERT_EQ(json["tubazioni"].size(), c.stato.nTubazioni());
    const auto& tubo = json["tubazioni"][1];
    EXPECT_EQ(tubo["nodoIn"], 1);
    EXPECT_EQ(tubo["nodoFn"], 5);
    EXPECT_EQ(tubo["Q"].get<double>(), c.stato.RisultatiTubazioni(1, risultato::Q));
    EXPECT_EQ(tubo["monte"], 5); // heads fall away from the reservoir at node 16
    EXPECT_EQ(json["verifiche"]["velocitaBasse"].get<std::vector<int>>(),
              c.esito.fuoriLimite[VelocitaBasse]);
    EXPECT_TRUE(json["verifiche"]["velocitaElevate"].empty());
}

} // namespace
} // namespace bv
