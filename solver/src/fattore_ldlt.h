// The sparse LDL^T factorisation of the nodal matrix C, P C P^T = L D L^T,
// with the fill-reducing ordering P worked out once per calculation. Eigen's
// factorize() lays the permuted matrix out afresh on every call; here its
// upper triangle is laid out once, with the place of each of C's stored
// values in it, and each iteration only copies the values across. The
// arithmetic is Eigen's own, operation for operation, so the factors and the
// solutions keep every bit.
#pragma once

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

#include <cstddef>
#include <vector>

namespace bv {

class FattoreLDLT {
  public:
    // Rows of C^-1 worked out together: one pass over L serves them all.
    static constexpr std::size_t RigheInsieme = 8;

    // `C` holds both triangles; its pattern stays the same for the whole calculation.
    explicit FattoreLDLT(const Eigen::SparseMatrix<double>& C);

    // Factors C's current values. False when Eigen fails or a pivot of D is
    // not positive and finite: C is not positive definite.
    bool fattorizza(const Eigen::SparseMatrix<double>& C);

    // H = C^-1 B, Eigen's solve.
    void risolvi(const double* B, double* H) const;

    // Rows [prima, prima + quante) of C^-1 (quante <= RigheInsieme), i.e. the
    // solutions of C x = e_i, C being symmetric: in `righe`, row r of the
    // group at [r * n, (r + 1) * n).
    void righeInversa(std::size_t prima, std::size_t quante, std::vector<double>& righe);

  private:
    using Sparsa = Eigen::SparseMatrix<double>;
    // Eigen's factorisation of an already permuted matrix, reached through
    // the class that declares it.
    struct Ldlt : Eigen::SimplicialLDLT<Sparsa, Eigen::Lower> {
        void fattorizzaPermutata(const Sparsa& permutata) {
            this->template factorize_preordered<true>(permutata);
        }
        const Sparsa& fattoreL() const { return this->m_matrix; }
    };

    std::size_t n_;
    Ldlt ldlt_;
    Sparsa permutata_;             // upper triangle of P C P^T
    std::vector<int> origine_;     // for each value of permutata_, its place among C's values
    std::vector<int> posizione_;   // P: node i is row posizione_[i] of P C P^T
    std::vector<double> inversoD_; // 1 / D, as Eigen's solve scales by it
    std::vector<double> blocco_;   // the right-hand sides of righeInversa, lane by lane
};

} // namespace bv
