// The legend's symbols, painted at the top-left corner of a canvas and cut out.
#include "presentation/legenda.h"

#include "presentation/disegno_risultati.h"

namespace bv {
namespace {

constexpr int RaggioCerchio = 16; // a 33-pixel circle
constexpr int LatoTubazione = 80;
constexpr Punto CentroCerchio{RaggioCerchio, RaggioCerchio};
// The pipe's ends, a little inside the picture so that the line shows whole.
constexpr Punto Monte{2, LatoTubazione - 3};
constexpr Punto Valle{LatoTubazione - 3, 2};

QImage simboloNodo(StileNodo stile) {
    Tela tela;
    disegnaNodo(tela, CentroCerchio, stile, {}, RaggioCerchio);
    return tela.immagine().copy(0, 0, 2 * RaggioCerchio + 1, 2 * RaggioCerchio + 1);
}

QImage tubazione(bool fuoriLimiti) {
    Tela tela;
    PuntoEtichetta etichetta;
    disegnaTubazioneVerificata(tela, Monte, Valle, fuoriLimiti, etichetta);
    return tela.immagine().copy(0, 0, LatoTubazione, LatoTubazione);
}

QImage nodoFuoriLimiti() {
    Tela tela;
    cerchiaNodo(tela, CentroCerchio, {}, RaggioCerchio);
    return tela.immagine().copy(0, 0, 2 * RaggioCerchio + 1, 2 * RaggioCerchio + 1);
}

} // namespace

QImage iconaLegenda(SimboloLegenda simbolo) {
    switch (simbolo) {
    case SimboloLegenda::Nodo:
        return simboloNodo(StileNodo::Ordinario);
    case SimboloLegenda::Serbatoio:
        return simboloNodo(StileNodo::Serbatoio);
    case SimboloLegenda::Pompa:
        return simboloNodo(StileNodo::Pompa);
    case SimboloLegenda::Tubazione:
        return tubazione(false);
    case SimboloLegenda::TubazioneFuoriLimiti:
        return tubazione(true);
    case SimboloLegenda::NodoFuoriLimiti:
        return nodoFuoriLimiti();
    }
    return {};
}

} // namespace bv
