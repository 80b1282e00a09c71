// Running a calculation from the window: the settings as typed go to the
// solver, its notices to message boxes one at a time, and its listing, labels
// and caption back to the window.
#include "finestra/tcalcolo.h"

#include "cursore_occupato.h"
#include "editor/servizi_piattaforma.h"

#include <QLabel>

#include <utility>

namespace bv {
namespace {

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
        CursoreOccupato occupato;
        esito =
            EseguiCalcolo(datirete.righe(), impostazioni(), stato_, datirete.revisione(),
                          [this](const std::string& testo, const std::vector<std::string>& finora) {
                              mostraListato(righeQt(finora));
                              CursoreNormale normale;
                              servizi_.avviso(this, QString::fromStdString(testo));
                          });
    }
    applicaEsito(esito);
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

    if (esito.iterazioniTXT) {
        riscrivi(iterazioniTXT_, QString::fromStdString(*esito.iterazioniTXT));
    }
    if (esito.Pagine) {
        riscrivi(Pagine_, QString::fromStdString(*esito.Pagine));
    }
    if (esito.didascalia) {
        setWindowTitle(QString::fromStdString(*esito.didascalia));
    }
}

} // namespace bv
