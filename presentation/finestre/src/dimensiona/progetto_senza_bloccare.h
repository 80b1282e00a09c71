// The design's search on a worker thread while the windows keep repainting;
// after half a second a progress dialog shows the series being designed, the
// trial solves made, and stops the search with "Interrompi".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dimensiona/progetto.h"

class QWidget;

namespace bv {

// Nothing when the user stops it.
std::optional<EsitoProgetto> progettaSenzaBloccare(QWidget* finestra,
                                                   std::vector<std::string> righe,
                                                   const RichiestaProgetto& richiesta);

} // namespace bv
