// Removing nodes with their pipes: what stays must read as a whole network
// again (numbers 1 … N in document order, pipe ends following their nodes),
// and no line outside the removed records may change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/documento.h"
#include "document/rimozione.h"

namespace bv {
namespace {

using Righe = std::vector<std::string>;
using Numeri = std::vector<std::optional<std::size_t>>;
constexpr auto Via = std::nullopt;

Righe nodo(const std::string& numero, const std::string& portata) {
    return {"---NODO---", numero,  "X",         "100", "Y",     "200",
            "Port. Usc",  portata, "Serbatoio", "no",  "Pompa", "no"};
}

Righe arco(const std::string& numero, const std::string& da, const std::string& a) {
    return {"---ARCO---",   numero, "nodo iniziale", da,   "nodo finale", a,
            "Lunghezz mtr", "100",  "scabrezza",     "90", "diametro mm", "150",
            "materiale m",  "2,00"};
}

Righe unisci(std::initializer_list<Righe> parti) {
    Righe tutte;
    for (const Righe& parte : parti) {
        tutte.insert(tutte.end(), parte.begin(), parte.end());
    }
    return tutte;
}

// Header and pump block, which no removal touches.
const Righe Testa = {
    "------RETE-----", "prova", "***DATIPOMPE***", "numero", "1", "---POMPA---", "1", "H [m]"};

// A reservoir with an older head pair after its own: the whole record goes
// or stays, and stays whole.
const Righe Serbatoio = {"---NODO---", "1",  "X",     "0",  "Y",      "0",  "Port. Usc", "0",
                         "Serbatoio",  "si", "Pompa", "no", "Carico", "50", "Carico",    "48"};

TEST(RimuoviNodi, RinumeraNodiETubazioniCheRestano) {
    Documento d;
    d.sostituisciTutto(unisci({Testa, Serbatoio, nodo("2", "0,1"), nodo("3", "0,2"),
                               nodo("4", "0,3"), nodo("5", "0,4"), arco("1", "1", "2"),
                               arco("2", "2", "3"), arco("3", "4", "3"), arco("4", "5", "4")}),
                       true);

    const EsitoRimozione esito = rimuoviNodi(d, {"3"});

    EXPECT_EQ(d.righe(), unisci({Testa, Serbatoio, nodo("2", "0,1"), nodo("3", "0,3"),
                                 nodo("4", "0,4"), arco("1", "1", "2"), arco("2", "4", "3")}));
    EXPECT_EQ(esito.nodi, (Numeri{1, 2, Via, 3, 4}));
    EXPECT_EQ(esito.archi, (Numeri{1, Via, Via, 2}));
    EXPECT_TRUE(d.ultimaSenzaACapo());
}

// Pipes may stand anywhere, records may be cut short, ends may name nothing:
// what the record holds is renumbered, what it lacks is not invented.
TEST(RimuoviNodi, RecordFuoriPostoOTroncati) {
    Documento d;
    d.sostituisciTutto(unisci({Testa,
                               arco("7", "3", "9"),
                               nodo("2", "0,1"),
                               nodo("3", "0,2"),
                               nodo("4", "0,3"),
                               arco("8", "4", "2"),
                               {"---ARCO---", "9", "nodo iniziale", "4"}}),
                       false);

    const EsitoRimozione esito = rimuoviNodi(d, {"2"});

    EXPECT_EQ(d.righe(), unisci({Testa,
                                 arco("1", "1", "9"),
                                 nodo("1", "0,2"),
                                 nodo("2", "0,3"),
                                 {"---ARCO---", "2", "nodo iniziale", "2"}}));
    EXPECT_EQ(esito.nodi, (Numeri{Via, 1, 2}));
    EXPECT_EQ(esito.archi, (Numeri{1, Via, 2}));
}

TEST(RimuoviNodi, NumeriCheNonCorrispondonoANessunNodo) {
    const Righe righe = unisci({Testa, Serbatoio, nodo("2", "0,1"), arco("1", "1", "2")});
    Documento d;
    d.sostituisciTutto(righe, false);

    const EsitoRimozione esito = rimuoviNodi(d, {"02", "", "7"});

    EXPECT_EQ(d.righe(), righe);
    EXPECT_EQ(esito.nodi, (Numeri{1, 2}));
    EXPECT_EQ(esito.archi, (Numeri{1}));
}

} // namespace
} // namespace bv
