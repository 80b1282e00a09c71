// The results on the main window's drawing, and the technical report.
#include "presentation/tcalcolo.h"

#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "esporta/relazione.h"
#include "presentation/disegno_risultati.h"

#include <QLineEdit>

#include <functional>
#include <stdexcept>
#include <utility>

namespace bv {
namespace {

// Paints on the main window's canvas and shows the picture, also when the
// painting stops half-way: what was drawn before an error stays visible.
void disegnaEMostra(const VistaRete& rete, const std::function<void()>& pittura) {
    try {
        pittura();
    } catch (...) {
        rete.aggiornaDisegno();
        throw;
    }
    rete.aggiornaDisegno();
}

} // namespace

// The limits are read at every drawing, so a changed field recolours the
// marks and labels without a new calculation.
LimitiVerifica Tcalcolo::limiti() const {
    return {VminTXT_->text().toStdString(), VmaxTXT_->text().toStdString(),
            HminTXT_->text().toStdString(), HmaxTXT_->text().toStdString()};
}

DatiRisultati Tcalcolo::datiRisultati(const LimitiVerifica& valori) const {
    return {rete_.datirete, stato_, valori, rete_.numeroArchi, rete_.numeroNodi};
}

bool Tcalcolo::calcoloValido() const {
    const LimitiVerifica valori = limiti();
    return risultatiDisegnabili(datiRisultati(valori));
}

void Tcalcolo::DisegnaVersiClick() {
    const LimitiVerifica valori = limiti();
    disegnaEMostra(rete_,
                   [&] { DisegnaVersi(rete_.tela, datiRisultati(valori), rete_.puntoEtichetta); });
}

bool Tcalcolo::richiediCalcoloValido() {
    if (calcoloValido()) {
        return true;
    }
    servizi_.avviso(this, testi::EseguirePrimaIlCalcolo);
    return false;
}

void Tcalcolo::DisegnaCarichiIMGClick() {
    if (!richiediCalcoloValido()) {
        return;
    }
    const LimitiVerifica valori = limiti();
    disegnaEMostra(rete_, [&] {
        DisegnaCarichi(rete_.tela, datiRisultati(valori), rete_.puntoEtichetta, rete_.sfondo);
    });
}

void Tcalcolo::CreaRelazioneIMGClick() {
    if (!richiediCalcoloValido()) {
        return;
    }
    if (!mostraRelazione_) {
        throw std::logic_error("Tcalcolo: finestra della relazione non collegata");
    }
    const ImpostazioniCalcolo valori = impostazioni();
    mostraRelazione_(ParagrafiRelazione({.righe = rete_.datirete.righe(),
                                         .stato = stato_,
                                         .impostazioni = valori,
                                         .iterazioniTXT = testoIterazioni().toStdString()}));
}

void Tcalcolo::collegaRelazione(MostraRelazione mostra) {
    mostraRelazione_ = std::move(mostra);
}

void Tcalcolo::collegaReteAperta(ReteAperta reteAperta) {
    reteAperta_ = std::move(reteAperta);
}

} // namespace bv
