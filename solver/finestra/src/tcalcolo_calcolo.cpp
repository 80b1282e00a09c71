// Running a calculation from the window: the settings as typed go to the
// solver, its notices to message boxes one at a time, and its listing, labels
// and caption back to the window.
#include "finestra/tcalcolo.h"

#include "cursore_occupato.h"
#include "editor/servizi_piattaforma.h"
#include "solver/etichette_calcolo.h"

#include <QLabel>

#include <utility>

namespace bv {
namespace {

// Carries one calculation from the click to the window. The old listing is cleared, the solver
// runs on the document lines with the settings as typed, and applicaEsito shows the listing and
// labels even when the run failed. Only then is an error reported, or the flow directions drawn
// for a completed run.
QStringList righeQt(const std::vector<std::string>& righe) {
    QStringList risultato;
    risultato.reserve(static_cast<qsizetype>(righe.size()));
    for (const std::string& riga : righe) {
        risultato.append(QString::fromStdString(riga));
    }
    return risultato;
}

} // namespace

void Tcalcolo::CalcolaReteIMGClick() {
    mostraListato({});
    const Documento& datirete = rete_.datirete;
    EsitoCalcolo esito;
    {
        // The busy cursor lasts only for this block, so it is gone before an error box opens.
        CursoreOccupato occupato;
        ControlloCalcolo controllo;
        controllo.MostraAvviso = [this](const std::string& testo,
                                        const std::vector<std::string>& finora, std::size_t) {
            mostraListato(righeQt(finora));
            CursoreNormale normale;
            servizi_.avviso(this, QString::fromStdString(testo));
        };
        esito = EseguiCalcolo(datirete.righe(), impostazioni(), stato_, datirete.revisione(),
                              controllo);
    }
    applicaEsito(esito);
    // A run that fails leaves the count of the last completed one in place.
    if (esito.completato) {
        iterazioniCalcolo_ = esito.iterazioni;
    }
    if (!esito.errore.empty()) {
        servizi_.errore(this, QString::fromStdString(esito.errore));
        return;
    }
    if (esito.completato) {
        DisegnaVersiClick();
    }
}

void Tcalcolo::applicaEsito(const EsitoCalcolo& esito) {
    mostraListato(righeQt(esito.listato));

    const EtichetteCalcolo testi = TestiEtichette(esito);
    // A text that TestiEtichette leaves unset keeps what the window already shows.
    if (testi.iterazioniTXT) {
        riscrivi(iterazioniTXT_, QString::fromStdString(*testi.iterazioniTXT));
    }
    if (testi.Pagine) {
        riscrivi(Pagine_, QString::fromStdString(*testi.Pagine));
    }
    if (testi.didascalia) {
        setWindowTitle(QString::fromStdString(*testi.didascalia));
    }
}

} // namespace bv
