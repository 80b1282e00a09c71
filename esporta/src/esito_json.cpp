// JSON form of the results: heads per node, pipe results with the flow
// direction, and the failing elements of every limit check.
#include "esporta/esito_json.h"

#include "scrittore_json.h"
#include "solver/verifiche.h"

namespace bv {

namespace {

// Streams the results in one pass, each helper writing its array at the writer's current position.
// The writer is shared by reference, so every opening call needs its closing call in matching
// order before control returns. Array indices start at 0 while the output numbers start at 1, so
// index 0 is written as 1.
long long numero(std::size_t indice) {
    return static_cast<long long>(indice + 1);
}

// Writes only the array, so the caller must have written its key just before; scriviTubazioni
// relies on the same.
void scriviNodi(ScrittoreJson& json, const StatoCalcolo& stato) {
    json.apriVettore();
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        json.elemento();
        json.apriOggetto();
        json.membro("carico", stato.CarichiH[k]);
        json.membro("numero", numero(k));
        json.membro("serbatoio", stato.serbatoio(k));
        json.chiudiOggetto();
    }
    json.chiudiVettore();
}

void scriviTubazioni(ScrittoreJson& json, const StatoCalcolo& stato) {
    json.apriVettore();
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        const NodiMonteValle verso = MonteValle(stato, t);
        json.elemento();
        json.apriOggetto();
        // Capitals sort before small letters, which puts "Q" ahead of "j" and "nodoFn" ahead of
        // "nodoIn".
        json.membro("Q", stato.RisultatiTubazioni(t, risultato::Q));
        json.membro("j", stato.RisultatiTubazioni(t, risultato::j));
        // Node numbers from the results are written unchanged, without numero(), which is applied
        // only to the loop index.
        json.membro("monte", static_cast<long long>(verso.monte));
        json.membro("nodoFn", static_cast<long long>(stato.nodoFn(t)));
        json.membro("nodoIn", static_cast<long long>(stato.nodoIn(t)));
        json.membro("numero", numero(t));
        json.membro("v", stato.RisultatiTubazioni(t, risultato::v));
        json.membro("valle", static_cast<long long>(verso.valle));
        json.chiudiOggetto();
    }
    json.chiudiVettore();
}

// Unlike the two array writers above, this one writes its own key. An empty list still yields the
// key with an empty array, so readers find all four checks present.
void scriviNumeri(ScrittoreJson& json, std::string_view nome, const std::vector<int>& numeri) {
    json.chiave(nome);
    json.apriVettore();
    for (const int n : numeri) {
        json.elemento();
        json.valore(static_cast<long long>(n));
    }
    json.chiudiVettore();
}

} // namespace

// Members in alphabetical order, the order readers have always received.
void scriviEsitoJson(std::ostream& uscita, const EsitoCalcolo& esito, const StatoCalcolo& stato) {
    ScrittoreJson json(uscita);
    json.apriOggetto();
    json.membro("convergenza", esito.convergenza);
    json.membro("iterazioni", static_cast<long long>(esito.iterazioni));
    json.chiave("nodi");
    scriviNodi(json, stato);
    json.chiave("tubazioni");
    scriviTubazioni(json, stato);
    json.chiave("verifiche");
    json.apriOggetto();
    // Each list is picked by its named index, so the order of these calls sets only the order of
    // the keys.
    scriviNumeri(json, "carichiAlti", esito.fuoriLimite[CarichiAlti]);
    scriviNumeri(json, "carichiBassi", esito.fuoriLimite[CarichiBassi]);
    scriviNumeri(json, "velocitaBasse", esito.fuoriLimite[VelocitaBasse]);
    scriviNumeri(json, "velocitaElevate", esito.fuoriLimite[VelocitaElevate]);
    json.chiudiOggetto();
    json.chiudiOggetto();
}

} // namespace bv
