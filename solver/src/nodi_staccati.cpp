// A union-find over the links, then one pass over the nodes.
#include "solver/nodi_staccati.h"

#include <numeric>

namespace bv {
namespace {

// Splits the nodes into groups joined by links and returns the node indexes of each group that
// holds no reservoir. Every link must be merged before roots are read, since a merge can change a
// group's root.
class Gruppi {
  public:
    explicit Gruppi(std::size_t n) : radice_(n) { std::iota(radice_.begin(), radice_.end(), 0); }
    std::size_t trova(std::size_t i) {
        while (radice_[i] != i) {
            // Skipping to the grandparent shortens later searches; a root is its own parent, so
            // the step cannot overshoot it.
            radice_[i] = radice_[radice_[i]];
            i = radice_[i];
        }
        return i;
    }
    void unisci(std::size_t a, std::size_t b) { radice_[trova(a)] = trova(b); }

  private:
    std::vector<std::size_t> radice_;
};

} // namespace

std::vector<std::vector<std::size_t>>
partiSenzaSerbatoio(const std::vector<bool>& serbatoio,
                    const std::vector<Collegamento>& collegamenti) {
    const std::size_t n = serbatoio.size();
    Gruppi gruppi(n);
    for (const auto& [a, b] : collegamenti) {
        gruppi.unisci(a, b);
    }
    std::vector<char> conSerbatoio(n, 0);
    for (std::size_t k = 0; k < n; ++k) {
        if (serbatoio[k]) {
            conSerbatoio[gruppi.trova(k)] = 1;
        }
    }
    // n means no part yet, as part numbers stay below n.
    std::vector<std::size_t> parteDi(n, n);
    std::vector<std::vector<std::size_t>> parti;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t r = gruppi.trova(k);
        if (serbatoio[k] || conSerbatoio[r] != 0) {
            continue;
        }
        if (parteDi[r] == n) {
            parteDi[r] = parti.size();
            parti.emplace_back();
        }
        // With four nodes, a reservoir at 0 and links 0-1 and 2-3, the result is {{2, 3}}.
        parti[parteDi[r]].push_back(k);
    }
    return parti;
}

} // namespace bv
