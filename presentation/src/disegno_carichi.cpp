// The results written on the network: flow and velocity near the middle of
// every pipe, the head beside every node, navy when the check passes and red
// when it fails.
#include <QString>

#include <cmath>
#include <limits>

#include "common/errori.h"
#include "common/numeri.h"
#include "risultati_comuni.h"
#include "solver/verifiche.h"

namespace bv {

namespace {

constexpr int AltezzaEtichetta = 11;
// Flow and velocity labels lie this far either side of the middle of the pipe.
constexpr int ScostamentoDalMezzo = 10;
// The head label's corner, relative to the node centre: above right of the circle.
constexpr int ScostamentoCaricoX = 10;
constexpr int ScostamentoCaricoY = -15;

// "#.##" with no zero before the comma; a value that rounds to zero is "0,0".
QString testoEtichetta(const char* prefisso, double valore) {
    std::string testo = TestoConSchema("#.##", valore);
    if (testo.empty()) {
        testo = "0,0";
    }
    return QString::fromLatin1(prefisso) + QString::fromStdString(testo);
}

void impostaStileEtichetta(Tela& tela, bool fuori) {
    tela.impostaColoreCarattere(fuori ? aspetto::RossoFuoriLimite : aspetto::BluNotte);
    tela.impostaAltezzaCarattere(AltezzaEtichetta);
    tela.impostaPennelloTrasparente();
}

// Half the pipe's length, truncated: the squares summed exactly, root and
// halving in extended precision.
int mezzaLunghezza(Punto monte, Punto valle) {
    const long double dx = static_cast<long double>(valle.x) - monte.x;
    const long double dy = static_cast<long double>(valle.y) - monte.y;
    const long double mezza = std::trunc(std::sqrt(dx * dx + dy * dy) / 2);
    // room left for the ±10 along the pipe
    if (mezza > std::numeric_limits<int>::max() - ScostamentoDalMezzo) {
        throw erroreOperazioneNonValida();
    }
    return static_cast<int>(mezza);
}

void scriviSuTubazioni(Tela& tela, const DatiRisultati& dati, PuntoEtichetta& punto) {
    risultati::EstremiTubazione estremi;
    const std::size_t n = risultati::tubazioniDaVisitare(dati);
    for (std::size_t t = 0; t < n; ++t) {
        if (!risultati::localizzaEstremi(dati, t, estremi)) {
            continue;
        }
        impostaStileEtichetta(tela, VelocitaFuoriLimiti(dati.stato.velocita(t), dati.limiti.VminTXT,
                                                        dati.limiti.VmaxTXT));
        const double Q = dati.stato.RisultatiTubazioni(t, risultato::Q);
        const double v = dati.stato.velocita(t);
        const int mezza = mezzaLunghezza(estremi.monte, estremi.valle);
        const Punto& da = estremi.valle;
        const Punto& verso = estremi.monte;
        // flow on the downstream side of the middle, velocity on the upstream side
        puntoSuSegmento(punto, da.x, da.y, verso.x, verso.y, mezza - ScostamentoDalMezzo);
        tela.testo(QPoint(punto.X, punto.Y), testoEtichetta("q:", Q));
        puntoSuSegmento(punto, da.x, da.y, verso.x, verso.y, mezza + ScostamentoDalMezzo);
        tela.testo(QPoint(punto.X, punto.Y), testoEtichetta("v:", v));
    }
}

void scriviSuNodi(Tela& tela, const DatiRisultati& dati) {
    Punto posizione;
    const std::size_t n = risultati::nodiDaVisitare(dati);
    for (std::size_t k = 0; k < n; ++k) {
        const bool fuori =
            CaricoFuoriLimiti(dati.stato, k, dati.limiti.HminTXT, dati.limiti.HmaxTXT);
        risultati::localizzaNodo(dati.documento, static_cast<int>(k) + 1, posizione);
        impostaStileEtichetta(tela, fuori);
        tela.testo(puntoSpostato(posizione, ScostamentoCaricoX, ScostamentoCaricoY),
                   testoEtichetta("H:", dati.stato.CarichiH[k]));
    }
}

} // namespace

bool DisegnaCarichi(Tela& tela, const DatiRisultati& dati, PuntoEtichetta& etichetta,
                    const SfondoRete& sfondo) {
    if (!risultatiDisegnabili(dati)) {
        return false;
    }
    pulisciDisegno(tela);
    caricaSfondoRete(tela, dati.documento, sfondo);
    disegnaElementiRete(tela, dati.documento, etichetta);
    DisegnaVersi(tela, dati, etichetta);
    etichetta = {};
    scriviSuTubazioni(tela, dati, etichetta);
    scriviSuNodi(tela, dati);
    return true;
}

} // namespace bv
