// The calculation window: settings and limits, the run of a calculation, the
// results listing with its saving and printing, and the results drawings on
// the main window's picture.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "disegno/vista_rete.h"
#include "presentation/disegno_risultati.h"
#include "solver/calcolo.h"
#include "solver/stato_calcolo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace bv {

class ServiziPiattaforma;

class Tcalcolo : public QDialog {
    Q_OBJECT
  public:
    // The window keeps the solver state of the whole run: it outlives every
    // closing of the window and is read by the drawings, the report and the sheet.
    Tcalcolo(VistaRete rete, ServiziPiattaforma& servizi, QWidget* genitore = nullptr);
    ~Tcalcolo() override;

    // What the main window's "Calcola" tool does: empties the listing, resets
    // the page and iteration labels (settings and caption stay) and shows the
    // window modally.
    void apri();
    void preparaApertura();

    // The report window, given once the window set exists: shows the report's
    // paragraphs modally.
    using MostraRelazione = std::function<void(std::vector<std::string> paragrafi)>;
    void collegaRelazione(MostraRelazione mostra);

    const StatoCalcolo& statoCalcolo() const { return stato_; }
    // Whether the solver state holds a completed calculation of the network
    // as it stands now.
    bool calcoloValido() const;
    // The settings as typed, read by the calculation and by the printed sheet.
    ImpostazioniCalcolo impostazioni() const;
    QString testoIterazioni() const;
    // The listing as its lines (none when it is empty).
    QStringList righeListato() const;

  public slots:
    void CalcolaReteIMGClick();
    void SalvaRisultatiIMGClick();
    void DisegnaCarichiIMGClick();
    void StampaIMGClick();
    void CreaRelazioneIMGClick();
    void DisegnaVersiClick();
    // The window stays open while a calculation runs: its worker fills the
    // solver state that the window owns.
    void reject() override;

  private:
    void creaPulsanti();
    void creaImpostazioni();
    void creaListato();
    void creaNascosti();
    void collega();
    void applicaEsito(const EsitoCalcolo& esito);
    void mostraEtichette(const EsitoCalcolo& esito);
    // Adds to the box the lines of `righe` beyond those it already shows.
    void aggiungiAlListato(const std::vector<std::string>& righe);
    // The tools along the top edge, disabled while a calculation runs.
    void abilitaStrumenti(bool abilitati);
    // A new text for a label that sizes itself to it, so that no text is cut.
    static void riscrivi(QLabel* etichetta, const QString& testo);
    // The listing kept as its lines and shown in the box in one go.
    void mostraListato(QStringList righe);
    // True with a valid calculation; otherwise tells the user to run one first.
    bool richiediCalcoloValido();
    LimitiVerifica limiti() const;
    DatiRisultati datiRisultati(const LimitiVerifica& valori) const;

    VistaRete rete_;
    ServiziPiattaforma& servizi_;
    StatoCalcolo stato_;
    MostraRelazione mostraRelazione_;
    // Saving and printing use these lines, not the box's text, which would
    // turn a no-break space into a blank.
    QStringList listato_;
    bool calcoloInCorso_ = false;

    QLabel* Sfondo_ = nullptr;
    QToolButton* CalcolaReteIMG_ = nullptr;
    QToolButton* SalvaRisultatiIMG_ = nullptr;
    QToolButton* DisegnaCarichiIMG_ = nullptr;
    QToolButton* StampaIMG_ = nullptr;
    QToolButton* CreaRelazioneIMG_ = nullptr;
    QLineEdit* PrecisioneTXT_ = nullptr;
    QLineEdit* IterazioniMax_ = nullptr;
    QLineEdit* VminTXT_ = nullptr;
    QLineEdit* VmaxTXT_ = nullptr;
    QLineEdit* HminTXT_ = nullptr;
    QLineEdit* HmaxTXT_ = nullptr;
    QPlainTextEdit* datiottenuti_ = nullptr;
    QCheckBox* MostraIterazioni_ = nullptr;
    QLabel* Pagine_ = nullptr;
    QLabel* iterazioniTXT_ = nullptr;
    QPushButton* DisegnaVersi_ = nullptr;
    QTextEdit* datiottenutiSTAMPA_ = nullptr;
    QLineEdit* nodiTXT_ = nullptr;
    QLineEdit* archiTXT_ = nullptr;
};

} // namespace bv
