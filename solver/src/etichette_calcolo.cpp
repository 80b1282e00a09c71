// Label and caption texts of a run, from its stage, iteration count and
// listing length.
#include "solver/etichette_calcolo.h"

#include "common/numeri.h"

namespace bv {
EtichetteCalcolo TestiEtichette(const EsitoCalcolo& esito) {
    EtichetteCalcolo testi;
    if (esito.fase >= FaseCalcolo::ModelloContato) {
        testi.Pagine = "Pagine 00";
    }
    if (esito.fase >= FaseCalcolo::IterazioneFinita) {
        testi.iterazioniTXT = "iterazioni " + TestoDaIntero(esito.iterazioni);
    }
    if (esito.fase == FaseCalcolo::Completato) {
        const auto pagine = static_cast<double>(esito.righeListato / RigheListatoPerPagina + 1);
        testi.Pagine = "Pagine " + TestoDaValore(pagine) + " ";
        testi.didascalia = std::string(DidascaliaCalcolo) + " con " + *testi.iterazioniTXT + " e " +
                           *testi.Pagine + " di stampa";
    }
    return testi;
}

} // namespace bv
