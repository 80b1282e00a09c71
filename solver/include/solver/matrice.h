// Dense row-major matrix of doubles in one contiguous block, so that row
// loops run over adjacent memory and the compiler can vectorise them.
#pragma once

#include <cstddef>
#include <vector>

namespace bv {

class Matrice {
  public:
    Matrice() = default;
    Matrice(std::size_t righe, std::size_t colonne)
        : righe_(righe), colonne_(colonne), dati_(righe * colonne, 0.0) {}

    std::size_t righe() const { return righe_; }
    std::size_t colonne() const { return colonne_; }

    double& operator()(std::size_t riga, std::size_t colonna) {
        return dati_[riga * colonne_ + colonna];
    }
    double operator()(std::size_t riga, std::size_t colonna) const {
        return dati_[riga * colonne_ + colonna];
    }

    double* riga(std::size_t i) { return dati_.data() + i * colonne_; }
    const double* riga(std::size_t i) const { return dati_.data() + i * colonne_; }

    void azzera() { dati_.assign(dati_.size(), 0.0); }

  private:
    std::size_t righe_ = 0;
    std::size_t colonne_ = 0;
    std::vector<double> dati_;
};

} // namespace bv
