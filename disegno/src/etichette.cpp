// Placing labels beside pipes and nodes.
#include "disegno/etichette.h"

#include <cmath>
#include <limits>

#include "common/errori.h"

namespace bv {

namespace {

// The labels lie this far either side of the middle of a pipe.
constexpr int ScostamentoDalMezzo = 10;
// A node label's corner, relative to the node centre: above right of the circle.
constexpr int ScostamentoNodoX = 10;
constexpr int ScostamentoNodoY = -15;

} // namespace

void impostaStileEtichetta(Tela& tela, const QColor& colore) {
    tela.impostaColoreCarattere(colore);
    tela.impostaAltezzaCarattere(AltezzaEtichette);
    tela.impostaPennelloTrasparente();
}

int mezzaLunghezza(Punto da, Punto a) {
    const long double dx = static_cast<long double>(a.x) - da.x;
    const long double dy = static_cast<long double>(a.y) - da.y;
    const long double mezza = std::trunc(std::sqrt(dx * dx + dy * dy) / 2);
    if (mezza > std::numeric_limits<int>::max() - ScostamentoDalMezzo) {
        throw erroreOperazioneNonValida();
    }
    return static_cast<int>(mezza);
}

void scriviEtichetteTubazione(Tela& tela, PuntoEtichetta& etichetta, Punto da, Punto verso,
                              const QString& primo, const QString& secondo) {
    const int mezza = mezzaLunghezza(verso, da);
    puntoSuSegmento(etichetta, da.x, da.y, verso.x, verso.y, mezza - ScostamentoDalMezzo);
    tela.testo(QPoint(etichetta.X, etichetta.Y), primo);
    puntoSuSegmento(etichetta, da.x, da.y, verso.x, verso.y, mezza + ScostamentoDalMezzo);
    tela.testo(QPoint(etichetta.X, etichetta.Y), secondo);
}

void scriviEtichettaNodo(Tela& tela, Punto centro, const QString& testo) {
    tela.testo(puntoSpostato(centro, ScostamentoNodoX, ScostamentoNodoY), testo);
}

} // namespace bv
