// x^e for one exponent over many x that repeat: the diameters of a network
// come from a short catalogue, so each distinct one is raised once.
#pragma once

#include "common/numeri.h"

#include <unordered_map>

namespace bv {

class PotenzaRicordata {
  public:
    explicit PotenzaRicordata(long double esponente) : esponente_(esponente) {}

    long double operator()(long double x) {
        if (const auto trovata = fatte_.find(x); trovata != fatte_.end()) {
            return trovata->second;
        }
        const long double potenza = PotenzaEstesa(x, esponente_);
        fatte_.emplace(x, potenza);
        return potenza;
    }

  private:
    long double esponente_;
    std::unordered_map<long double, long double> fatte_;
};

} // namespace bv
