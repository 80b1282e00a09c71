// Numbers of .inp files: decimal point, independent of the process locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bv::inp {

// Shortest text that reads back to the same double.
std::string numeroEsatto(double valore);

// A value of the document (four decimals at most) in plain decimal: 0.005, 100.
std::string numeroDecimale(double valore);

// A whole number in plain decimal.
std::string numeroIntero(long long valore);

// A number as the network file writes it ("94,5"), or none.
std::optional<double> valoreDocumento(std::string_view testo);

// A number as EPANET writes it (optional sign, digits, point, exponent);
// nullopt for anything else or a value that is not finite.
std::optional<double> leggiNumero(std::string_view testo);

} // namespace bv::inp
