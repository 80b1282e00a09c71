// The results of a completed calculation as one JSON object.
#pragma once

#include <nlohmann/json.hpp>

#include "solver/calcolo.h"
#include "solver/stato_calcolo.h"

namespace bv {

nlohmann::json esitoJson(const EsitoCalcolo& esito, const StatoCalcolo& stato);

} // namespace bv
