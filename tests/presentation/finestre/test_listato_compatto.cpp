// The packed listing gives back every line exactly as it was written,
// whatever mix of packed and plain lines, runs of "\t0" and text it holds.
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
    const std::vector<std::string> righe = {
        "",
        "0",
        "1  :\t3\t1\t0,006",
        "velocità\t1,9098",
        "\t-0,1053\t0,1473",                                      // odd number of characters
        "\t0,0\t0\t0,05\t0",                                      // "\t0" that begins a number
        "\t-0,1" + ripeti("\t0", 5) + "\t0,5" + ripeti("\t0", 6), // runs about the shortest
        "\t7" + ripeti("\t0", 70000) + "\t-2", // a run longer than one count holds
        ripeti("\t0", 3) + "\tx",              // a character outside the digits
        "\t1\t2\r",
    };
    ListatoCompatto listato(righe);
    ASSERT_EQ(listato.size(), righe.size());
    std::string appoggio;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(listato.riga(i, appoggio), righe[i]) << "riga " << i;
        EXPECT_EQ(listato.riga(i), righe[i]) << "riga " << i;
    }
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
