// Flow directions and verification marks: each pipe redrawn in the colour of
// its velocity check with a dot towards its downstream end, and the ordinary
// nodes whose head is out of the limits ringed in red.
#include "common/numeri.h"
#include "risultati_comuni.h"
#include "solver/verifiche.h"

namespace bv {

namespace {

// The dot sits this far from the downstream centre, just outside its circle.
constexpr int DistanzaPunto = 20;
constexpr int RaggioPunto = 4;

void segnaTubazioni(Tela& tela, const DatiRisultati& dati, const IndiceNodi& nodi,
                    PuntoEtichetta& etichetta) {
    risultati::EstremiTubazione estremi;
    const std::size_t n = risultati::tubazioniDaVisitare(dati);
    for (std::size_t t = 0; t < n; ++t) {
        if (!risultati::localizzaEstremi(dati, nodi, t, estremi)) {
            continue;
        }
        const bool fuori =
            VelocitaFuoriLimiti(dati.stato.velocita(t), dati.limiti.VminTXT, dati.limiti.VmaxTXT);
        disegnaTubazioneVerificata(tela, estremi.monte, estremi.valle, fuori, etichetta);
    }
}

// The node circle painted again, white with a red outline, and its number in
// whatever font the canvas holds.
void cerchiaNodiFuoriLimiti(Tela& tela, const DatiRisultati& dati, const IndiceNodi& nodi) {
    Punto posizione;
    const std::size_t n = risultati::nodiDaVisitare(dati);
    for (std::size_t k = 0; k < n; ++k) {
        if (!CaricoFuoriLimiti(dati.stato, k, dati.limiti.HminTXT, dati.limiti.HmaxTXT)) {
            continue;
        }
        const int numero = static_cast<int>(k) + 1;
        risultati::localizzaNodo(nodi, numero, posizione);
        cerchiaNodo(tela, posizione, TestoDaIntero(numero));
    }
}

} // namespace

void disegnaTubazioneVerificata(Tela& tela, Punto monte, Punto valle, bool fuoriLimiti,
                                PuntoEtichetta& etichetta) {
    tela.impostaPenna(fuoriLimiti ? aspetto::RossoFuoriLimite : aspetto::BluTubazione, 1);
    tela.linea(QPoint(monte.x, monte.y), QPoint(valle.x, valle.y));
    puntoSuSegmento(etichetta, valle.x, valle.y, monte.x, monte.y, DistanzaPunto);
    tela.impostaPennelloPieno(fuoriLimiti ? aspetto::Marrone : aspetto::BluNotte);
    disegnaCerchio(tela, {etichetta.X, etichetta.Y}, RaggioPunto);
}

// The pen is the only thing the generic style keeps: red here.
void cerchiaNodo(Tela& tela, Punto centro, std::string_view numero, int raggio) {
    tela.impostaPenna(aspetto::RossoFuoriLimite, 1);
    disegnaNodo(tela, centro, StileNodo::Nessuno, numero, raggio);
}

bool risultatiDisegnabili(const DatiRisultati& dati) {
    return dati.numeroArchi >= 0 && dati.numeroNodi >= 0 &&
           dati.stato.calcoloValidoPer(dati.documento.revisione(),
                                       static_cast<std::size_t>(dati.numeroArchi),
                                       static_cast<std::size_t>(dati.numeroNodi));
}

void risultati::segnaVersi(Tela& tela, const DatiRisultati& dati, const IndiceNodi& nodi,
                           PuntoEtichetta& etichetta) {
    const Tela::Serie serie(tela);
    etichetta = {};
    segnaTubazioni(tela, dati, nodi, etichetta);
    cerchiaNodiFuoriLimiti(tela, dati, nodi);
}

bool DisegnaVersi(Tela& tela, const DatiRisultati& dati, PuntoEtichetta& etichetta) {
    if (!risultatiDisegnabili(dati)) {
        return false;
    }
    risultati::segnaVersi(tela, dati, IndiceNodi(dati.documento.righe()), etichetta);
    return true;
}

} // namespace bv
