// The technical report of a calculation: title, introduction, input data,
// the method, the results and the four verification lists, as paragraphs of
// plain text with tabs between table columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solver/calcolo.h"
#include "solver/stato_calcolo.h"

namespace bv {

// The program's version as the about window shows it; the report quotes it.
inline constexpr std::string_view TestoVersione = "versione  14-gen-2010";

struct DatiRelazione {
    // The network document the calculation was made from: the name, the
    // designer and the pump count are read from it.
    const std::vector<std::string>& righe;
    // A completed calculation of that document (the caller checks that it is
    // valid and current); its tables give the counts.
    const StatoCalcolo& stato;
    // The settings texts as they stand now: copied into the text as typed,
    // the limits converted again for the verification lists.
    const ImpostazioniCalcolo& impostazioni;
    // The caption of the calculation window's iterations label as it stands
    // ("iterazioni 14"; "iterazioni 000" in a window opened again), quoted
    // as it is; the command-line tool gives the label's text for its run.
    std::string iterazioniTXT;
    std::string_view versione = TestoVersione;
};

// The report's paragraphs in order (the first and some others are empty).
// Throws ErroreConversione for a pump count that is not an integer or a
// limit text that is not a number.
std::vector<std::string> ParagrafiRelazione(const DatiRelazione& dati);

} // namespace bv
