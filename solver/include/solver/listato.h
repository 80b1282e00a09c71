// The three writers of the results listing: input data, iterations, results
// with the limit checks. Lines are appended to `listato`.
#pragma once

#include <string>
#include <vector>

#include "solver/calcolo.h"
#include "solver/modello.h"
#include "solver/risoluzione.h"
#include "solver/stato_calcolo.h"

namespace bv {

using Listato = std::vector<std::string>;

void ScriviDatiIngresso(Listato& listato, const StatoCalcolo& stato, const Modello& modello,
                        const ImpostazioniCalcolo& impostazioni);

// `fermato` is asked before each matrix row: true stops the listing with
// "Calcolo interrotto".
void ScriviIterazione(Listato& listato, const Iterazione& iterazione,
                      const Interruzione& fermato = {});

// Lists the pipe results and runs the four checks. The failing numbers of
// each check and the line of its heading are returned.
void ScriviRisultati(Listato& listato, const StatoCalcolo& stato,
                     const ImpostazioniCalcolo& impostazioni, ElementiFuoriLimite& fuoriLimite,
                     std::array<std::size_t, 4>& rigaVerifica);

// The four checks alone, as they close the listing.
void ScriviVerifiche(Listato& listato, const StatoCalcolo& stato,
                     const ImpostazioniCalcolo& impostazioni, ElementiFuoriLimite& fuoriLimite,
                     std::array<std::size_t, 4>& rigaVerifica);

} // namespace bv
