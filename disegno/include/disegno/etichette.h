// Labels written on the drawing beside pipes and nodes, shared by the data
// overlay and the results drawing: their cell height, the two places along a
// pipe either side of its middle, and the corner beside a node.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include "disegno/disegno_rete.h"
#include "disegno/tela.h"
#include "document/documento.h"

namespace bv {

// Height of a label's character cell, in pixels.
inline constexpr int AltezzaEtichette = 11;

// Label colour, the labels' cell height and a clear brush, so the drawing
// shows through around the text.
void impostaStileEtichetta(Tela& tela, const QColor& colore);

// Half the length of the segment between the two points, truncated: squares
// summed exactly, root and halving in extended precision. Throws
// ErroreAritmetico ("Invalid floating point operation") when the labels
// 10 pixels beyond it would leave the int range.
int mezzaLunghezza(Punto da, Punto a);

// Two labels along the pipe, measured from `da` towards `verso`: the first
// 10 pixels short of the middle, the second 10 pixels past it. Each is
// written with its top-left corner at the label point, which moves with them;
// a pipe whose ends coincide leaves the point, and both labels, where the
// previous label put it.
void scriviEtichetteTubazione(Tela& tela, PuntoEtichetta& etichetta, Punto da, Punto verso,
                              const QString& primo, const QString& secondo);

// A node's label: its top-left corner above and right of the circle.
void scriviEtichettaNodo(Tela& tela, Punto centro, const QString& testo);

} // namespace bv
