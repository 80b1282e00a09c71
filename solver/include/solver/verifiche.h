// Rules shared by the listing, the results drawing and the report: which end
// of a pipe is upstream, and the velocity and head checks against the limits.
// Limits are the texts of the limit fields, converted at every check.
#pragma once

#include <cstddef>
#include <string_view>

#include "solver/stato_calcolo.h"

namespace bv {

struct NodiMonteValle {
    int monte = 0; // node number the water comes from
    int valle = 0; // node number the water flows to
};

// The end with the higher head is upstream; with equal heads NodoIn is.
NodiMonteValle MonteValle(const StatoCalcolo& stato, std::size_t t);

// Strict comparisons of a computed value against a limit text (four decimals).
bool SopraLimite(double valore, std::string_view limiteTXT);
bool SottoLimite(double valore, std::string_view limiteTXT);

// Fails below Vmin, otherwise above Vmax; Vmax is read only when v >= Vmin.
bool VelocitaFuoriLimiti(double v, std::string_view VminTXT, std::string_view VmaxTXT);

// Node k (0-based): a reservoir never fails and reads no limit; otherwise
// Hmax is read and checked first, then Hmin.
bool CaricoFuoriLimiti(const StatoCalcolo& stato, std::size_t k, std::string_view HminTXT,
                       std::string_view HmaxTXT);

} // namespace bv
