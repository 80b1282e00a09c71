// The listing's rows of numbers: runs of zeros of any length among other
// values come out as the number texts one by one would.
#include "solver/listato.h"

#include <gtest/gtest.h>

#include "common/errori.h"
#include "common/numeri.h"

#include <cmath>
#include <vector>

namespace bv {
namespace {

std::vector<double> zeri(std::size_t quanti) {
    return std::vector<double>(quanti, 0.0);
}

// The parts are copied in the order given, so one row can mix runs of zeros with other values.
std::vector<double> unite(std::initializer_list<std::vector<double>> parti) {
    std::vector<double> riga;
    for (const auto& parte : parti) {
        riga.insert(riga.end(), parte.begin(), parte.end());
    }
    return riga;
}

// The run lengths sit around multiples of 64: 63, 64 and 65, then 127 = 2 * 64 - 1 and 129 = 2 *
// 64 + 1. The value -0.0 compares equal to 0.0 but carries a sign bit, so its text is checked too.
// An empty row must leave just "x".
TEST(Listato, RigaDiValoriComeUnTestoAllaVolta) {
    const std::vector<std::vector<double>> righe = {
        {},
        zeri(1),
        zeri(63),
        zeri(64),
        zeri(65),
        zeri(200),
        unite({zeri(64), {1.5, -0.0, 2.25}, zeri(129), {-3.00005, 0.00004}, zeri(2)}),
        unite({{-0.0}, zeri(127), {7e-300, -1e-9, 123456.78915}}),
    };
    for (const std::vector<double>& riga : righe) {
        std::string attesa = "x";
        for (const double v : riga) {
            attesa += "\t" + TestoDaValore(v);
        }
        Listato listato;
        listato.testo("x");
        listato.valori(riga.data(), riga.size());
        listato.fineRiga();
        ASSERT_EQ(listato.righe().size(), 1U);
        EXPECT_EQ(listato.righe()[0], attesa) << riga.size() << " valori";
    }
}

// The exception must come from valori itself, since fineRiga is not called, and the 70 zeros in
// front must not hide the NaN.
TEST(Listato, ValoreNonNumericoDopoGliZeriFallisceComeIlTesto) {
    const std::vector<double> riga = unite({zeri(70), {std::nan("")}});
    Listato listato;
    EXPECT_THROW(listato.valori(riga.data(), riga.size()), ErroreAritmetico);
}

} // namespace
} // namespace bv
