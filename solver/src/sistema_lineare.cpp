// Solving the nodal system C H = B: sparse LDL^T with an approximate minimum
// degree ordering, Gauss-Jordan where C cannot be factored or on request.
#include "sistema_lineare.h"

#include <algorithm>
#include <numeric>

namespace bv {
namespace {

constexpr std::size_t Nessuna = EstremiNodali::NessunaIncognita;

bool distinti(const EstremiNodali& e) {
    return e.a != Nessuna && e.b != Nessuna && e.a != e.b;
}

} // namespace

SistemaLineare::SistemaLineare(std::size_t n, const std::vector<EstremiNodali>& tubi,
                               MetodoRisoluzione metodo)
    : n_(n), metodo_(metodo), tubi_(tubi), posti_(tubi.size()), Y_(tubi.size(), 0.0),
      C_(static_cast<Eigen::Index>(n), static_cast<Eigen::Index>(n)), radice_(n), ancorato_(n) {
    // The pattern: every diagonal entry, and both entries of each joined pair.
    std::vector<Eigen::Triplet<double>> voci;
    voci.reserve(n + 2 * tubi.size());
    for (std::size_t i = 0; i < n; ++i) {
        voci.emplace_back(static_cast<int>(i), static_cast<int>(i), 1.0);
    }
    for (const EstremiNodali& e : tubi) {
        if (distinti(e)) {
            voci.emplace_back(static_cast<int>(e.a), static_cast<int>(e.b), 1.0);
            voci.emplace_back(static_cast<int>(e.b), static_cast<int>(e.a), 1.0);
        }
    }
    C_.setFromTriplets(voci.begin(), voci.end());
    C_.makeCompressed();

    const auto posto = [this](std::size_t riga, std::size_t colonna) -> std::ptrdiff_t {
        const int* inizio = C_.innerIndexPtr() + C_.outerIndexPtr()[colonna];
        const int* fine = C_.innerIndexPtr() + C_.outerIndexPtr()[colonna + 1];
        return std::lower_bound(inizio, fine, static_cast<int>(riga)) - C_.innerIndexPtr();
    };
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        const EstremiNodali& e = tubi[t];
        if (e.a != Nessuna) {
            posti_[t].diagonaleA = posto(e.a, e.a);
        }
        if (e.b != Nessuna && e.b != e.a) {
            posti_[t].diagonaleB = posto(e.b, e.b);
        }
        if (distinti(e)) {
            posti_[t].fuoriAB = posto(e.a, e.b);
            posti_[t].fuoriBA = posto(e.b, e.a);
        }
    }
    if (metodo_ == MetodoRisoluzione::Sparso && n > 0) {
        fattore_.emplace(C_);
    }
    vistaC_.sistema = this;
    vistaInversa_.sistema = this;
}

void SistemaLineare::azzera() {
    std::fill_n(C_.valuePtr(), C_.nonZeros(), 0.0);
    std::fill(Y_.begin(), Y_.end(), 0.0);
}

void SistemaLineare::aggiungiTubo(std::size_t t, double Y) {
    double* valori = C_.valuePtr();
    const Posti& p = posti_[t];
    Y_[t] = Y;
    for (const std::ptrdiff_t diagonale : {p.diagonaleA, p.diagonaleB}) {
        if (diagonale >= 0) {
            valori[diagonale] += Y;
        }
    }
    if (p.fuoriAB >= 0) {
        valori[p.fuoriAB] -= Y;
        valori[p.fuoriBA] -= Y;
    }
}

// C is the conductance matrix of the pipes among unknown nodes plus, on the
// diagonal, the pipes to reservoirs. It is positive definite exactly when
// every group of unknown nodes held together by pipes with Y > 0 has one
// such pipe to a reservoir (or closing on its own node): otherwise the heads
// of the group are undetermined and C is singular.
bool SistemaLineare::gruppiTuttiAncorati() {
    // With every Y > 0 (nearly every iteration) the answer depends on the
    // pattern alone: it is found once per calculation.
    const bool tuttiPositivi = std::all_of(Y_.begin(), Y_.end(), [](double Y) { return Y > 0.0; });
    if (tuttiPositivi && ancoratiConTuttiITubi_) {
        return *ancoratiConTuttiITubi_;
    }
    const bool ancorati = gruppiAncoratiDaCapo();
    if (tuttiPositivi) {
        ancoratiConTuttiITubi_ = ancorati;
    }
    return ancorati;
}

