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

void ScriviIterazione(Listato& listato, const Iterazione& iterazione);

// Lists the pipe results and runs the four checks; every failing element
// raises its notice at once. The failing numbers are also returned per check.
void ScriviRisultati(Listato& listato, const StatoCalcolo& stato,
                     const ImpostazioniCalcolo& impostazioni, const Avviso& MostraAvviso,
                     ElementiFuoriLimite& fuoriLimite);

// The four checks alone, as they close the listing.
void ScriviVerifiche(Listato& listato, const StatoCalcolo& stato,
                     const ImpostazioniCalcolo& impostazioni, const Avviso& MostraAvviso,
                     ElementiFuoriLimite& fuoriLimite);

} // namespace bv
