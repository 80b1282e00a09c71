// The nodal system C H = B of the iteration. C is symmetric, with one
// off-diagonal pair per pipe between two unknown-head nodes: its pattern is
// fixed for a whole calculation, so it is ordered and analysed once and only
// refactored with each iteration's conductances.
#pragma once

#include "fattore_ldlt.h"
#include "solver/matrice.h"
#include "solver/risoluzione.h"

#include <Eigen/SparseCore>

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace bv {

// A pipe as the nodal system sees it: the unknown-head slots of its two
// ends, NessunaIncognita for an end that is a reservoir.
struct EstremiNodali {
    static constexpr std::size_t NessunaIncognita = std::numeric_limits<std::size_t>::max();
    std::size_t a = NessunaIncognita;
    std::size_t b = NessunaIncognita;
};

class SistemaLineare {
  public:
    SistemaLineare(std::size_t n, const std::vector<EstremiNodali>& tubi, MetodoRisoluzione metodo);
    SistemaLineare(const SistemaLineare&) = delete;
    SistemaLineare& operator=(const SistemaLineare&) = delete;

    // C = 0, then every pipe adds its linearised conductance Y: Y on the
    // diagonal of each unknown end (once for a pipe that closes on its own
    // node), -Y between two different unknown ends.
    void azzera();
    void aggiungiTubo(std::size_t t, double Y);

    // Solve C H = B. A C that no LDL^T can factor (a group of nodes that no
    // pipe with Y > 0 ties to a reservoir, a pivot that is not positive) is
    // inverted by Gauss-Jordan instead, which reports the zero pivot.
    void risolvi(const std::vector<double>& B, std::vector<double>& H);

    // Whether every group of unknown nodes held together by pipes with Y > 0
    // has one such pipe to a reservoir; otherwise C is singular.
    bool gruppiTuttiAncorati();

    // Rows of C and of its inverse, one at a time, for the listing.
    const RigheMatrice& C() const { return vistaC_; }
    const RigheMatrice& Cinversa() const { return vistaInversa_; }

  private:
    // A row of C spread over all columns; only the entries the row before
    // set are cleared.
    struct VistaC : RigheMatrice {
        const SistemaLineare* sistema = nullptr;
        std::size_t righe() const override;
        std::span<const double> riga(std::size_t i) const override;
        mutable std::vector<double> valori;
        mutable std::vector<std::size_t> posate;
    };
    struct VistaInversa : RigheMatrice {
        SistemaLineare* sistema = nullptr;
        std::size_t righe() const override;
        std::span<const double> riga(std::size_t i) const override;
    };

    // Where a pipe's four contributions live among the stored values.
    struct Posti {
        std::ptrdiff_t diagonaleA = -1;
        std::ptrdiff_t diagonaleB = -1;
        std::ptrdiff_t fuoriAB = -1;
        std::ptrdiff_t fuoriBA = -1;
    };

    bool gruppiAncoratiDaCapo();
    void invertiDensa(const std::vector<double>& B, std::vector<double>& H);
    std::span<const double> rigaInversa(std::size_t i);

    std::size_t n_;
    MetodoRisoluzione metodo_;
    std::vector<EstremiNodali> tubi_;
    std::vector<Posti> posti_;
    std::vector<double> Y_;
    Eigen::SparseMatrix<double> C_; // both triangles, so a column is also a row
    std::optional<FattoreLDLT> fattore_;
    // The rows of C^-1 from primaInversa_ on, worked out together.
    std::vector<double> righeInversa_;
    std::size_t primaInversa_ = 0;
    std::size_t quanteInversa_ = 0;
    std::vector<std::size_t> radice_;
    std::vector<char> ancorato_;
    std::optional<bool> ancoratiConTuttiITubi_; // the answer when every Y > 0
    Matrice inversaDensa_; // only when the last solve fell back to Gauss-Jordan
    bool densa_ = false;
    VistaC vistaC_;
    VistaInversa vistaInversa_;
};

} // namespace bv
