// The floor of the linearisation. Y = y h^(Alfa-1) is the conductance of a
// pipe linearised around its head difference h: with the usual exponents it
// is 0 when both ends have exactly the same head and grows without bound as h
// vanishes. A junction with no outflow at the end of a branch, or a loop
// hanging from the network with none, takes its neighbour's head, so all its
// pipes get Y = 0 and C is singular; a vanishing h gives an enormous Y and
// the heads oscillate. Established solvers bound the gradient of the pipe law
// near zero flow for the same reason.
#pragma once

#include "common/numeri.h"

#include <algorithm>

namespace bv {

// One micrometre of head: below it a pipe is linearised as if its ends
// differed by HMinimo, so its conductance stays finite and positive; the
// head lost along it stays below HMinimo, far below the listing's 0,0001 m.
inline constexpr double HMinimo = 1e-6;

// Y of a pipe with coefficient y, head difference h and exponent Alfa - 1;
// `conMinimo` once a calculation has met a system the plain law leaves
// singular (from that iteration to its end).
inline double conduttanzaLinearizzata(double y, double h, double esponente, bool conMinimo) {
    return y * Potenza(conMinimo ? std::max(h, HMinimo) : h, esponente);
}

} // namespace bv
