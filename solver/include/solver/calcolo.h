// One whole calculation of a network: model reading, iteration, pipe results,
// listing and limit checks, in the order the calculation window runs them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/risoluzione.h"
#include "solver/stato_calcolo.h"
#include "solver/verifiche.h"

namespace bv {

// The settings as the user typed them in the calculation window.
struct ImpostazioniCalcolo {
    std::string PrecisioneTXT = "0,001";
    std::string IterazioniMax = "100";
    std::string VminTXT = "0,6";
    std::string VmaxTXT = "3";
    std::string HminTXT = "20";
    std::string HmaxTXT = "40";
    bool MostraIterazioni = false;
};

// The limit text the settings give a check.
std::string_view TestoLimite(const ImpostazioniCalcolo& impostazioni, Verifica quale);

// How far a run got: each stage is reached once the previous one is done.
enum class FaseCalcolo {
    Inizio,           // nothing counted yet
    ModelloContato,   // the records of the network are counted
    IterazioneFinita, // the iteration has ended (converged or at its limit)
    Completato,       // results listed and checked
};

struct EsitoCalcolo {
    // Lines written, also when the run failed (none when they went to a
    // destination of the listing).
    std::vector<std::string> listato;
    std::size_t righeListato = 0; // lines written, kept here or handed to a destination
    FaseCalcolo fase = FaseCalcolo::Inizio;
    bool completato = false;
    std::string errore; // message for the user when the run stopped

    std::int64_t iterazioni = 0;     // iterations run (0 when the iteration was not reached)
    bool convergenza = false;        // the last change was below the precision
    ElementiFuoriLimite fuoriLimite; // failing numbers of each check, listing order
    // Where each check's heading stands in the listing, for a window that
    // shows the check a notice belongs to.
    std::array<std::size_t, 4> rigaVerifica{};
};

// What a caller sees of a run while it goes, and how it steers it. Both are
// called on the thread that runs the calculation.
struct ControlloCalcolo {
    AvanzamentoIterazione avanzamento; // after each iteration; false stops the run
    Interruzione fermato;              // polled row by row while an iteration is listed
    bool listato = true;               // false: results only, no listing written
    // When given, the listing goes here as it is written, in blocks of whole
    // lines each ended by "\n", also when the run fails, instead of being
    // kept in EsitoCalcolo::listato.
    std::function<void(std::string_view blocco)> destinazioneListato;
};

// One notice of the limit checks: its text and the check that raised it.
struct AvvisoCalcolo {
    std::string testo;
    Verifica verifica;
};

// The notices of a run, one per failing element, in the order the checks
// list them: also those of the checks completed before a run failed.
std::vector<AvvisoCalcolo> AvvisiDelCalcolo(const EsitoCalcolo& esito, const StatoCalcolo& stato);

// Runs the calculation on the document lines. `stato` is rebuilt; it is
// marked valid for `revisione` only when the pipe results are complete. A
// run stopped by its caller, at whatever point before its pipe results,
// fails with "Calcolo interrotto" and leaves the state not valid.
EsitoCalcolo EseguiCalcolo(const std::vector<std::string>& righe,
                           const ImpostazioniCalcolo& impostazioni, StatoCalcolo& stato,
                           std::uint64_t revisione, const ControlloCalcolo& controllo = {});

} // namespace bv
