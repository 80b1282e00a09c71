// The located ends of a pipe and the bounds of the walks over the results.
#include "risultati_comuni.h"

#include <algorithm>

#include "common/numeri.h"
#include "solver/verifiche.h"

namespace bv::risultati {

namespace {

// A zero or negative counter gives 0, so the walk is empty; cast directly, -1 would become a huge
// unsigned value and the minimum taken below would fall back to the table sizes.
std::size_t contatore(int valore) {
    return valore > 0 ? static_cast<std::size_t>(valore) : 0;
}

// A stored node number that indexes the heads table.
bool nodoNoto(const StatoCalcolo& stato, std::size_t t, std::size_t colonna) {
    const double numero = stato.DatiTubazioni(t, colonna);
    // Numbers count from 1: with 5 heads, 1 up to but not including 6 passes, while 0, 6 and NaN
    // fail.
    return numero >= 1.0 && numero < static_cast<double>(stato.CarichiH.size()) + 1.0;
}

} // namespace

std::size_t tubazioniDaVisitare(const DatiRisultati& dati) {
    // The smallest of the three keeps every pipe index inside both the input and the results
    // tables.
    return std::min({contatore(dati.numeroArchi), dati.stato.nTubazioni(),
                     dati.stato.RisultatiTubazioni.righe()});
}

std::size_t nodiDaVisitare(const DatiRisultati& dati) {
    return std::min({contatore(dati.numeroNodi), dati.stato.nNodi(), dati.stato.CarichiH.size()});
}

bool localizzaEstremi(const DatiRisultati& dati, const IndiceNodi& nodi, std::size_t t,
                      EstremiTubazione& estremi) {
    if (!nodoNoto(dati.stato, t, tubo::NodoIn) || !nodoNoto(dati.stato, t, tubo::NodoFn)) {
        return false;
    }
    const NodiMonteValle monteValle = MonteValle(dati.stato, t);
    localizzaNodo(nodi, monteValle.monte, estremi.monte);
    localizzaNodo(nodi, monteValle.valle, estremi.valle);
    // True means both node numbers are in range, even if a node had no record to move its position
    // to.
    return true;
}

void localizzaNodo(const IndiceNodi& nodi, int numero, Punto& posizione) {
    // The index is keyed by text, so node 7 is looked up as "7".
    if (const auto trovata = nodi.posizione(TestoDaIntero(numero))) {
        posizione = *trovata;
    }
}

} // namespace bv::risultati
