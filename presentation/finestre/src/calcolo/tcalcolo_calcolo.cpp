// Running a calculation from the window: the settings as typed go to the
// worker; its result comes back whole, and the window shows the notices one
// at a time, the listing, the labels and the caption.
#include "presentation/tcalcolo.h"

#include "editor/cursore_sopra.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "esecuzione_calcolo.h"
#include "riquadro_listato.h"
#include "solver/etichette_calcolo.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace bv {
namespace {

// The tools disabled for the time of a run, whatever way it ends.
class CalcoloInCorso {
  public:
    CalcoloInCorso(bool& inCorso, std::function<void(bool)> abilita)
        : inCorso_(inCorso), abilita_(std::move(abilita)) {
        inCorso_ = true;
        abilita_(false);
    }
    ~CalcoloInCorso() {
        abilita_(true);
        inCorso_ = false;
    }
    CalcoloInCorso(const CalcoloInCorso&) = delete;
    CalcoloInCorso& operator=(const CalcoloInCorso&) = delete;

  private:
    bool& inCorso_;
    std::function<void(bool)> abilita_;
};

} // namespace

void Tcalcolo::CalcolaReteIMGClick() {
    if (calcoloInCorso_) {
        return;
    }
    iniziaCalcolo();
    const Documento& datirete = rete_.datirete;
    RisultatoCalcolo risultato;
    {
        CalcoloInCorso inCorso(calcoloInCorso_,
                               [this](bool abilitati) { abilitaStrumenti(abilitati); });
        const CursoreSopra occupato(Qt::BusyCursor);
        risultato = eseguiSenzaBloccare(this, datirete.righe(), impostazioni(),
                                        datirete.revisione(), interrompi_);
    }
    stato_ = std::move(risultato.stato);
    EsitoCalcolo esito = std::move(risultato.esito);
    if (risultato.abbandonato || chiudiAllaFine_) {
        // Quitting, or closed by the user: the run was stopped and nothing
        // of it is worth a message.
        chiudiAllaFine_ = false;
        QDialog::reject();
        return;
    }
    const EtichetteCalcolo etichette = TestiEtichette(esito);
    datiottenuti_->imposta(std::move(risultato.listato));
    mostraAvvisi(esito);
    mostraEtichette(etichette);
    if (!esito.errore.empty()) {
        // A stop the user asked for is no failure: it is told as information.
        const QString testo = QString::fromStdString(esito.errore);
        if (risultato.interrotto) {
            servizi_.avviso(this, testo);
        } else {
            servizi_.errore(this, testo);
        }
        return;
    }
    if (esito.completato) {
        DisegnaVersiClick();
    }
}

// The notices, one at a time, in the order the checks raised them: the
// iteration count shows first, and while each notice is up the box holds the
// listing down to the heading of its check.
void Tcalcolo::mostraAvvisi(const EsitoCalcolo& esito) {
    if (esito.fase >= FaseCalcolo::IterazioneFinita) {
        EsitoCalcolo iterazioneFinita;
        iterazioneFinita.fase = FaseCalcolo::IterazioneFinita;
        iterazioneFinita.iterazioni = esito.iterazioni;
        mostraEtichette(TestiEtichette(iterazioneFinita));
    }
    const std::vector<AvvisoCalcolo> avvisi = AvvisiDelCalcolo(esito, stato_);
    if (avvisi.empty()) {
        return;
    }
    // Once the user checks the notice's box, the rest of this run's notices
    // only go to the listing.
    bool altriAvvisiNascosti = false;
    for (const AvvisoCalcolo& avviso : avvisi) {
        datiottenuti_->mostraFino(esito.rigaVerifica[avviso.verifica] + 1);
        datiottenuti_->verticalScrollBar()->setValue(datiottenuti_->verticalScrollBar()->maximum());
        if (altriAvvisiNascosti) {
            continue;
        }
        const CursoreSopra normale(Qt::ArrowCursor);
        altriAvvisiNascosti = servizi_.avvisoConCasella(this, QString::fromStdString(avviso.testo),
                                                        testi::NonMostrareAltriAvvisi);
    }
    // Afterwards the box opens at the first check with entries.
    datiottenuti_->mostraFino(datiottenuti_->righe().size());
    datiottenuti_->verticalScrollBar()->setValue(
        static_cast<int>(esito.rigaVerifica[avvisi.front().verifica]));
}

// A run starts from an empty listing, the labels at their start and the bare
// caption, so that nothing shows figures of an earlier run.
void Tcalcolo::iniziaCalcolo() {
    dimenticaCalcolo();
    chiudiAllaFine_ = false;
}

void Tcalcolo::dimenticaCalcolo() {
    mostraListato({});
    riscrivi(Pagine_, QStringLiteral("Pagine 00"));
    riscrivi(iterazioniTXT_, QStringLiteral("iterazioni 000"));
    setWindowTitle(didascaliaIniziale());
    stato_ = StatoCalcolo(); // the old tables are released; a run's come with its result
}

void Tcalcolo::reject() {
    if (!calcoloInCorso_) {
        QDialog::reject();
        return;
    }
    // Closed during a run: the run stops, and the window closes when it has.
    chiudiAllaFine_ = true;
    interrompi_.store(true);
}

void Tcalcolo::abilitaStrumenti(bool abilitati) {
    for (QToolButton* strumento :
         {CalcolaReteIMG_, SalvaRisultatiIMG_, DisegnaCarichiIMG_, StampaIMG_, CreaRelazioneIMG_}) {
        strumento->setEnabled(abilitati);
    }
}

void Tcalcolo::mostraEtichette(const EtichetteCalcolo& testi) {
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
