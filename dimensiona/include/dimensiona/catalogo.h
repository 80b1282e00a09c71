// The catalogue of commercial pipe sizes a design chooses from: one row per
// size, with the material, the exponent of the pipe law as the network file
// stores it, the nominal size, the internal diameter, the Strickler K and the
// cost per metre. Read from a semicolon-separated text with decimal commas.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

struct TuboCommerciale {
    std::string materiale;  // as the catalogue names it, e.g. "PE100 PN16"
    std::string esponente;  // "2,00", "1,82" or "1,78"
    std::string DN;         // nominal size, as written
    double diametro = 0.0;  // internal diameter, mm
    double K = 0.0;         // Strickler roughness, m^(1/3)/s
    double costo = 0.0;     // euro per metre of pipe
};

using Catalogo = std::vector<TuboCommerciale>;

// The catalogue in a text: lines starting with '#' and blank lines are
// skipped, the first other line is the heading, every further line one size.
// Throws bv::Errore with a message naming the line and the column at fault.
Catalogo LeggiCatalogo(std::string_view testo);

// The same from a file. Throws bv::Errore when it cannot be read.
Catalogo LeggiFileCatalogo(const std::filesystem::path& percorso);

// The rows of the catalogue whose material is `materiale`, in order.
Catalogo SerieCatalogo(const Catalogo& catalogo, std::string_view materiale);

// The materials of the catalogue, each once, in order of first appearance.
std::vector<std::string> MaterialiCatalogo(const Catalogo& catalogo);

} // namespace bv
