// The example networks shipped with the program: prova.dri is exactly what
// the writers produce, and paese.dri is a complete, consistent town network.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cartella_prova.h"
#include "common/numeri.h"
#include "document/file_rete.h"
#include "document/tracciato.h"
#include "esempio_prova.h"

namespace bv {
namespace {

// Checks the example files in the folder the build gives as BRENNVALE_ESEMPI, in two ways: by
// comparing their bytes with a copy written into a temporary folder, and by reading the records
// one by one. The Paese fixture loads paese.dri again for each test and collects the line indices
// of the node and pipe markers. The tests then build record views from the document and one of
// those indices.
const std::filesystem::path Esempi = BRENNVALE_ESEMPI;

TEST(Esempi, ProvaHaIByteDeiWriter) {
    prova::CartellaProva cartella;
    scriviFileRete(cartella.file("prova.dri"), prova::reteProva());
    EXPECT_EQ(prova::leggiByte(Esempi / "prova.dri"), prova::leggiByte(cartella.file("prova.dri")));
}

// Matches whole lines only and returns ascending indices, so entry k is the record that comes k-th
// in the file, counted from 0.
std::vector<std::size_t> marcatori(const Documento& d, std::string_view marcatore) {
    std::vector<std::size_t> indici;
    for (std::size_t i = 0; i < d.conta(); ++i) {
        if (d.riga(i) == marcatore) {
            indici.push_back(i);
        }
    }
    return indici;
}

class Paese : public ::testing::Test {
  protected:
    void SetUp() override {
        // The load must come first, since the two scans below run over its lines.
        leggiFileRete(Esempi / "paese.dri", rete);
        nodi = marcatori(rete, marcatore::Nodo);
        archi = marcatori(rete, marcatore::Arco);
    }

