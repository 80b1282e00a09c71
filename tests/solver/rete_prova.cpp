// Document lines in the layout of the network file, for the solver tests.
#include "rete_prova.h"

namespace bv::prova {

// Always fifteen lines, an offset the pump tests index from. `nPompe` is written as given and
// never compared with the calls to `pompa`, so a test can pass a wrong count or text such as "x".
Rete& Rete::intestazione(const std::string& nome, const std::string& progettista,
                         const std::string& nPompe) {
    righe_.insert(righe_.end(),
                  {"---Brennvale---", "-Modellizzator-", "-Reti  Idriche-", "---------------",
                   "------RETE-----", nome, "--PROGETTISTA--", progettista, "---------------",
                   "***DATIALTRI***", "sfondo", "no", "***DATIPOMPE***", "numero", nPompe});
    return *this;
}

Rete& Rete::pompa(const std::vector<std::string>& prevalenze,
                  const std::vector<std::string>& portate) {
    // The label is "1" for every pump; with six heads and six flows the record takes 16 lines.
    righe_.insert(righe_.end(), {"---POMPA---", "1", "H [m]"});
    righe_.insert(righe_.end(), prevalenze.begin(), prevalenze.end());
    righe_.emplace_back("Qp [mc/sec]");
    righe_.insert(righe_.end(), portate.begin(), portate.end());
    return *this;
}

Rete& Rete::nodo(const std::string& portata, const std::string& numero) {
    // Counts even when `numero` is given: after nodo("0", "3") as first node, the next unnamed one
    // is 2.
    ++nodi_;
    righe_.insert(righe_.end(),
                  {"---NODO---", numero.empty() ? std::to_string(nodi_) : numero, "X", "10", "Y",
                   "20", "Port. Usc", portata, "Serbatoio", "no", "Pompa", "no"});
    return *this;
}

Rete& Rete::serbatoio(const std::string& carico, const std::string& numero) {
    nodo("0", numero);
    // `nodo` has just written twelve lines ending "Serbatoio", "no", "Pompa", "no", so the third
    // from the end is the reservoir answer. Appending "Carico" first would shift it.
    righe_[righe_.size() - 3] = "si";
    righe_.insert(righe_.end(), {"Carico", carico});
    return *this;
}

Rete& Rete::arco(const std::string& in, const std::string& fn, const std::string& L,
                 const std::string& K, const std::string& D, const std::string& m) {
    ++archi_;
    righe_.insert(righe_.end(),
                  {"---ARCO---", std::to_string(archi_), "nodo iniziale", in, "nodo finale", fn,
                   "Lunghezz mtr", L, "scabrezza", K, "diametro mm", D, "materiale m", m});
    return *this;
}

Rete reteEsempio() {
    Rete rete;
    // The reservoir goes through `nodo` too, hence its number 3 in the pipes below.
    rete.intestazione("Prova", "Rossi").nodo("0,01").nodo("0,005").serbatoio("50");
    rete.arco("3", "1", "100").arco("1", "2", "200");
    return rete;
}

} // namespace bv::prova
