// Builds network document lines for the solver tests, record by record.
#pragma once

#include <string>
#include <vector>

namespace bv::prova {

class Rete {
  public:
    Rete& intestazione(const std::string& nome, const std::string& progettista,
                       const std::string& nPompe = "0");
    Rete& pompa(const std::vector<std::string>& prevalenze,
                const std::vector<std::string>& portate);
    // Node numbered by its place unless `numero` is given.
    Rete& nodo(const std::string& portata, const std::string& numero = "");
    Rete& serbatoio(const std::string& carico, const std::string& numero = "");
    Rete& arco(const std::string& in, const std::string& fn, const std::string& L = "100",
               const std::string& K = "90", const std::string& D = "100",
               const std::string& m = "2,00");
    std::vector<std::string>& righe() { return righe_; }
    const std::vector<std::string>& righe() const { return righe_; }

  private:
    std::vector<std::string> righe_;
    int nodi_ = 0;
    int archi_ = 0;
};

// The worked example: nodes 1 and 2 with outflows 0,01 and 0,005, reservoir 3
// at 50 m, pipes 3-1 (100 m) and 1-2 (200 m), K 90, 100 mm, cast iron.
Rete reteEsempio();

} // namespace bv::prova
