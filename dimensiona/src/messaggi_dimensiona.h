// Messages of the design of diameters: catalogue reading and the search.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bv {

// The functions return strings of their own, so the views passed need to last only for the call.
std::string messaggioCatalogoIlleggibile(std::string_view percorso);
inline constexpr const char* MessaggioCatalogoVuoto =
    "Il catalogo dei tubi non contiene nessun tubo";
// Thrown by SerieCatalogo when no row has the material asked for.
inline constexpr const char* MessaggioSerieVuota = "Il catalogo non ha tubi della serie scelta";
// Here and below `riga` is the row of the file counted from 1, comments and blank rows included.
std::string messaggioColonneCatalogo(std::size_t riga, std::size_t trovate);
std::string messaggioNumeroCatalogo(std::size_t riga, std::string_view colonna,
                                    std::string_view testo);
std::string messaggioPositivoCatalogo(std::size_t riga, std::string_view colonna, bool zeroAmmesso);
std::string messaggioEsponenteCatalogo(std::size_t riga, std::string_view testo);
// `nTubazioni` is the highest number accepted, quoted as the end of the range.
std::string messaggioTuboDaDimensionare(std::string_view testo, std::size_t nTubazioni);
inline constexpr const char* MessaggioNessunTubo = "Nessuna tubazione da dimensionare";
inline constexpr const char* MessaggioDimensionamentoInterrotto = "Dimensionamento interrotto";

} // namespace bv
