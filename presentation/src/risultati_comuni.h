// What the direction marks and the result labels share: how far
// they may walk the solver's tables, and the located ends of each pipe.
#pragma once

#include <cstddef>

#include "disegno/aspetto.h"
#include "document/indice_nodi.h"
#include "presentation/disegno_risultati.h"

namespace bv::risultati {

// The counters, never beyond what the tables hold.
std::size_t tubazioniDaVisitare(const DatiRisultati& dati);
std::size_t nodiDaVisitare(const DatiRisultati& dati);

// Positions of the upstream and downstream ends. They start at (0, 0) and keep
// their values from one pipe to the next when a node has no record.
struct EstremiTubazione {
    Punto monte;
    Punto valle;
};

// Finds which end of pipe t is upstream (the higher head) and moves the two
// positions to those nodes' records. False, with nothing moved, when the pipe
// names a node outside the heads table.
bool localizzaEstremi(const DatiRisultati& dati, const IndiceNodi& nodi, std::size_t t,
                      EstremiTubazione& estremi);

// Moves the position to the last record of node `numero`, when there is one.
void localizzaNodo(const IndiceNodi& nodi, int numero, Punto& posizione);

// The directions and marks over what the canvas shows, the nodes located
// through an index of the document the caller built once for its drawing.
void segnaVersi(Tela& tela, const DatiRisultati& dati, const IndiceNodi& nodi,
                PuntoEtichetta& etichetta);

} // namespace bv::risultati
