// Messages of the solver that are not conversion or arithmetic errors.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bv {

inline constexpr const char* MessaggioCalcoloInterrotto =
    "Calcolo interrotto: i risultati non sono completi";

std::string messaggioSerbatoioNonValido(std::size_t nodo);
std::string messaggioNumerazioneNodi(std::size_t posizione, std::string_view numero);
std::string messaggioNodoInesistente(std::size_t tubazione, std::string_view nodo);
std::string messaggioTroppiNodi(std::size_t nodi, std::size_t massimo);
// A conversion error with a second line naming where the value is:
// "'' is not a valid floating point value\n(tubazione 5, diametro)".
std::string messaggioValoreIn(std::string_view errore, std::string_view elemento,
                              std::size_t numero, std::string_view campo);

} // namespace bv
