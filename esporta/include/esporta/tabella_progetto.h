// The table of a design of diameters: the changed pipes with their sizes
// before and after, velocities and cost, and the totals. As text for the
// terminal, as CSV for Italian spreadsheets (semicolons, decimal comma,
// Windows-1252) and as JSON.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "dimensiona/progetto.h"

namespace bv {

// How costs are written: for reading, with the thousands grouped by points
// ("436.550,95"), or for a spreadsheet, as a plain number ("436550,95").
enum class Cifre { Lettura, Foglio };

// Heading and one row per changed pipe, every cell a text ready to show.
using RigaTabella = std::vector<std::string>;
std::vector<RigaTabella> TabellaProgetto(const EsitoProgetto& esito, Cifre cifre = Cifre::Lettura);

// The totals and the lists of limits (pipes below Vmin, heads above Hmax,
// and for a design that cannot meet the limits, the nodes not served), one
// line each.
std::vector<std::string> NoteProgetto(const EsitoProgetto& esito, const LimitiProgetto& limiti,
                                      Cifre cifre = Cifre::Lettura);

// Columns joined by tabs, then the notes, for reading.
std::vector<std::string> TestoProgetto(const EsitoProgetto& esito, const LimitiProgetto& limiti);

// Writes the table and the notes as CSV, costs as plain numbers, through the
// safe replacement of the file.
void ScriviCsvProgetto(const std::filesystem::path& percorso, const EsitoProgetto& esito,
                       const LimitiProgetto& limiti);

// One JSON object: "fattibile", "costo_prima" (null when unknown),
// "costo_dopo", "tubazioni" (every pipe asked, changed or not), and the lists.
void ScriviJsonProgetto(std::ostream& uscita, const EsitoProgetto& esito);

} // namespace bv
