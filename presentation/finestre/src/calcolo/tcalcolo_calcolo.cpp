// Running a calculation from the window: the settings as typed go to the
// solver, its notices to message boxes one at a time, and its listing, labels
// and caption back to the window, the listing growing at every notice.
#include "presentation/tcalcolo.h"

#include "cursore_occupato.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "esecuzione_calcolo.h"
#include "solver/etichette_calcolo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <functional>
#include <optional>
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
    mostraListato({});
    const Documento& datirete = rete_.datirete;
    // Once the user checks the notice's box, the rest of this run's notices
    // only go to the listing.
    bool altriAvvisiNascosti = false;
    std::optional<int> rigaPrimaVerificaConVoci;
    EsitoCalcolo esito;
    {
        CalcoloInCorso inCorso(calcoloInCorso_,
                               [this](bool abilitati) { abilitaStrumenti(abilitati); });
        CursoreOccupato occupato;
        const auto avviso = [&](const std::string& testo, const std::vector<std::string>& finora,
                                std::int64_t iterazioni) {
            aggiungiAlListato(finora);
            // The check heading the notice belongs to is the newest line.
            datiottenuti_->verticalScrollBar()->setValue(
                datiottenuti_->verticalScrollBar()->maximum());
            // A check writes its heading, then the notices of its failing
            // elements, then its result line: at the first notice the last
            // line written is the heading of the first check with entries.
            if (!rigaPrimaVerificaConVoci) {
                rigaPrimaVerificaConVoci = static_cast<int>(finora.size()) - 1;
            }
            // The iteration has ended: its count shows while the notices do.
            EsitoCalcolo iterazioneFinita;
            iterazioneFinita.fase = FaseCalcolo::IterazioneFinita;
            iterazioneFinita.iterazioni = iterazioni;
            mostraEtichette(iterazioneFinita);
            if (altriAvvisiNascosti) {
                return;
            }
            CursoreNormale normale;
            altriAvvisiNascosti = servizi_.avvisoConCasella(this, QString::fromStdString(testo),
                                                            testi::NonMostrareAltriAvvisi);
        };
        esito = eseguiSenzaBloccare(this, datirete.righe(), impostazioni(), stato_,
                                    datirete.revisione(), avviso);
    }
    applicaEsito(esito);
    if (rigaPrimaVerificaConVoci) {
        datiottenuti_->verticalScrollBar()->setValue(*rigaPrimaVerificaConVoci);
    }
    if (!esito.errore.empty()) {
        servizi_.errore(this, QString::fromStdString(esito.errore));
        return;
    }
    if (esito.completato) {
        DisegnaVersiClick();
    }
}

void Tcalcolo::reject() {
    if (!calcoloInCorso_) {
        QDialog::reject();
    }
}

void Tcalcolo::abilitaStrumenti(bool abilitati) {
    for (QToolButton* strumento :
         {CalcolaReteIMG_, SalvaRisultatiIMG_, DisegnaCarichiIMG_, StampaIMG_, CreaRelazioneIMG_}) {
        strumento->setEnabled(abilitati);
    }
}

void Tcalcolo::aggiungiAlListato(const std::vector<std::string>& righe) {
    QStringList nuove;
    for (auto riga = righe.begin() + listato_.size(); riga != righe.end(); ++riga) {
        nuove.append(QString::fromStdString(*riga));
    }
    if (nuove.isEmpty()) {
        return;
    }
    const QString testo = nuove.join(QLatin1Char('\n'));
    if (listato_.isEmpty()) {
        datiottenuti_->setPlainText(testo);
    } else {
        datiottenuti_->appendPlainText(testo);
    }
    listato_.append(nuove);
}

void Tcalcolo::applicaEsito(const EsitoCalcolo& esito) {
    aggiungiAlListato(esito.listato);
    mostraEtichette(esito);
}

void Tcalcolo::mostraEtichette(const EsitoCalcolo& esito) {
    const EtichetteCalcolo testi = TestiEtichette(esito);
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
