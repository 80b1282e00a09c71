// The sparse reservoir coupling PP of the nodal equations.
#include "accoppiamento_serbatoi.h"

#include <algorithm>
#include <utility>

namespace bv {

// Lays out PP in compressed rows once, so each iteration only changes numbers. The constructor
// sorts the pipes' pairs and drops repeats, giving parallel pipes one shared entry, and notes each
// pipe's entry in posto_. Since aggiungiTubo accumulates, azzera must come before a new round of
// pipes, and moltiplica or the row view is read after it.
AccoppiamentoSerbatoi::AccoppiamentoSerbatoi(std::size_t nIncognite, std::size_t nSerbatoi,
                                             const std::vector<CoppiaSerbatoio>& tubi)
    : nSerbatoi_(nSerbatoi), inizioRiga_(nIncognite + 1, 0),
      posto_(tubi.size(), CoppiaSerbatoio::Nessuno) {
    // The distinct (row, column) pairs in row-major order: one entry each.
    std::vector<std::pair<std::size_t, std::size_t>> coppie;
    for (const CoppiaSerbatoio& c : tubi) {
        if (c.riga != CoppiaSerbatoio::Nessuno) {
            coppie.emplace_back(c.riga, c.colonna);
        }
    }
    std::sort(coppie.begin(), coppie.end());
    coppie.erase(std::unique(coppie.begin(), coppie.end()), coppie.end());
    colonna_.reserve(coppie.size());
    for (const auto& [riga, colonna] : coppie) {
        // Counted one place ahead so that the running sum below leaves row starts: rows with 2, 0
        // and 1 entries give 0 2 0 1, then 0 2 2 3, and the empty row 1 spans [2, 2).
        ++inizioRiga_[riga + 1];
        colonna_.push_back(colonna);
    }
    for (std::size_t i = 0; i < nIncognite; ++i) {
        inizioRiga_[i + 1] += inizioRiga_[i];
    }
    valore_.assign(coppie.size(), 0.0);
    for (std::size_t t = 0; t < tubi.size(); ++t) {
        if (tubi[t].riga != CoppiaSerbatoio::Nessuno) {
            posto_[t] = static_cast<std::size_t>(
                std::lower_bound(coppie.begin(), coppie.end(),
                                 std::pair{tubi[t].riga, tubi[t].colonna}) -
                coppie.begin());
        }
    }
    // The view reads through this address, so the object must stay where it was built while rows
    // are handed out.
    vista_.pp = this;
}

void AccoppiamentoSerbatoi::azzera() {
    std::fill(valore_.begin(), valore_.end(), 0.0);
}

void AccoppiamentoSerbatoi::aggiungiTubo(std::size_t t, double Y) {
    if (posto_[t] != CoppiaSerbatoio::Nessuno) {
        valore_[posto_[t]] -= Y;
    }
}

// Entries left out are zeros: adding their products would change no sum.
void AccoppiamentoSerbatoi::moltiplica(const std::vector<double>& Hs,
                                       std::vector<double>& PPxHs) const {
    for (std::size_t i = 0; i + 1 < inizioRiga_.size(); ++i) {
        double somma = 0.0;
        for (std::size_t e = inizioRiga_[i]; e < inizioRiga_[i + 1]; ++e) {
            somma += valore_[e] * Hs[colonna_[e]];
        }
        // Written by index without resizing: PPxHs must already hold one place per row.
        PPxHs[i] = somma;
    }
}

std::size_t AccoppiamentoSerbatoi::Vista::righe() const {
    return pp->inizioRiga_.size() - 1;
}

std::span<const double> AccoppiamentoSerbatoi::Vista::riga(std::size_t i) const {
    // Zeroed at each call, or the previous row's entries would show through in the shared buffer.
    valori.assign(pp->nSerbatoi_, 0.0);
    for (std::size_t e = pp->inizioRiga_[i]; e < pp->inizioRiga_[i + 1]; ++e) {
        valori[pp->colonna_[e]] = pp->valore_[e];
    }
    return valori;
}

} // namespace bv
