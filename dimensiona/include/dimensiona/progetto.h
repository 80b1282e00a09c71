// The design of diameters: for the pipes asked, one commercial size each, so
// that every node head stays at or above Hmin and every velocity at or below
// Vmax, velocities reach Vmin wherever a size allows, at the least cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dimensiona/catalogo.h"
#include "dimensiona/valutazione.h"
#include "document/documento.h"

namespace bv {

struct RichiestaProgetto {
    Catalogo catalogo;
    std::vector<std::size_t> tubazioni; // pipe indexes (0-based, document order)
    LimitiProgetto limiti;
};

struct TuboProgettato {
    std::size_t tubazione = 0;             // 0-based
    double lunghezza = 0.0;                // m
    std::optional<TuboCommerciale> prima;  // the catalogue size the pipe already is, if any
    std::string diametroPrima;             // the document's diameter text, mm
    std::string esponentePrima;            // the document's exponent text
    TuboCommerciale dopo;
    double velocitaPrima = 0.0;
    double velocitaDopo = 0.0;
    bool cambiato() const;
};

struct EsitoProgetto {
    // False when even the largest sizes leave heads below Hmin or velocities
    // above Vmax: the sizes are then the largest, to show what they give.
    bool fattibile = false;
    std::vector<TuboProgettato> tubi;      // every pipe asked, in order
    std::optional<double> costoPrima;      // when every pipe asked is a catalogue size
    double costoDopo = 0.0;
    std::vector<int> nodiNonServiti;       // node numbers below Hmin
    std::vector<int> tubiVeloci;           // pipe numbers above Vmax
    std::vector<int> tubiLenti;            // pipe numbers below Vmin that no size lifts at their flow
    // Pipe numbers below Vmin that a smaller size would lift, left larger
    // because the hard limits need them so.
    std::vector<int> tubiLentiRimediabili;
    std::vector<int> nodiAlti;             // node numbers above Hmax
    std::int64_t soluzioni = 0;            // trial solves made
};

// The pipe numbers of a text like "1,2,5-9" (blank: every pipe), as 0-based
// indexes in increasing order. Throws bv::Errore for a part that is not a
// number or range within 1 … nTubazioni.
std::vector<std::size_t> TubazioniDaTesto(std::string_view testo, std::size_t nTubazioni);

// The pipes of the network whose exponent text is `esponente`.
std::vector<std::size_t> TubazioniDiMateriale(const std::vector<std::string>& righe,
                                              std::string_view esponente);

// Called after every trial solve with the solves made so far and the step:
// with a catalogue of several series, first each series is designed alone
// (step i for the i-th of MaterialiCatalogo), then all of them together
// (step = their count). False stops the design.
using AvanzamentoDimensiona = std::function<bool(std::int64_t soluzioni, std::size_t passo)>;

// The search. Deterministic: the same network and request give the same
// design. Throws bv::Errore when the network cannot be solved or the search
// is stopped through `avanzamento`.
EsitoProgetto Dimensiona(const std::vector<std::string>& righe, const RichiestaProgetto& richiesta,
                         const AvanzamentoDimensiona& avanzamento = {});

// Writes the designed diameter, K and exponent into every changed pipe.
void ApplicaProgetto(Documento& documento, const EsitoProgetto& esito);

} // namespace bv
