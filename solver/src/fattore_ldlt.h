// The sparse LDL^T factorisation of the nodal matrix C, P C P^T = L D L^T,
// with everything that depends on the pattern alone worked out once per
// calculation: Eigen orders and analyses C, then the places of C's values
// in P C P^T and the order in which the up-looking elimination visits the
// columns of L for each row are recorded, so that each iteration is the
// numerical work alone. The arithmetic is Eigen's SimplicialLDLT, operation
// for operation and in the same order, so the factors and the solutions keep
// every bit.
#pragma once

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

    // H = C^-1 B.
    void risolvi(const double* B, double* H);

    // Rows [prima, prima + quante) of C^-1 (quante <= RigheInsieme), i.e. the
    // solutions of C x = e_i, C being symmetric: in `righe`, row r of the
    // group at [r * n, (r + 1) * n).
    void righeInversa(std::size_t prima, std::size_t quante, std::vector<double>& righe);

  private:
    using Sparsa = Eigen::SparseMatrix<double>;

    std::size_t n_;
    std::vector<int> posizione_; // P: node i is row posizione_[i] of P C P^T
    // Upper triangle of P C P^T by columns: row, and the place of the value among C's.
    std::vector<int> inizioA_;
    std::vector<int> rigaA_;
    std::vector<int> origineA_;
    // Row k of L: the columns i it reaches (in elimination order), and where
    // L(k, i) is stored in column i.
    std::vector<int> inizioPassi_;
    std::vector<int> colonnaPasso_;
    std::vector<int> postoPasso_;
    // L strictly below the diagonal, by columns (rows ascending), and D.
    std::vector<int> inizioL_;
    std::vector<int> rigaL_;
    std::vector<double> valoreL_;
    std::vector<double> D_;
    std::vector<double> inversoD_; // 1 / D, as Eigen's solve scales by it
    std::vector<double> y_;
    std::vector<double> blocco_; // the right-hand sides of righeInversa, lane by lane
};

} // namespace bv
