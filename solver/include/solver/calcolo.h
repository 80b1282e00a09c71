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
    FaseCalcolo fase = FaseCalcolo::Inizio;
    bool completato = false;
    std::string errore; // message for the user when the run stopped

    std::int64_t iterazioni = 0; // iterations run (0 when the iteration was not reached)
    bool convergenza = false;    // the last change was below the precision
    ElementiFuoriLimite fuoriLimite; // failing numbers of each check, listing order
};

// A notice, with the listing as written up to it so that a window can show
// the lines the notice refers to while the user reads it. The last
// `righeNuove` lines of `listatoFinora` were added since the previous notice
// (for the first notice, since the run began), for a window that appends.
// When the listing goes to a destination, no lines come with the notices.
using Avviso =
    std::function<void(const std::string& avviso, const std::vector<std::string>& listatoFinora,
                       std::size_t righeNuove)>;

// What a caller sees of a run while it goes, and how it steers it.
struct ControlloCalcolo {
    Avviso MostraAvviso;               // notices of the limit checks, one by one
    AvanzamentoIterazione avanzamento; // after each iteration; false stops the run
    bool listato = true;               // false: results only, no listing written
    // When given, the listing goes here as it is written, in blocks of whole
    // lines each ended by "\n", also when the run fails, instead of being
    // kept in EsitoCalcolo::listato.
    std::function<void(std::string_view blocco)> destinazioneListato;
};

// Runs the calculation on the document lines. `stato` is rebuilt; it is
// marked valid for `revisione` only when the pipe results are complete.
EsitoCalcolo EseguiCalcolo(const std::vector<std::string>& righe,
                           const ImpostazioniCalcolo& impostazioni, StatoCalcolo& stato,
                           std::uint64_t revisione, const ControlloCalcolo& controllo = {});

} // namespace bv
