// The data overlay: the network repainted with its main data written beside
// every pipe (diameter and length) and every node (a reservoir's head, any
// other node's outflow), as stored in the document.
#pragma once

#include "disegno/disegno_rete.h"
#include "disegno/tela.h"
#include "document/documento.h"

namespace bv {

// ridisegnaRete, then the labels in document order: "d:" and "L:" either side
// of each pipe's middle in dark green, "H:" or "Q:" above right of each node
// in navy, all with an 11-pixel cell and a clear brush. Hiding the labels is
// ridisegnaRete alone. Throws what ridisegnaRete throws (the labels are then
// not written), and ErroreConversione on a node x/y that is not an integer,
// after the labels written before it.
void mostraProprieta(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta,
                     const SfondoRete& sfondo);

} // namespace bv
