#include "fattore_ldlt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bv {
namespace {

constexpr std::size_t Q = FattoreLDLT::RigheInsieme;

} // namespace

FattoreLDLT::FattoreLDLT(const Sparsa& C)
    : n_(static_cast<std::size_t>(C.rows())), posizione_(n_), inversoD_(n_) {
    ldlt_.analyzePattern(C);
    // C's values numbered and permuted as factorize() permutes them: each
    // value of the permuted matrix then names the value it comes from.
    Sparsa numerata = C;
    for (Eigen::Index k = 0; k < numerata.nonZeros(); ++k) {
        numerata.valuePtr()[k] = static_cast<double>(k);
    }
    permutata_.resize(C.rows(), C.cols());
    permutata_.selfadjointView<Eigen::Upper>() =
        numerata.selfadjointView<Eigen::Lower>().twistedBy(ldlt_.permutationP());
    origine_.resize(static_cast<std::size_t>(permutata_.nonZeros()));
    for (std::size_t k = 0; k < origine_.size(); ++k) {
        origine_[k] = static_cast<int>(permutata_.valuePtr()[k]);
    }
    // An empty permutation is the identity.
    const auto& indici = ldlt_.permutationP().indices();
    for (std::size_t i = 0; i < n_; ++i) {
        posizione_[i] =
            indici.size() == 0 ? static_cast<int>(i) : indici[static_cast<Eigen::Index>(i)];
    }
}

bool FattoreLDLT::fattorizza(const Sparsa& C) {
    const double* valori = C.valuePtr();
    double* permutati = permutata_.valuePtr();
    for (std::size_t k = 0; k < origine_.size(); ++k) {
        permutati[k] = valori[origine_[k]];
    }
    ldlt_.fattorizzaPermutata(permutata_);
    if (ldlt_.info() != Eigen::Success) {
        return false;
    }
    const Eigen::VectorXd& D = ldlt_.vectorD();
    for (std::size_t i = 0; i < n_; ++i) {
        const double d = D[static_cast<Eigen::Index>(i)];
        if (!(d > 0.0 && std::isfinite(d))) {
            return false;
        }
        inversoD_[i] = 1.0 / d;
    }
    return true;
}

void FattoreLDLT::risolvi(const double* B, double* H) const {
    const auto n = static_cast<Eigen::Index>(n_);
    Eigen::Map<Eigen::VectorXd>(H, n) = ldlt_.solve(Eigen::Map<const Eigen::VectorXd>(B, n));
}

// Eigen's solve, x = P^T L^-T D^-1 L^-1 P b, for RigheInsieme right-hand
// sides at once: row j of the block holds unknown j of every one, so each
// entry of L is read once for all of them. The operations on each right-hand
// side are Eigen's, in Eigen's order.
void FattoreLDLT::righeInversa(std::size_t prima, std::size_t quante, std::vector<double>& righe) {
    blocco_.assign(n_ * Q, 0.0);
    for (std::size_t r = 0; r < quante; ++r) {
        blocco_[static_cast<std::size_t>(posizione_[prima + r]) * Q + r] = 1.0;
    }
    const Sparsa& L = ldlt_.fattoreL(); // unit lower, strictly below the diagonal by columns
    const int* inizio = L.outerIndexPtr();
    const int* riga = L.innerIndexPtr();
    const double* l = L.valuePtr();
    double* x = blocco_.data();

    // L y = P b, column by column; a row of y still all zero changes nothing.
    for (std::size_t j = 0; j < n_; ++j) {
        std::array<double, Q> yj;
        std::copy_n(x + j * Q, Q, yj.begin());
        if (std::all_of(yj.begin(), yj.end(), [](double v) { return v == 0.0; })) {
            continue;
        }
        for (int p = inizio[j]; p < inizio[j + 1]; ++p) {
            double* yr = x + static_cast<std::size_t>(riga[p]) * Q;
            for (std::size_t r = 0; r < Q; ++r) {
                yr[r] -= yj[r] * l[p];
            }
        }
    }
    for (std::size_t j = 0; j < n_; ++j) {
        for (std::size_t r = 0; r < Q; ++r) {
            x[j * Q + r] = inversoD_[j] * x[j * Q + r];
        }
    }
    // L^T z = y, from the last unknown up.
    for (std::size_t j = n_; j-- > 0;) {
        std::array<double, Q> zj;
        std::copy_n(x + j * Q, Q, zj.begin());
        for (int p = inizio[j]; p < inizio[j + 1]; ++p) {
            const double* zr = x + static_cast<std::size_t>(riga[p]) * Q;
            for (std::size_t r = 0; r < Q; ++r) {
                zj[r] -= l[p] * zr[r];
            }
        }
        std::copy_n(zj.begin(), Q, x + j * Q);
    }
    righe.resize(quante * n_);
    for (std::size_t r = 0; r < quante; ++r) {
        double* uscita = righe.data() + r * n_;
        for (std::size_t c = 0; c < n_; ++c) {
            uscita[c] = x[static_cast<std::size_t>(posizione_[c]) * Q + r];
        }
    }
}

} // namespace bv