    // The indices in nodi and archi are positions in this document and hold only while no line is
    // added or removed; the tests just read it.
    Documento rete;
    std::vector<std::size_t> nodi;
    std::vector<std::size_t> archi;
};

TEST_F(Paese, NumeriInOrdineESerbatoiInFondo) {
    ASSERT_GE(nodi.size(), 20u);
    ASSERT_LE(nodi.size(), 40u);
    for (std::size_t k = 0; k < nodi.size(); ++k) {
        const RecordNodo nodo(rete, nodi[k]);
        EXPECT_EQ(nodo.numero(), std::to_string(k + 1));
        // Marks the last two nodes: with 25 nodes, k = 23 and 24, which are numbers 24 and 25.
        // Adding on the left avoids a subtraction that would wrap on a small unsigned size.
        const bool serbatoio = k + 2 >= nodi.size();
        EXPECT_EQ(nodo.testoSerbatoio(), serbatoio ? "si" : "no") << "nodo " << k + 1;
    }
    for (std::size_t t = 0; t < archi.size(); ++t) {
        EXPECT_EQ(RecordArco(rete, archi[t]).numero(), std::to_string(t + 1));
    }
}

TEST_F(Paese, UnaPompaUsataDaUnNodo) {
    const long pompe = rete.cercaMarcatore(marcatore::DatiPompe);
    ASSERT_GE(pompe, 0);
    // The count taken by numeroPompe and the number of pump markers are checked separately, as the
    // two could disagree in a badly edited file.
    EXPECT_EQ(numeroPompe(rete.righe()), 1u);
    const auto record = marcatori(rete, marcatore::Pompa);
    ASSERT_EQ(record.size(), 1u);
    const RecordPompa pompa(rete, record[0]);
    EXPECT_EQ(pompa.campo(tracciato::pompa::Numero), "1");
    for (std::size_t punto = 0; punto < tracciato::pompa::Punti; ++punto) {
        // Each point of the curve must be readable as a number; the text itself is printed when it
        // is not.
        EXPECT_NO_THROW(ValoreDaTesto(pompa.carico(punto))) << pompa.carico(punto);
        EXPECT_NO_THROW(ValoreDaTesto(pompa.portata(punto))) << pompa.portata(punto);
    }

    std::size_t nodiPompa = 0;
    for (const std::size_t i : nodi) {
        // A node without a pump gives an empty optional and is not counted.
        if (const auto pompaDelNodo = RecordNodo(rete, i).pompa()) {
            EXPECT_EQ(*pompaDelNodo, "1");
            ++nodiPompa;
        }
    }
    EXPECT_EQ(nodiPompa, 1u);
}

TEST_F(Paese, ValoriPlausibili) {
    for (const std::size_t i : nodi) {
        const RecordNodo nodo(rete, i);
        const Punto p = nodo.posizione();
        EXPECT_TRUE(p.x >= 10 && p.x <= 610 && p.y >= 10 && p.y <= 530) << nodo.numero();
        // Reservoirs are judged by their head and the other nodes by their demand, so a row's
        // unused value is not checked.
        if (nodo.serbatoio()) {
            EXPECT_GE(ValoreDaTesto(nodo.carico()), 35.0);
            EXPECT_LE(ValoreDaTesto(nodo.carico()), 45.0);
        } else {
            EXPECT_GE(ValoreDaTesto(nodo.portata()), 0.001);
            EXPECT_LE(ValoreDaTesto(nodo.portata()), 0.008);
        }
    }
    std::set<std::string> materiali;
    for (const std::size_t i : archi) {
        const RecordArco arco(rete, i);
        EXPECT_GE(ValoreDaTesto(arco.lunghezza()), 80.0);
        EXPECT_LE(ValoreDaTesto(arco.lunghezza()), 400.0);
        EXPECT_GE(ValoreDaTesto(arco.scabrezza()), 80.0);
        EXPECT_LE(ValoreDaTesto(arco.scabrezza()), 100.0);
        EXPECT_GE(ValoreDaTesto(arco.diametro()), 100.0);
        EXPECT_LE(ValoreDaTesto(arco.diametro()), 200.0);
        materiali.insert(arco.esponente());
    }
    // The exponents are compared as text, so "2" would not pass for "2,00". Set equality also asks
    // that each of the three occurs at least once.
    EXPECT_EQ(materiali, (std::set<std::string>{"1,78", "1,82", "2,00"}));
}

// Every pipe joins two different existing nodes, no two pipes join the same
// pair, and every node is reached from the first reservoir.
TEST_F(Paese, ReteConnessaSenzaTubiDoppi) {
    const int n = static_cast<int>(nodi.size());
    // Nodes are numbered from 1; the extra slot lets a number serve directly as index, and slot 0
    // stays empty.
    std::vector<std::vector<int>> vicini(static_cast<std::size_t>(n) + 1);
    std::set<std::pair<int, int>> coppie;
    for (const std::size_t i : archi) {
        const RecordArco arco(rete, i);
        const int a = InteroDaTesto(arco.nodoIniziale());
        const int b = InteroDaTesto(arco.nodoFinale());
        // This has to stop the test, because a and b are used as indices just below.
        ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << a << "-" << b;
        // minmax puts the smaller number first, so 3-7 and 7-3 give the same pair and the second
        // insertion fails.
        EXPECT_TRUE(coppie.insert(std::minmax(a, b)).second) << a << "-" << b;
        vicini[static_cast<std::size_t>(a)].push_back(b);
        vicini[static_cast<std::size_t>(b)].push_back(a);
    }
    std::set<int> raggiunti;
    const std::function<void(int)> visita = [&](int nodo) {
        // The insertion doubles as the visited check: a node met again is not expanded, which ends
        // the recursion on looped networks.
        if (raggiunti.insert(nodo).second) {
            for (const int altro : vicini[static_cast<std::size_t>(nodo)]) {
                visita(altro);
            }
        }
    };
    // Pipes were stored in both directions, so one walk from node n reaches its whole connected
    // part, and any isolated node makes the count fall short.
    visita(n);
    EXPECT_EQ(raggiunti.size(), nodi.size());
}

TEST_F(Paese, RiscrittoIdentico) {
    prova::CartellaProva cartella;
    scriviFileRete(cartella.file("paese.dri"), rete);
    // Equality here also means that the file uses CR LF throughout and no character that
    // Windows-1252 lacks.
    EXPECT_EQ(prova::leggiByte(Esempi / "paese.dri"), prova::leggiByte(cartella.file("paese.dri")));
}

} // namespace
} // namespace bv
