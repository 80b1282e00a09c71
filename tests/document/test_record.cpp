// Node, arc and pump records: what the writers append and how the lookups
// find records by their marker and number lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errori.h"
#include "document/documento.h"

namespace bv {
namespace {

using Righe = std::vector<std::string>;

// Flow is fixed at "0,00" and no pump is set. The head matters only when the reservoir flag is
// true.
DatiNuovoNodo nodo(std::string numero, std::string x, std::string y, bool serbatoio = false,
                   std::string carico = "") {
    return {std::move(numero), std::move(x), std::move(y),     "0,00",
            serbatoio,         std::nullopt, std::move(carico)};
}

// Length, roughness and diameter are fixed, so tests vary just the number, ends and material; the
// default 0 writes exponent "2,00".
DatiNuovoArco arco(std::string numero, std::string iniziale, std::string finale,
                   int materiale = 0) {
    return {std::move(numero), std::move(iniziale), std::move(finale), "100", "90", "100",
            materiale};
}

// Copies the tail of the document; the start must not exceed the line count, or the iterator range
// is invalid.
Righe righeDa(const Documento& d, std::size_t inizio) {
    return Righe(d.righe().begin() + static_cast<std::ptrdiff_t>(inizio), d.righe().end());
}

TEST(RecordNodo, OrdinarioPompaESerbatoio) {
    Documento d;
    // The head text is dropped because the node is no reservoir, and the missing pump is written
    // as "no". Only the third node gets the two extra lines.
    d.aggiungiNodo({"1", "120", "80", "0,005", false, std::nullopt, "ignorato"});
    d.aggiungiNodo({"2", "200", "90", "0,00", false, std::string("1"), ""});
    d.aggiungiNodo({"3", "300", "95", "0,00", true, std::nullopt, "55,5"});

    // clang-format off
    EXPECT_EQ(d.righe(), (Righe{
        "---NODO---", "1", "X", "120", "Y", "80", "Port. Usc", "0,005", "Serbatoio", "no", "Pompa", "no",
        "---NODO---", "2", "X", "200", "Y", "90", "Port. Usc", "0,00",  "Serbatoio", "no", "Pompa", "1",
        "---NODO---", "3", "X", "300", "Y", "95", "Port. Usc", "0,00",  "Serbatoio", "si", "Pompa", "no",
        "Carico", "55,5"}));
    // clang-format on
}

TEST(RecordNodo, UnaPompaSceltaVuotaRestaVuota) {
    Documento d;
    // An engaged but empty pump is stored as an empty line, unlike nullopt, which gives "no".
    d.aggiungiNodo({"1", "1", "1", "0", false, std::string(), ""});
    EXPECT_EQ(d.riga(11), "");
}

TEST(RecordArco, EsponenteDelMateriale) {
    const std::vector<std::pair<int, std::string>> materiali = {
        {0, "2,00"}, {1, "1,82"}, {2, "1,78"}};
    for (const auto& [indice, esponente] : materiali) {
        Documento d;
        d.aggiungiArco({"7", "3", "4", "250", "85", "150", indice});
        EXPECT_EQ(d.righe(), (Righe{"---ARCO---", "7", "nodo iniziale", "3", "nodo finale", "4",
                                    "Lunghezz mtr", "250", "scabrezza", "85", "diametro mm", "150",
                                    "materiale m", esponente}));
    }
    Documento d;
    // Both sides of the range 0 to 2 are refused before anything is appended, so the document
    // still has no lines.
    EXPECT_THROW(d.aggiungiArco(arco("1", "1", "2", 3)), std::invalid_argument);
    EXPECT_THROW(d.aggiungiArco(arco("1", "1", "2", -1)), std::invalid_argument);
    EXPECT_EQ(d.conta(), 0u);
}

TEST(RecordPompa, SediciRighe) {
    Documento d;
    // One marker, one number and two labels, each label followed by six values, make 16 lines.
    // Heads come before flows.
    d.aggiungiPompa("2", {"40", "38", "35", "30", "22", "10"},
                    {"0", "0,01", "0,02", "0,03", "0,04", "0,05"});
    EXPECT_EQ(d.righe(), (Righe{"---POMPA---", "2", "H [m]", "40", "38", "35", "30", "22", "10",
                                "Qp [mc/sec]", "0", "0,01", "0,02", "0,03", "0,04", "0,05"}));
}

TEST(RecordPompa, NumeroLettoDalDocumentoStesso) {
    // The number is a view of a line that moves when the list grows.
    Documento d;
    d.aggiungi("7");
    const std::array<std::string, 6> valori{"1", "2", "3", "4", "5", "6"};
    // One call might happen not to move the storage. Twenty calls add 320 lines, so growth falls
    // at different points of the record.
    for (int volta = 0; volta < 20; ++volta) {
        d.aggiungiPompa(d.riga(0), valori, valori);
    }
    EXPECT_EQ(d.contaMarcatori(marcatore::Pompa), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(d.riga(1 + 16 * i + 1), "7") << "pompa " << i + 1;
    }
}

// Node 3 is a reservoir (14 lines) between two ordinary nodes (12 lines).
Documento tuttiITipiDiNodo() {
    // The nodes stand in the order 1, 3, 2, so a number does not tell a node's position. Sixteen
    // lines precede the first.
    Documento d;
    d.scriviIntestazione("r", "p", std::nullopt, "0");
    d.aggiungi("***DATI RETE***");
    d.aggiungiNodo(nodo("1", "10", "20"));
    d.aggiungiNodo(nodo("3", "30", "40", true, "50"));
    d.aggiungiNodo(nodo("2", "-5", "60"));
    return d;
}

TEST(CercaNodo, RecordDi12E14Righe) {
    const Documento d = tuttiITipiDiNodo();
    // Positions are zero-based marker lines: 16, then 16 + 12 = 28, then 28 + 14 = 42 because node
    // 3 carries a head pair.
    EXPECT_EQ(d.cercaNodo("1"), 16);
    EXPECT_EQ(d.cercaNodo("3"), 28);
    EXPECT_EQ(d.cercaNodo("2"), 42);
    EXPECT_EQ(d.posizioneNodo("3"), (Punto{30, 40}));
    EXPECT_EQ(d.posizioneNodo("2"), (Punto{-5, 60}));
}

TEST(CercaNodo, IlNumeroSiConfrontaComeTesto) {
    const Documento d = tuttiITipiDiNodo();
    // The last entry equals a marker line, which must not be taken for a number. A miss is -1 from
    // one look-up and an empty optional from the other.
    for (const char* numero : {"03", " 3", "3 ", "4", "", "---NODO---"}) {
        EXPECT_EQ(d.cercaNodo(numero), -1) << numero;
        EXPECT_FALSE(d.posizioneNodo(numero).has_value()) << numero;
    }
}

TEST(CercaNodo, DoppioniPrimoPerCercaUltimoPerPosizione) {
    Documento d;
    d.aggiungiNodo(nodo("1", "10", "10"));
    d.aggiungiNodo(nodo("1", "99", "98"));
    EXPECT_EQ(d.cercaNodo("1"), 0);
    EXPECT_EQ(d.posizioneNodo("1"), (Punto{99, 98}));
}

TEST(CercaNodo, CoordinateNonIntere) {
    // Coordinates must be whole numbers, so "1,5" throws even though other fields use a decimal
    // comma. A bad value is an error, unlike an unknown node, which gives an empty result.
    for (const char* x : {"", "1,5", "abc"}) {
        Documento d;
        d.aggiungiNodo(nodo("1", x, "10"));
        EXPECT_THROW(d.posizioneNodo("1"), ErroreConversione) << x;
    }
    // A record cut short by the end of the document reads empty values.
    Documento tronco;
    // X is valid here; Y at +5 lies past the end, reads as empty and fails the conversion.
    tronco.sostituisciTutto({"---NODO---", "1", "X", "10"}, false);
    EXPECT_THROW(tronco.posizioneNodo("1"), ErroreConversione);
}

TEST(CercaArchi, EntrambiIVersiInOrdineDiDocumento) {
    Documento d;
    d.aggiungiArco(arco("1", "3", "7"));
    d.aggiungiArco(arco("2", "03", "7"));
    d.aggiungiArco(arco("3", "7", "3"));
    d.aggiungiArco(arco("4", "3", "8"));
    d.aggiungiArco(arco("5", "7", "03"));

    // Arcs start every 14 lines, so the first and third are at 0 and 28. Asking in reverse keeps
    // document order, and "03" selects the other pair, 14 and 56.
    EXPECT_EQ(d.cercaArchi("3", "7"), (std::vector<std::size_t>{0, 28}));
    EXPECT_EQ(d.cercaArchi("7", "3"), (std::vector<std::size_t>{0, 28}));
    EXPECT_EQ(d.cercaArchi("03", "7"), (std::vector<std::size_t>{14, 56}));
    EXPECT_TRUE(d.cercaArchi("3", "3").empty());
}

TEST(CercaArchi, SoloDaiMarcatoriDiArco) {
    // A node record whose +3/+5 happen to read 3 and 7 is not an arc.
    Documento d;
    // X at +3 and Y at +5 sit at the same offsets as an arc's ends, so the marker is what tells
    // the records apart.
    d.aggiungiNodo(nodo("1", "3", "7"));
    EXPECT_TRUE(d.cercaArchi("3", "7").empty());
}

TEST(Marcatori, ContaDopoAverLettoUnTesto) {
    Documento d;
    d.impostaTesto("---NODO---\r\n1\r\n---NODO--- \r\n---nodo---\r\n---ARCO---\r\n---NODO---");
    EXPECT_EQ(d.contaMarcatori(marcatore::Nodo), 2u);
    EXPECT_EQ(d.contaMarcatori(marcatore::Arco), 1u);
    EXPECT_EQ(d.contaMarcatori(marcatore::Pompa), 0u);
    EXPECT_EQ(d.cercaMarcatore(marcatore::Arco), 4);
    EXPECT_EQ(d.cercaMarcatore(marcatore::DatiAltri), -1);
}

TEST(InserisciCarico, LaCoppiaPiuRecenteStaA13) {
    Documento d = tuttiITipiDiNodo();
    const long serbatoio = d.cercaNodo("3");
    const long successivo = d.cercaNodo("2");

    // The new pair goes in at +12, below the marker, so the index of node 3 stays valid while node
    // 2 moves from 42 to 44. An index held for a later record must be looked up again.
    d.inserisciCarico(static_cast<std::size_t>(serbatoio), "62");

    const auto i = static_cast<std::size_t>(serbatoio);
    EXPECT_EQ(d.riga(i + 12), "Carico");
    EXPECT_EQ(d.riga(i + 13), "62");
    EXPECT_EQ(d.riga(i + 14), "Carico");
    EXPECT_EQ(d.riga(i + 15), "50");
    EXPECT_EQ(d.cercaNodo("2"), successivo + 2);
    EXPECT_EQ(d.posizioneNodo("2"), (Punto{-5, 60}));
}

TEST(InserisciCarico, NodoOrdinarioDiventaDi14Righe) {
    Documento d = tuttiITipiDiNodo();
    const auto i = static_cast<std::size_t>(d.cercaNodo("2"));
    // Node 2 is the last record, so the pair directly after its pump line also ends the document.
    d.inserisciCarico(i, "35,5");
    EXPECT_EQ(righeDa(d, i + 11), (Righe{"no", "Carico", "35,5"}));
}

TEST(InserisciCarico, RecordTroncoAccodaLaCoppia) {
    Documento d;
    d.sostituisciTutto({"---NODO---", "1", "X", "10"}, true);
    d.inserisciCarico(0, "40");
    EXPECT_EQ(d.righe(), (Righe{"---NODO---", "1", "X", "10", "Carico", "40"}));
}

} // namespace
} // namespace bv
