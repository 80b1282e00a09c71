// One whole calculation of a network: model reading, iteration, pipe results,
// listing and limit checks, in the order the calculation window runs them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solver/stato_calcolo.h"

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

// The four limit checks of the listing, in their order.
enum Verifica : std::size_t { VelocitaElevate, VelocitaBasse, CarichiAlti, CarichiBassi };

struct EsitoCalcolo {
    std::vector<std::string> listato; // lines written, also when the run failed

    // New texts of the window's labels and caption; nullopt leaves them as they are.
    std::optional<std::string> iterazioniTXT; // set once the iteration has ended
    std::optional<std::string> Pagine;        // "Pagine 00" after counting, final count at the end
    std::optional<std::string> didascalia;    // only on completion

    bool completato = false;
    std::string errore; // message for the user when the run stopped

    int iterazioni = 0;       // iterations run (0 when the iteration was not reached)
    bool convergenza = false; // the last change was below the precision
    // Failing pipe or node numbers of each check, in listing order.
    std::array<std::vector<int>, 4> fuoriLimite;
};

// A notice and the listing as written up to it, so that a window can show the
// lines the notice refers to while the user reads it.
using Avviso =
    std::function<void(const std::string& avviso, const std::vector<std::string>& listatoFinora)>;

// Runs the calculation on the document lines. `stato` is rebuilt; it is
// marked valid for `revisione` only when the pipe results are complete.
// Notices of the limit checks go to MostraAvviso one by one, in order.
EsitoCalcolo EseguiCalcolo(const std::vector<std::string>& righe,
                           const ImpostazioniCalcolo& impostazioni, StatoCalcolo& stato,
                           std::uint64_t revisione, const Avviso& MostraAvviso);

} // namespace bv
