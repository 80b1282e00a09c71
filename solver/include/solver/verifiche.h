// Rules shared by the listing, the results drawing and the report: which end
// of a pipe is upstream, and the velocity and head checks against the limits.
// Limits are the texts of the limit fields, converted at every check.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// The four limit checks, in the order the listing and the report give them.
enum Verifica : std::size_t { VelocitaElevate, VelocitaBasse, CarichiAlti, CarichiBassi };
inline constexpr std::array<Verifica, 4> Verifiche = {VelocitaElevate, VelocitaBasse, CarichiAlti,
                                                      CarichiBassi};

// Failing pipe or node numbers (from 1) of each check, in order.
using ElementiFuoriLimite = std::array<std::vector<int>, 4>;

// The numbers of the pipes (velocity checks) or nodes (head checks) that
// fail one check against its limit text: strictly above a maximum or below
// a minimum; reservoirs never fail a head check. The limit is read as soon
// as there is an element to compare, reservoirs included, so a text that
// does not convert throws ErroreConversione unless the check has no element.
std::vector<int> ElementiFuoriLimiteDi(const StatoCalcolo& stato, Verifica quale,
                                       std::string_view limiteTXT);

// The check's heading with its limit as typed, e.g.
// "Tubazioni con velocità troppo elevate > 3 m/sec :".
std::string IntestazioneVerifica(Verifica quale, std::string_view limiteTXT);
// The result line: " -- 1 -- 2" for failing elements 1 and 2, otherwise
// "-- nessuna" for pipes, "-- nessuno" for nodes.
std::string RigaEsitoVerifica(Verifica quale, const std::vector<int>& numeri);
// The notice for one failing element, e.g. "Nodo 1 con carco 43,8404 troppo alto".
std::string AvvisoVerifica(const StatoCalcolo& stato, Verifica quale, int numero);

} // namespace bv
