// The coupling PP of the unknown-head nodes to the reservoirs: for every pipe
// between an unknown node i and a reservoir j, PP(i, j) -= Y, parallel pipes
// summed. Only those entries are stored (a network may have as many
// reservoirs as nodes), and its pattern is fixed for a whole calculation.
#pragma once

#include "solver/risoluzione.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace bv {

// A pipe as the coupling sees it: its unknown end's slot (riga) and its
// reservoir end's slot (colonna); Nessuno for a pipe with no such pair.
struct CoppiaSerbatoio {
    static constexpr std::size_t Nessuno = std::numeric_limits<std::size_t>::max();
    std::size_t riga = Nessuno;
    std::size_t colonna = Nessuno;
};

class AccoppiamentoSerbatoi {
  public:
    AccoppiamentoSerbatoi(std::size_t nIncognite, std::size_t nSerbatoi,
                          const std::vector<CoppiaSerbatoio>& tubi);

    void azzera();
    void aggiungiTubo(std::size_t t, double Y);

    // PPxHs = PP x Hs, each row summed by increasing reservoir.
    void moltiplica(const std::vector<double>& Hs, std::vector<double>& PPxHs) const;

    // Rows of PP (nSerbatoi values each), for the listing.
    const RigheMatrice& righe() const { return vista_; }

  private:
    struct Vista : RigheMatrice {
        const AccoppiamentoSerbatoi* pp = nullptr;
        std::size_t righe() const override;
        std::span<const double> riga(std::size_t i) const override;
        mutable std::vector<double> valori;
    };

    std::size_t nSerbatoi_;
    std::vector<std::size_t> inizioRiga_; // entries of row i: [inizioRiga_[i], inizioRiga_[i+1])
    std::vector<std::size_t> colonna_;    // by increasing column within a row
    std::vector<double> valore_;
    std::vector<std::size_t> posto_;      // entry of each pipe, or Nessuno
    Vista vista_;
};

} // namespace bv
