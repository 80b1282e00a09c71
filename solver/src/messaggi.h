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

} // namespace bv
