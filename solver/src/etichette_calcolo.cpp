// Label and caption texts of a run, from its stage, iteration count and
// listing length.
#include "solver/etichette_calcolo.h"

#include "common/numeri.h"

namespace bv {
namespace {

// A printed page holds 76 listing lines.
constexpr std::size_t RighePerPagina = 76;

} // namespace

EtichetteCalcolo TestiEtichette(const EsitoCalcolo& esito) {
    EtichetteCalcolo testi;
    if (esito.fase >= FaseCalcolo::ModelloContato) {
        testi.Pagine = "Pagine 00";
    }
    if (esito.fase >= FaseCalcolo::IterazioneFinita) {
        testi.iterazioniTXT = "iterazioni " + TestoDaIntero(esito.iterazioni);
    }
    if (esito.fase == FaseCalcolo::Completato) {
        const auto pagine = static_cast<double>(esito.listato.size() / RighePerPagina + 1);
        testi.Pagine = "Pagine " + TestoDaValore(pagine) + " ";
        testi.didascalia = "Risoluzione Rete Idrica con " + *testi.iterazioniTXT + " e " +
                           *testi.Pagine + " di stampa";
    }
    return testi;
}

} // namespace bv
