// Reservoir 3 (50 m) feeds node 1 through pipe 1, and node 1 feeds node 2
// through pipe 2; both cast-iron, 100 mm, K 90.
#include "esempio_prova.h"

namespace bv::prova {

Documento reteProva() {
    Documento rete;
    rete.scriviIntestazione("Prova", "Rossi", std::nullopt, "0");
    rete.aggiungi("***DATI RETE***");
    rete.aggiungiNodo({"1", "220", "200", "0,01", false, std::nullopt, ""});
    rete.aggiungiNodo({"2", "420", "320", "0,005", false, std::nullopt, ""});
    rete.aggiungiNodo({"3", "100", "100", "0,00", true, std::nullopt, "50"});
    rete.aggiungiArco({"1", "3", "1", "100", "90", "100", 0});
    rete.aggiungiArco({"2", "1", "2", "200", "90", "100", 0});
    return rete;
}

} // namespace bv::prova
