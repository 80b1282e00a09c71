// The packed listing gives back every line exactly as it was written,
// whatever mix of packed and plain lines, runs of "\t0" and text it holds,
// and tells how a packed line's characters fall between its tabs.
#include "presentation/listato_compatto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bv {
namespace {

std::string ripeti(const std::string& pezzo, int volte) {
    std::string testo;
    for (int i = 0; i < volte; ++i) {
        testo += pezzo;
    }
    return testo;
}

TEST(ListatoCompatto, RestituisceOgniRigaComeScritta) {
    const std::string inversa = ripeti("\t-0,1053\t12,25", 30);
    const std::vector<std::string> righe = {
        "",
        "0",
        "1  :\t3\t1\t0,006",
        "velocità\t1,9098",
        inversa,
        inversa + "\t7",              // an odd number of nibbles
        ripeti("\t0,0\t0\t0,05", 40), // "\t0" that begins a number
        ripeti("\t-0,1" + ripeti("\t0", 5) + "\t0,5" + ripeti("\t0", 6),
               20),                                       // runs about the shortest
        "\t7" + ripeti("\t0", 70000) + "\t-2",            // a run longer than one count holds
        ripeti("\t0", 300) + "\tx",                       // a character outside the digits
        ripeti("\t0", 300) + "\t" + std::string(40, '1'), // a value too long to count
        ripeti("\t1\t2", 100) + "\r",
    };
    ListatoCompatto listato(righe);
    ASSERT_EQ(listato.size(), righe.size());
    std::string appoggio;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(listato.riga(i, appoggio), righe[i]) << "riga " << i;
        EXPECT_EQ(listato.riga(i), righe[i]) << "riga " << i;
    }
    EXPECT_FALSE(listato.campi(2).has_value());
    EXPECT_TRUE(listato.campi(4).has_value());
}

// Tabs end runs of 0, 7 and 1 characters (the first "\t0" of the run ends
// the value before it), and "12,5" follows the last one.
TEST(ListatoCompatto, ContaICaratteriTraITab) {
    const ListatoCompatto listato{"\t-0,1053" + ripeti("\t0", 300) + "\t12,5"};
    const auto campi = listato.campi(0);
    ASSERT_TRUE(campi.has_value());
    CampiRiga attesi;
    attesi.primaDiTab[0] = 1;
    attesi.primaDiTab[7] = 1;
    attesi.primaDiTab[1] = 300;
    attesi.ultimo = 4;
    EXPECT_EQ(campi->primaDiTab, attesi.primaDiTab);
    EXPECT_EQ(campi->ultimo, attesi.ultimo);
}

// Blocks of whole lines, each ended by a line feed, empty lines included.
TEST(ListatoCompatto, DivideIBlocchiInRighe) {
    ListatoCompatto listato;
    listato.aggiungiBlocco("Matrice C \n\n\t0\t0\t1,5\n");
    listato.aggiungiBlocco("fine\n");
    const std::vector<std::string> attese = {"Matrice C ", "", "\t0\t0\t1,5", "fine"};
    ASSERT_EQ(listato.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(listato.riga(i), attese[i]);
    }
}

} // namespace
} // namespace bv
