// In-place inversion of the nodal matrix by Gauss-Jordan elimination without
// pivoting, the one linear-algebra step of the iteration.
#include "solver/risoluzione.h"

#include "common/errori.h"

#include <cmath>

namespace bv {
namespace {

// riga -= f * pivot over the first n columns; the rows never overlap.
void sottraiMultiplo(double* __restrict riga, const double* __restrict pivot, double f,
                     std::size_t n) {
    for (std::size_t c = 0; c < n; ++c) {
        riga[c] -= f * pivot[c];
    }
}

// A zero pivot: the first division of its row tells x/0 from 0/0.
[[noreturn]] void pivotNullo(const double* riga) {
    if (riga[0] == 0.0 || std::isnan(riga[0])) {
        throw erroreOperazioneNonValida();
    }
    throw erroreDivisionePerZero();
}

} // namespace

void InvertiGaussJordan(Matrice& a) {
    const std::size_t n = a.righe();
    for (std::size_t p = 0; p < n; ++p) {
        double* pivot = a.riga(p);
        const double valorePivot = pivot[p];
        pivot[p] = 1.0;
        if (valorePivot == 0.0 || std::isnan(valorePivot)) {
            pivotNullo(pivot);
        }
        for (std::size_t c = 0; c < n; ++c) {
            pivot[c] /= valorePivot;
        }
        // Past its last non-zero entry the pivot row changes nothing: on the
        // banded matrices of networks this skips most of the columns.
        std::size_t fine = n;
        while (fine > p + 1 && pivot[fine - 1] == 0.0) {
            --fine;
        }
        for (std::size_t q = 0; q < n; ++q) {
            double* riga = a.riga(q);
            const double f = riga[p];
            // A zero factor leaves the row as it is: skipping it saves most of
            // the work on the sparse matrices of real networks.
            if (q == p || f == 0.0) {
                continue;
            }
            riga[p] = 0.0;
            sottraiMultiplo(riga, pivot, f, fine);
        }
    }
}

} // namespace bv
