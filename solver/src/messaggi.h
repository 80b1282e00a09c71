// Messages of the solver that are not conversion or arithmetic errors.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

inline constexpr const char* MessaggioCalcoloInterrotto =
    "Calcolo interrotto: i risultati non sono completi";

std::string messaggioSerbatoioNonValido(std::size_t nodo);
std::string messaggioNumerazioneNodi(std::size_t posizione, std::string_view numero);
std::string messaggioNodoInesistente(std::size_t tubazione, std::string_view nodo);
std::string messaggioTroppiNodi(std::size_t nodi, std::size_t massimo);
// "Nodi non collegati ad alcun serbatoio: 12, 15, 16 … (38 nodi)": the
// first numbers of a list of nodes, and how many there are.
std::string messaggioNodiStaccati(const std::vector<std::size_t>& nodi);
// A conversion error with a second line naming where the value is:
// "'' is not a valid floating point value\n(tubazione 5, diametro)".
std::string messaggioValoreIn(std::string_view errore, std::string_view elemento,
                              std::size_t numero, std::string_view campo);

} // namespace bv
