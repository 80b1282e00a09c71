// The design's search on a worker thread while the windows keep repainting;
// after half a second a progress dialog shows the trial solves made and
// stops the search with "Interrompi".
#pragma once

#include <string>
#include <vector>

#include "dimensiona/progetto.h"

class QWidget;

namespace bv {

// Throws bv::Errore "Dimensionamento interrotto" when the user stops it.
EsitoProgetto progettaSenzaBloccare(QWidget* finestra, std::vector<std::string> righe,
                                    const RichiestaProgetto& richiesta);

} // namespace bv
