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
#include "esempio_prova.h"

namespace bv {
namespace {

const std::filesystem::path Esempi = BRENNVALE_ESEMPI;

TEST(Esempi, ProvaHaIByteDeiWriter) {
    prova::CartellaProva cartella;
    scriviFileRete(cartella.file("prova.dri"), prova::reteProva());
    EXPECT_EQ(prova::leggiByte(Esempi / "prova.dri"), prova::leggiByte(cartella.file("prova.dri")));
}

std::vector<std::size_t> marcatori(const Documento& d, std::string_view marcatore) {
    std::vector<std::size_t> indici;
    for (std::size_t i = 0; i < d.conta(); ++i) {
        if (d.riga(i) == marcatore) {
            indici.push_back(i);
        }
    }
    return indici;
}

double valore(const Documento& d, std::size_t i) {
    return ValoreDaTesto(d.riga(i));
}

class Paese : public ::testing::Test {
  protected:
    void SetUp() override {
        leggiFileRete(Esempi / "paese.dri", rete);
        nodi = marcatori(rete, marcatore::Nodo);
        archi = marcatori(rete, marcatore::Arco);
    }

    Documento rete;
    std::vector<std::size_t> nodi;
    std::vector<std::size_t> archi;
};

TEST_F(Paese, NumeriInOrdineESerbatoiInFondo) {
    ASSERT_GE(nodi.size(), 20u);
    ASSERT_LE(nodi.size(), 40u);
    for (std::size_t k = 0; k < nodi.size(); ++k) {
        EXPECT_EQ(rete.riga(nodi[k] + 1), std::to_string(k + 1));
        const bool serbatoio = k + 2 >= nodi.size();
        EXPECT_EQ(rete.riga(nodi[k] + 9), serbatoio ? "si" : "no") << "nodo " << k + 1;
    }
    for (std::size_t t = 0; t < archi.size(); ++t) {
        EXPECT_EQ(rete.riga(archi[t] + 1), std::to_string(t + 1));
    }
}

TEST_F(Paese, UnaPompaUsataDaUnNodo) {
    const long pompe = rete.cercaMarcatore(marcatore::DatiPompe);
    ASSERT_GE(pompe, 0);
    EXPECT_EQ(rete.riga(static_cast<std::size_t>(pompe) + 2), "1");
    const auto record = marcatori(rete, marcatore::Pompa);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(rete.riga(record[0] + 1), "1");
    for (std::size_t i = 3; i <= 15; i += (i == 8 ? 2 : 1)) {
        EXPECT_NO_THROW(valore(rete, record[0] + i)) << rete.riga(record[0] + i);
    }

    std::size_t nodiPompa = 0;
    for (const std::size_t i : nodi) {
        if (rete.riga(i + 11) != "no") {
            EXPECT_EQ(rete.riga(i + 11), "1");
            ++nodiPompa;
        }
    }
    EXPECT_EQ(nodiPompa, 1u);
}

TEST_F(Paese, ValoriPlausibili) {
    for (const std::size_t i : nodi) {
        const Punto p = *rete.posizioneNodo(rete.riga(i + 1));
        EXPECT_TRUE(p.x >= 10 && p.x <= 610 && p.y >= 10 && p.y <= 530) << rete.riga(i + 1);
        if (rete.riga(i + 9) == "si") {
            EXPECT_GE(valore(rete, i + 13), 35.0);
            EXPECT_LE(valore(rete, i + 13), 45.0);
        } else {
            EXPECT_GE(valore(rete, i + 7), 0.001);
            EXPECT_LE(valore(rete, i + 7), 0.008);
        }
    }
    std::set<std::string> materiali;
    for (const std::size_t i : archi) {
        EXPECT_GE(valore(rete, i + 7), 80.0);
        EXPECT_LE(valore(rete, i + 7), 400.0);
        EXPECT_GE(valore(rete, i + 9), 80.0);
        EXPECT_LE(valore(rete, i + 9), 100.0);
        EXPECT_GE(valore(rete, i + 11), 100.0);
        EXPECT_LE(valore(rete, i + 11), 200.0);
        materiali.insert(rete.riga(i + 13));
    }
    EXPECT_EQ(materiali, (std::set<std::string>{"1,78", "1,82", "2,00"}));
}

// Every pipe joins two different existing nodes, no two pipes join the same
// pair, and every node is reached from the first reservoir.
TEST_F(Paese, ReteConnessaSenzaTubiDoppi) {
    const int n = static_cast<int>(nodi.size());
    std::vector<std::vector<int>> vicini(static_cast<std::size_t>(n) + 1);
    std::set<std::pair<int, int>> coppie;
    for (const std::size_t i : archi) {
        const int a = InteroDaTesto(rete.riga(i + 3));
        const int b = InteroDaTesto(rete.riga(i + 5));
        ASSERT_TRUE(a >= 1 && a <= n && b >= 1 && b <= n && a != b) << a << "-" << b;
        EXPECT_TRUE(coppie.insert(std::minmax(a, b)).second) << a << "-" << b;
        vicini[static_cast<std::size_t>(a)].push_back(b);
        vicini[static_cast<std::size_t>(b)].push_back(a);
    }
    std::set<int> raggiunti;
    const std::function<void(int)> visita = [&](int nodo) {
        if (raggiunti.insert(nodo).second) {
            for (const int altro : vicini[static_cast<std::size_t>(nodo)]) {
                visita(altro);
            }
        }
    };
    visita(n);
    EXPECT_EQ(raggiunti.size(), nodi.size());
}

TEST_F(Paese, RiscrittoIdentico) {
    prova::CartellaProva cartella;
    scriviFileRete(cartella.file("paese.dri"), rete);
    EXPECT_EQ(prova::leggiByte(Esempi / "paese.dri"), prova::leggiByte(cartella.file("paese.dri")));
}

} // namespace
} // namespace bv
