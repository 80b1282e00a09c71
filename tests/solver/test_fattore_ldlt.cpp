// The factorisation laid out once per calculation against Eigen's own
// factorize-and-solve: every solution, and every row of the inverse worked
// out in groups, must keep the same bits, over refactorisations with new values.
#include "fattore_ldlt.h"

#include <Eigen/SparseCholesky>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace bv {
namespace {

using Sparsa = Eigen::SparseMatrix<double>;

// A network-like C: a ring of n nodes with random chords, each pipe adding
// its conductance to both diagonals and minus it between its ends, and a
// few nodes tied to a reservoir (diagonal only). Both triangles are stored.
struct Rete {
    int n;
    std::vector<std::pair<int, int>> tubi;
    std::vector<int> ancorati;
};

Rete reteCasuale(int n, std::uint32_t seme) {
    std::mt19937 caso(seme);
    Rete rete{n, {}, {}};
    for (int i = 0; i < n; ++i) {
        rete.tubi.emplace_back(i, (i + 1) % n);
    }
    std::uniform_int_distribution<int> nodo(0, n - 1);
    for (int k = 0; k < n / 2; ++k) {
        const int a = nodo(caso);
        const int b = nodo(caso);
        if (a != b) {
            rete.tubi.emplace_back(a, b);
        }
    }
    for (int k = 0; k < 1 + n / 40; ++k) {
        rete.ancorati.push_back(nodo(caso));
    }
    return rete;
}

Sparsa matrice(const Rete& rete, std::uint32_t seme) {
    std::mt19937 caso(seme);
    std::uniform_real_distribution<double> conduttanza(1e-3, 50.0);
    std::vector<Eigen::Triplet<double>> voci;
    for (const auto& [a, b] : rete.tubi) {
        const double Y = conduttanza(caso);
        voci.emplace_back(a, a, Y);
        voci.emplace_back(b, b, Y);
        voci.emplace_back(a, b, -Y);
        voci.emplace_back(b, a, -Y);
    }
    for (const int a : rete.ancorati) {
        voci.emplace_back(a, a, conduttanza(caso));
    }
    Sparsa C(rete.n, rete.n);
    C.setFromTriplets(voci.begin(), voci.end());
    C.makeCompressed();
    return C;
}

bool stessiBit(const double* a, const double* b, std::size_t n) {
    return std::memcmp(a, b, n * sizeof(double)) == 0;
}

class ControEigen : public ::testing::TestWithParam<int> {};

TEST_P(ControEigen, StessiBitDiSoluzioniERigheDellInversa) {
    const Rete rete = reteCasuale(GetParam(), 17U + static_cast<std::uint32_t>(GetParam()));
    const auto n = static_cast<std::size_t>(rete.n);
    FattoreLDLT fattore(matrice(rete, 1));
    for (std::uint32_t seme = 2; seme <= 3; ++seme) { // the layout serves new values too
        const Sparsa C = matrice(rete, seme);
        Eigen::SimplicialLDLT<Sparsa, Eigen::Lower> eigen(C);
        ASSERT_EQ(eigen.info(), Eigen::Success);
        ASSERT_TRUE(fattore.fattorizza(C));

        Eigen::VectorXd B = Eigen::VectorXd::Random(rete.n);
        const Eigen::VectorXd attesa = eigen.solve(B);
        std::vector<double> H(n);
        fattore.risolvi(B.data(), H.data());
        EXPECT_TRUE(stessiBit(H.data(), attesa.data(), n));

        // Whole groups, a group started in the middle, the last group cut short.
        const std::size_t Q = FattoreLDLT::RigheInsieme;
        std::vector<double> righe;
        for (const std::size_t prima : {std::size_t{0}, Q, std::size_t{3}, n - n % Q}) {
            if (prima >= n) {
                continue;
            }
            const std::size_t quante = std::min(Q, n - prima);
            fattore.righeInversa(prima, quante, righe);
            ASSERT_EQ(righe.size(), quante * n);
            for (std::size_t r = 0; r < quante; ++r) {
                const Eigen::VectorXd riga = eigen.solve(
                    Eigen::VectorXd::Unit(rete.n, static_cast<Eigen::Index>(prima + r)));
                EXPECT_TRUE(stessiBit(righe.data() + r * n, riga.data(), n))
                    << "riga " << prima + r << " di " << n;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dimensioni, ControEigen, ::testing::Values(1, 7, 8, 61, 300));

// A C that is not positive definite (here a node whose own term is
// negative) has a pivot of D that is not positive: not factored.
TEST(FattoreLDLT, MatriceNonDefinitaPositivaNonFattorizzata) {
    const Rete rete = reteCasuale(30, 5);
    FattoreLDLT fattore(matrice(rete, 1));
    Sparsa C = matrice(rete, 2);
    C.coeffRef(4, 4) = -1.0;
    EXPECT_FALSE(fattore.fattorizza(C));
    EXPECT_TRUE(fattore.fattorizza(matrice(rete, 3)));
}

} // namespace
} // namespace bv
