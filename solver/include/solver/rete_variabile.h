// A network whose pipe conductances change from one solve to the next, as a
// search for pipe sizes needs: the nodal system is ordered and analysed once,
// and each solve starts from the heads of the previous one.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "solver/modello.h"
#include "solver/stato_calcolo.h"

namespace bv {

// The Strickler law for a full circular pipe of diameter D (m), roughness K
// and length L (m): the conductance y = (1/R)^Alfa of Q = y |dH|^Alfa, and
// the velocity v = K (D/4)^(2/3) sqrt(j) at the gradient j.
double ConduttanzaTubo(double L, double K, double D, double Alfa);
double VelocitaTubo(double K, double D, double j);

class ReteVariabile {
  public:
    // The pipes and nodes of a model read by LeggiModello, with the pipes'
    // conductances and exponents as the state holds them. Throws
    // ErroreAritmetico, before any matrix is built, when some node reaches no
    // reservoir through the pipes.
    ReteVariabile(const Modello& modello, const StatoCalcolo& stato);
    ~ReteVariabile();
    ReteVariabile(const ReteVariabile&) = delete;
    ReteVariabile& operator=(const ReteVariabile&) = delete;

    std::size_t nNodi() const;
    std::size_t nTubazioni() const;
    bool serbatoio(std::size_t k) const;

    void impostaTubo(std::size_t t, double y, double Alfa);

    // Heads of the same equations as RisolviRete, to the precision (m) in the
    // largest change of head. False when they are not reached within the
    // iteration limit; throws ErroreAritmetico when the system is singular.
    bool risolvi(double precisione);

    const std::vector<double>& carichi() const; // per node, index node number - 1
    double dislivello(std::size_t t) const;     // |H at NodoIn - H at NodoFn|
    double portata(std::size_t t) const;        // from NodoIn to NodoFn, negative the other way

    // For the weighted sum of heads W = sum of pesi[k] H[k] over the nodes, the
    // derivatives dW / d ln y of every pipe at the last solve, from one solve of
    // the system's Jacobian (the adjoint of the network).
    void sensibilita(const std::vector<double>& pesi, std::vector<double>& derivate);

  private:
    struct Dati;
    std::unique_ptr<Dati> d_;
};

} // namespace bv
