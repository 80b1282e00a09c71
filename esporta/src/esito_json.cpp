// JSON form of the results: heads per node, pipe results with the flow
// direction, and the failing elements of every limit check.
#include "esporta/esito_json.h"

#include "solver/verifiche.h"

namespace bv {

nlohmann::json esitoJson(const EsitoCalcolo& esito, const StatoCalcolo& stato) {
    nlohmann::json nodi = nlohmann::json::array();
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        nodi.push_back(
            {{"numero", k + 1}, {"carico", stato.CarichiH[k]}, {"serbatoio", stato.serbatoio(k)}});
    }
    nlohmann::json tubazioni = nlohmann::json::array();
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        const NodiMonteValle verso = MonteValle(stato, t);
        tubazioni.push_back({{"numero", t + 1},
                             {"nodoIn", stato.nodoIn(t)},
                             {"nodoFn", stato.nodoFn(t)},
                             {"j", stato.RisultatiTubazioni(t, risultato::j)},
                             {"v", stato.RisultatiTubazioni(t, risultato::v)},
                             {"Q", stato.RisultatiTubazioni(t, risultato::Q)},
                             {"monte", verso.monte},
                             {"valle", verso.valle}});
    }
    return {{"iterazioni", esito.iterazioni},
            {"convergenza", esito.convergenza},
            {"nodi", nodi},
            {"tubazioni", tubazioni},
            {"verifiche",
             {{"velocitaElevate", esito.fuoriLimite[VelocitaElevate]},
              {"velocitaBasse", esito.fuoriLimite[VelocitaBasse]},
              {"carichiAlti", esito.fuoriLimite[CarichiAlti]},
              {"carichiBassi", esito.fuoriLimite[CarichiBassi]}}}};
}

} // namespace bv
