// The symbols of the printed sheet's legend, painted by the same routines that
// paint them on the network drawing, so that the legend always matches it.
#pragma once

#include <QImage>

namespace bv {

enum class SimboloLegenda {
    Nodo,
    Tubazione,
    Serbatoio,
    Pompa,
    TubazioneFuoriLimiti,
    NodoFuoriLimiti,
};

// The symbol on white: a node circle 33 x 33 pixels, a pipe 80 x 80 running
// from the lower left to the upper right with its direction dot.
QImage iconaLegenda(SimboloLegenda simbolo);

} // namespace bv
