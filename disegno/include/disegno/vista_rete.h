// What a window that reads the network and paints results on the main drawing
// sees of the main window: the document and its two counters, the drawing
// with its label point and background, and a way to show what was painted.
#pragma once

#include <functional>

#include "disegno/disegno_rete.h"
#include "disegno/tela.h"
#include "document/documento.h"

namespace bv {

// Every member refers to the owner's own object, so a window holding a view
// always sees the current network; the owner outlives the windows it serves.
struct VistaRete {
    const Documento& datirete;
    const int& numeroNodi;
    const int& numeroArchi;
    Tela& tela;
    PuntoEtichetta& puntoEtichetta;
    const SfondoRete& sfondo;
    // Puts the drawing's picture on the screen after a painting.
    std::function<void()> aggiornaDisegno;
};

} // namespace bv
