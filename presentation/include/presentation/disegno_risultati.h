// The results on the network drawing: flow directions and verification marks,
// and the flow, velocity and head labels. No window: the calculation window
// calls these with its limit fields' texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "disegno/disegno_rete.h"
#include "disegno/tela.h"
#include "document/documento.h"
#include "solver/stato_calcolo.h"

namespace bv {

// The texts of the four limit fields, converted at every check.
struct LimitiVerifica {
    std::string VminTXT;
    std::string VmaxTXT;
    std::string HminTXT;
    std::string HmaxTXT;
};

// What the results drawings read besides the canvas.
struct DatiRisultati {
    const Documento& documento;
    const StatoCalcolo& stato;
    const LimitiVerifica& limiti;
    int numeroArchi = 0;
    int numeroNodi = 0;
};

// The two symbols of the checks, shared by the drawing and the legend of the
// printed sheet. A pipe from its upstream to its downstream end, blue within
// the velocity limits and red outside them, with a dot 20 pixels from its
// downstream end (the label point is left there).
void disegnaTubazioneVerificata(Tela& tela, Punto monte, Punto valle, bool fuoriLimiti,
                                PuntoEtichetta& etichetta);
// A node whose head is out of the limits: its circle white with a red
// outline, and its number.
void cerchiaNodo(Tela& tela, Punto centro, std::string_view numero, int raggio = RaggioNodo);

// Whether the solver state holds a completed calculation of the document as it
// is now, covering the counters. Otherwise the caller shows
// "Eseguire prima il calcolo della rete" and nothing is drawn.
bool risultatiDisegnabili(const DatiRisultati& dati);

// Every pipe redrawn blue (velocity within the limits) or red, with a dot 20
// pixels from its downstream end; every ordinary node whose head is out of
// the limits ringed in red. Draws over what the picture shows. Draws nothing
// and returns false without a matching calculation. Throws
// ErroreConversione on a limit text that is not a number.
bool DisegnaVersi(Tela& tela, const DatiRisultati& dati, PuntoEtichetta& etichetta);

// The network repainted (background included, even for a document of 5 lines
// or fewer), the directions and marks, then "q:" and "v:" near the middle of
// every pipe and "H:" beside every node, navy when the check passes and red
// when it fails. Draws nothing and returns false without a matching
// calculation. Throws bv::Errore on an unreadable background or a limit text
// that is not a number; what was drawn until then stays.
bool DisegnaCarichi(Tela& tela, const DatiRisultati& dati, PuntoEtichetta& etichetta,
                    const SfondoRete& sfondo);

} // namespace bv
