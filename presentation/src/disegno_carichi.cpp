// The results written on the network: flow and velocity near the middle of
// every pipe, the head beside every node, navy when the check passes and red
// when it fails.
#include <QString>

#include "common/numeri.h"
#include "disegno/etichette.h"
#include "risultati_comuni.h"
#include "solver/verifiche.h"

namespace bv {

namespace {

// "#.##" with no zero before the comma; a value that rounds to zero is "0,0".
QString testoEtichetta(const char* prefisso, double valore) {
    std::string testo = TestoConSchema("#.##", valore);
    if (testo.empty()) {
        testo = "0,0";
    }
    return QString::fromLatin1(prefisso) + QString::fromStdString(testo);
}

const QColor& coloreEtichetta(bool fuori) {
    return fuori ? aspetto::RossoFuoriLimite : aspetto::BluNotte;
}

void scriviSuTubazioni(Tela& tela, const DatiRisultati& dati, const IndiceNodi& nodi,
                       PuntoEtichetta& punto) {
    risultati::EstremiTubazione estremi;
    const std::size_t n = risultati::tubazioniDaVisitare(dati);
    for (std::size_t t = 0; t < n; ++t) {
        if (!risultati::localizzaEstremi(dati, nodi, t, estremi)) {
            continue;
        }
        impostaStileEtichetta(
            tela, coloreEtichetta(VelocitaFuoriLimiti(dati.stato.velocita(t), dati.limiti.VminTXT,
                                                      dati.limiti.VmaxTXT)));
        const double Q = dati.stato.RisultatiTubazioni(t, risultato::Q);
        const double v = dati.stato.velocita(t);
        // flow on the downstream side of the middle, velocity on the upstream side
        scriviEtichetteTubazione(tela, punto, estremi.valle, estremi.monte, testoEtichetta("q:", Q),
                                 testoEtichetta("v:", v));
    }
}

void scriviSuNodi(Tela& tela, const DatiRisultati& dati, const IndiceNodi& nodi) {
    Punto posizione;
    const std::size_t n = risultati::nodiDaVisitare(dati);
    for (std::size_t k = 0; k < n; ++k) {
        const bool fuori =
            CaricoFuoriLimiti(dati.stato, k, dati.limiti.HminTXT, dati.limiti.HmaxTXT);
        risultati::localizzaNodo(nodi, static_cast<int>(k) + 1, posizione);
        impostaStileEtichetta(tela, coloreEtichetta(fuori));
        scriviEtichettaNodo(tela, posizione, testoEtichetta("H:", dati.stato.CarichiH[k]));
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
    // One index of the node positions and one painter serve the whole drawing.
    const Tela::Serie serie(tela);
    disegnaElementiRete(tela, dati.documento, etichetta);
    const IndiceNodi nodi(dati.documento.righe());
    risultati::segnaVersi(tela, dati, nodi, etichetta);
    etichetta = {};
    scriviSuTubazioni(tela, dati, nodi, etichetta);
    scriviSuNodi(tela, dati, nodi);
    return true;
}

} // namespace bv
