#include "fattore_ldlt.h"

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace bv {
namespace {

constexpr std::size_t Q = FattoreLDLT::RigheInsieme;

using Permutazione = Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int>;

// Eigen's SimplicialLDLT<Lower> orders C by the approximate minimum degree
// of the pattern of C + C^T, and P is the inverse of what the ordering
// gives. C holds both triangles of a symmetric pattern, so its own pattern
// is that of C + C^T: the ordering runs on a copy of it (it works in the
// copy's storage) without the conversions Eigen makes first.
Permutazione ordinamento(const Eigen::SparseMatrix<double>& C) {
    if (C.rows() == 0) {
        return Permutazione(0);
    }
    Eigen::SparseMatrix<double> schema = C;
    schema.makeCompressed();
    Permutazione inversa;
    Eigen::internal::minimum_degree_ordering(schema, inversa);
    return inversa.inverse();
}

// Eigen's analysis of P C P^T as given (its upper triangle, no ordering of
// its own), with the elimination tree and the column starts of L it leaves
// in the protected part.
struct Analisi
    : Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Upper, Eigen::NaturalOrdering<int>> {
    const Eigen::VectorXi& genitori() const { return this->m_parent; }
    const Eigen::SparseMatrix<double>& fattoreL() const { return this->m_matrix; }
};

} // namespace

FattoreLDLT::FattoreLDLT(const Sparsa& C) : n_(static_cast<std::size_t>(C.rows())), posizione_(n_) {
    const Permutazione P = ordinamento(C);
    for (std::size_t i = 0; i < n_; ++i) {
        posizione_[i] = P.indices()[static_cast<Eigen::Index>(i)];
    }

    // C's values numbered and permuted as Eigen's factorize() permutes them:
    // each value of the permuted matrix then names the value it comes from.
    Sparsa numerata = C;
    for (Eigen::Index k = 0; k < numerata.nonZeros(); ++k) {
        numerata.valuePtr()[k] = static_cast<double>(k);
    }
    Sparsa permutata(C.rows(), C.cols());
    permutata.selfadjointView<Eigen::Upper>() = numerata.selfadjointView<Eigen::Lower>().twistedBy(P);
    Analisi analisi;
    analisi.analyzePattern(permutata);
    const auto nA = static_cast<std::size_t>(permutata.nonZeros());
    inizioA_.assign(permutata.outerIndexPtr(), permutata.outerIndexPtr() + n_ + 1);
    rigaA_.assign(permutata.innerIndexPtr(), permutata.innerIndexPtr() + nA);
    origineA_.resize(nA);
    for (std::size_t p = 0; p < nA; ++p) {
        origineA_[p] = static_cast<int>(permutata.valuePtr()[p]);
    }

    // The pattern of each row of L in the order Eigen's elimination finds
    // it: for each entry of column k, the path up the elimination tree to a
    // node already met, pushed as a block onto a stack.
    const Eigen::VectorXi& genitore = analisi.genitori();
    const int* Lp = analisi.fattoreL().outerIndexPtr();
    inizioL_.assign(Lp, Lp + n_ + 1);
    rigaL_.resize(static_cast<std::size_t>(Lp[n_]));
    valoreL_.resize(rigaL_.size());
    colonnaPasso_.reserve(rigaL_.size());
    postoPasso_.reserve(rigaL_.size());
    inizioPassi_.reserve(n_ + 1);
    inizioPassi_.push_back(0);
    std::vector<int> segno(n_);
    std::vector<int> cammino(n_);
    std::vector<int> pila(n_);
    std::vector<int> conteggio(n_, 0);
    for (std::size_t k = 0; k < n_; ++k) {
        const auto kk = static_cast<int>(k);
        segno[k] = kk;
        std::size_t cima = n_;
        for (int p = inizioA_[k]; p < inizioA_[k + 1]; ++p) {
            std::size_t lunghezza = 0;
            for (int i = rigaA_[static_cast<std::size_t>(p)];
                 segno[static_cast<std::size_t>(i)] != kk; i = genitore[i]) {
                cammino[lunghezza++] = i;
                segno[static_cast<std::size_t>(i)] = kk;
            }
            while (lunghezza > 0) {
                pila[--cima] = cammino[--lunghezza];
            }
        }
        for (; cima < n_; ++cima) {
            const auto i = static_cast<std::size_t>(pila[cima]);
            const int posto = inizioL_[i] + conteggio[i]++;
            colonnaPasso_.push_back(pila[cima]);
            postoPasso_.push_back(posto);
            rigaL_[static_cast<std::size_t>(posto)] = kk;
        }
        inizioPassi_.push_back(static_cast<int>(colonnaPasso_.size()));
    }
    D_.resize(n_);
    inversoD_.resize(n_);
    y_.assign(n_, 0.0);
}

// Row k of L D L^T = P C P^T by the up-looking sparse triangular solve.
bool FattoreLDLT::fattorizza(const Sparsa& C) {
    const double* valori = C.valuePtr();
    double* y = y_.data();
    double* Lx = valoreL_.data();
    const int* Li = rigaL_.data();
    for (std::size_t k = 0; k < n_; ++k) {
        y[k] = 0.0;
        for (int p = inizioA_[k]; p < inizioA_[k + 1]; ++p) {
            const auto q = static_cast<std::size_t>(p);
            y[rigaA_[q]] += valori[origineA_[q]];
        }
        double d = y[k];
        y[k] = 0.0;
        for (int s = inizioPassi_[k]; s < inizioPassi_[k + 1]; ++s) {
            const auto i = static_cast<std::size_t>(colonnaPasso_[static_cast<std::size_t>(s)]);
            const int posto = postoPasso_[static_cast<std::size_t>(s)];
            const double yi = y[i];
            y[i] = 0.0;
            const double lki = yi / D_[i];
            for (int p = inizioL_[i]; p < posto; ++p) {
                y[Li[p]] -= Lx[p] * yi;
            }
            d -= lki * yi;
            Lx[posto] = lki;
        }
        D_[k] = d;
        if (d == 0.0) {
            std::fill(y_.begin(), y_.end(), 0.0); // left clean for the next factorisation
            return false;
        }
    }
    for (std::size_t i = 0; i < n_; ++i) {
        if (!(D_[i] > 0.0 && std::isfinite(D_[i]))) {
            return false;
        }
        inversoD_[i] = 1.0 / D_[i];
    }
    return true;
}

// Eigen's solve, x = P^T L^-T D^-1 L^-1 P b.
void FattoreLDLT::risolvi(const double* B, double* H) {
    double* x = y_.data();
    for (std::size_t i = 0; i < n_; ++i) {
        x[posizione_[i]] = B[i];
    }
    const int* Lp = inizioL_.data();
    const int* Li = rigaL_.data();
    const double* Lx = valoreL_.data();
    for (std::size_t j = 0; j < n_; ++j) {
        const double xj = x[j];
        if (xj != 0.0) {
            for (int p = Lp[j]; p < Lp[j + 1]; ++p) {
                x[Li[p]] -= xj * Lx[p];
            }
        }
    }
    for (std::size_t j = 0; j < n_; ++j) {
        x[j] = inversoD_[j] * x[j];
    }
    for (std::size_t j = n_; j-- > 0;) {
        double xj = x[j];
        for (int p = Lp[j]; p < Lp[j + 1]; ++p) {
            xj -= Lx[p] * x[Li[p]];
        }
        x[j] = xj;
    }
    for (std::size_t i = 0; i < n_; ++i) {
        H[i] = x[posizione_[i]];
    }
    std::fill(y_.begin(), y_.end(), 0.0);
}

// The same for RigheInsieme right-hand sides at once: row j of the block
// holds unknown j of every one, so each entry of L is read once for all of
// them. The operations on each right-hand side are those above, in the same order.
void FattoreLDLT::righeInversa(std::size_t prima, std::size_t quante, std::vector<double>& righe) {
    blocco_.assign(n_ * Q, 0.0);
    // Rows of y above the first 1 stay zero: L y = P b starts there.
    std::size_t inizio = n_;
    for (std::size_t r = 0; r < quante; ++r) {
        const auto riga = static_cast<std::size_t>(posizione_[prima + r]);
        blocco_[riga * Q + r] = 1.0;
        inizio = std::min(inizio, riga);
    }
    const int* Lp = inizioL_.data();
    const int* Li = rigaL_.data();
    const double* Lx = valoreL_.data();
    double* x = blocco_.data();

    // L y = P b, column by column; a row of y still all zero (±0 in every
    // lane: no bit but the signs set) changes nothing.
    for (std::size_t j = inizio; j < n_; ++j) {
        std::array<double, Q> yj;
        std::copy_n(x + j * Q, Q, yj.begin());
        const auto bit = std::bit_cast<std::array<std::uint64_t, Q>>(yj);
        std::uint64_t unione = 0;
        for (const std::uint64_t b : bit) {
            unione |= b;
        }
        if ((unione << 1U) == 0) {
            continue;
        }
        for (int p = Lp[j]; p < Lp[j + 1]; ++p) {
            double* yr = x + static_cast<std::size_t>(Li[p]) * Q;
            for (std::size_t r = 0; r < Q; ++r) {
                yr[r] -= yj[r] * Lx[p];
            }
        }
    }
    // D^-1 y, then L^T z = D^-1 y from the last unknown up: row j is scaled
    // just before it is worked, as no later row reads it before then.
    for (std::size_t j = n_; j-- > 0;) {
        std::array<double, Q> zj;
        for (std::size_t r = 0; r < Q; ++r) {
            zj[r] = inversoD_[j] * x[j * Q + r];
        }
        for (int p = Lp[j]; p < Lp[j + 1]; ++p) {
            const double* zr = x + static_cast<std::size_t>(Li[p]) * Q;
            for (std::size_t r = 0; r < Q; ++r) {
                zj[r] -= Lx[p] * zr[r];
            }
        }
        std::copy_n(zj.begin(), Q, x + j * Q);
    }
    righe.resize(quante * n_);
    for (std::size_t c = 0; c < n_; ++c) {
        const double* z = x + static_cast<std::size_t>(posizione_[c]) * Q;
        for (std::size_t r = 0; r < quante; ++r) {
            righe[r * n_ + c] = z[r];
        }
    }
}

} // namespace bv