bool SistemaLineare::gruppiAncoratiDaCapo() {
    std::iota(radice_.begin(), radice_.end(), std::size_t{0});
    std::fill(ancorato_.begin(), ancorato_.end(), char{0});
    const auto trova = [this](std::size_t i) {
        while (radice_[i] != i) {
            radice_[i] = radice_[radice_[i]];
            i = radice_[i];
        }
        return i;
    };
    for (std::size_t t = 0; t < tubi_.size(); ++t) {
        if (Y_[t] > 0.0 && distinti(tubi_[t])) {
            radice_[trova(tubi_[t].a)] = trova(tubi_[t].b);
        }
    }
    for (std::size_t t = 0; t < tubi_.size(); ++t) {
        const EstremiNodali& e = tubi_[t];
        if (Y_[t] > 0.0 && !distinti(e) && (e.a != Nessuna || e.b != Nessuna)) {
            ancorato_[trova(e.a != Nessuna ? e.a : e.b)] = 1;
        }
    }
    for (std::size_t i = 0; i < n_; ++i) {
        if (ancorato_[trova(i)] == 0) {
            return false;
        }
    }
    return true;
}

void SistemaLineare::risolvi(const std::vector<double>& B, std::vector<double>& H) {
    quanteInversa_ = 0;
    densa_ = metodo_ == MetodoRisoluzione::GaussJordan;
    if (!densa_ && n_ > 0) {
        densa_ = !gruppiTuttiAncorati() || !fattore_->fattorizza(C_);
    }
    if (densa_) {
        invertiDensa(B, H);
        return;
    }
    if (n_ > 0) {
        fattore_->risolvi(B.data(), H.data());
    }
}

// H = C^-1 x B with C^-1 formed in full, summed from the first column.
void SistemaLineare::invertiDensa(const std::vector<double>& B, std::vector<double>& H) {
    inversaDensa_ = Matrice(n_, n_);
    for (std::size_t i = 0; i < n_; ++i) {
        const std::span<const double> riga = vistaC_.riga(i);
        std::copy(riga.begin(), riga.end(), inversaDensa_.riga(i));
    }
    InvertiGaussJordan(inversaDensa_);
    for (std::size_t i = 0; i < n_; ++i) {
        const double* riga = inversaDensa_.riga(i);
        double somma = 0.0;
        for (std::size_t c = 0; c < n_; ++c) {
            somma += riga[c] * B[c];
        }
        H[i] = somma;
    }
}

// The listing asks for the rows in order: a group of them is worked out
// at the first one's request.
std::span<const double> SistemaLineare::rigaInversa(std::size_t i) {
    if (densa_) {
        return {inversaDensa_.riga(i), n_};
    }
    if (i < primaInversa_ || i >= primaInversa_ + quanteInversa_) {
        primaInversa_ = i;
        quanteInversa_ = std::min(FattoreLDLT::RigheInsieme, n_ - i);
        fattore_->righeInversa(i, quanteInversa_, righeInversa_);
    }
    return {righeInversa_.data() + (i - primaInversa_) * n_, n_};
}

std::size_t SistemaLineare::VistaC::righe() const {
    return sistema->n_;
}

std::span<const double> SistemaLineare::VistaC::riga(std::size_t i) const {
    if (valori.size() != sistema->n_) {
        valori.assign(sistema->n_, 0.0);
        posate.clear();
    }
    for (const std::size_t colonna : posate) {
        valori[colonna] = 0.0;
    }
    posate.clear();
    const Eigen::SparseMatrix<double>& C = sistema->C_;
    for (Eigen::SparseMatrix<double>::InnerIterator voce(C, static_cast<Eigen::Index>(i)); voce;
         ++voce) {
        posate.push_back(static_cast<std::size_t>(voce.row()));
        valori[posate.back()] = voce.value();
    }
    return valori;
}

std::size_t SistemaLineare::VistaInversa::righe() const {
    return sistema->n_;
}

std::span<const double> SistemaLineare::VistaInversa::riga(std::size_t i) const {
    return sistema->rigaInversa(i);
}

} // namespace bv
