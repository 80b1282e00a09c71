// How good one choice of sizes is: the network solved with them and checked
// against the design limits. The search and its tests compare choices by
// this measure only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dimensiona/catalogo.h"

namespace bv {

class ReteVariabile;

// The limits of a design, m/s and m. Heads below Hmin and velocities above
// Vmax are forbidden; velocities below Vmin are avoided where a size allows;
// heads above Hmax are only reported, since no diameter lowers them.
struct LimitiProgetto {
    double Vmin = 0.6;
    double Vmax = 3.0;
    double Hmin = 20.0;
    double Hmax = 40.0;
};

// The velocity of a catalogue size of length L (m) carrying the flow Q (m3/s).
double VelocitaConPortata(const TuboCommerciale& tubo, double L, double Q);

// The four limit texts as the calculation window holds them.
// Throws ErroreConversione for a text that is not a number.
LimitiProgetto LimitiDaTesti(const std::string& Vmin, const std::string& Vmax,
                             const std::string& Hmin, const std::string& Hmax);

// The measure of a choice, compared in this order: a choice within the hard
// limits beats any other; among those outside, the smaller violation wins;
// among those within, fewer pipes below Vmin, then the lower cost.
struct Valutazione {
    double violazione = 0.0;  // sum of m below Hmin and of m/s above Vmax
    std::size_t lente = 0;    // designed pipes below Vmin that some size would lift to it
    double costo = 0.0;       // sum of cost x length of the designed pipes, euro
    bool fattibile() const { return violazione == 0.0; }
};
bool migliore(const Valutazione& a, const Valutazione& b);

// Called after every trial solve with their count; false stops the design.
using AvanzamentoProgetto = std::function<bool(std::int64_t soluzioni)>;

// The network of the document with the pipes to design, solved again for
// every choice. A choice gives, for each pipe to design in the order of
// `tubazioni`, the index of its size among the candidates (the catalogue
// rows ordered by their carrying capacity, smallest first: `candidato`).
class Valutatore {
  public:
    // Throws bv::Errore when the network cannot be read or solved.
    Valutatore(const std::vector<std::string>& righe, const Catalogo& catalogo,
               std::vector<std::size_t> tubazioni, const LimitiProgetto& limiti,
               AvanzamentoProgetto avanzamento = {});
    ~Valutatore();

    std::size_t nCandidati() const { return candidati_.size(); }
    const TuboCommerciale& candidato(std::size_t c) const { return candidati_[c]; }
    const std::vector<std::size_t>& tubazioni() const { return tubazioni_; }
    const LimitiProgetto& limiti() const { return limiti_; }
    double lunghezza(std::size_t i) const { return lunghezze_[i]; }
    // The conductance of candidate c as the i-th pipe to design.
    double conduttanza(std::size_t i, std::size_t c) const { return conduttanze_[i * candidati_.size() + c]; }

    // Solves the network with the choice and measures it.
    Valutazione valuta(const std::vector<std::size_t>& scelta);

    // After valuta: heads per node, the velocity of any pipe, node kinds.
    ReteVariabile& rete() { return *rete_; }
    double velocita(std::size_t t) const;
    // The node (index) the present flow of the i-th pipe to design enters.
    std::size_t nodoValle(std::size_t i) const;
    // The velocity of candidate c carrying the present flow of the i-th pipe.
    double velocitaCandidato(std::size_t i, std::size_t c) const;
    // Whether some candidate carries the present flow of the i-th pipe to
    // design at Vmin or faster: only then is its slowness a fault of the design.
    bool VminRaggiungibile(std::size_t i) const;
    std::size_t nNodi() const;
    bool serbatoio(std::size_t k) const;
    std::int64_t soluzioni() const { return soluzioni_; }

    // The candidate that the document's pipe already is (-1 for none), and
    // its velocity in the network as the document stands.
    long candidatoAttuale(std::size_t i) const { return attuali_[i]; }
    double velocitaIniziale(std::size_t i) const { return velocitaIniziali_[i]; }

  private:
    std::vector<TuboCommerciale> candidati_;
    std::vector<std::size_t> tubazioni_;
    LimitiProgetto limiti_;
    AvanzamentoProgetto avanzamento_;
    std::vector<double> lunghezze_;
    std::vector<double> conduttanze_, alfa_; // per pipe to design and candidate; per candidate
    std::vector<double> portataPerVmin_;
    std::vector<std::size_t> nodoIn_, nodoFn_;    // per pipe to design, node indexes     // per pipe to design: the least flow some size carries at Vmin
    std::vector<double> K_, D_, L_; // every pipe, D in m
    std::vector<long> attuali_;
    std::vector<double> velocitaIniziali_;
    std::unique_ptr<ReteVariabile> rete_;
    std::int64_t soluzioni_ = 0;
};

} // namespace bv
