// The calculation window: settings and limits, the run of a calculation, the
// results listing with its saving and printing, and the results drawings on
// the main window's picture.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "disegno/vista_rete.h"
#include "editor/file_della_rete.h"
#include "presentation/disegno_risultati.h"
#include "presentation/listato_compatto.h"
#include "solver/calcolo.h"
#include "solver/etichette_calcolo.h"
#include "solver/stato_calcolo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace bv {

class RiquadroListato;
class RiquadroStampa;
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
    // Another network is open: the listing, the solver's tables and the
    // last run's figures are let go.
    void dimenticaCalcolo();

    // The report window, given once the window set exists: shows the report's
    // paragraphs modally.
    using MostraRelazione = std::function<void(std::vector<std::string> paragrafi)>;
    void collegaRelazione(MostraRelazione mostra);
    // The open network's files, where the listing is proposed to be saved
    // and printed to PDF.
    void collegaReteAperta(ReteAperta reteAperta);

    const StatoCalcolo& statoCalcolo() const { return stato_; }
    // Whether the solver state holds a completed calculation of the network
    // as it stands now.
    bool calcoloValido() const;
    // The settings as typed, read by the calculation and by the printed sheet.
    ImpostazioniCalcolo impostazioni() const;
    QString testoIterazioni() const;
    // The listing as its lines (none when it is empty).
    QStringList righeListato() const;
    // The same lines as the solver wrote them, which the box holds.
    const ListatoCompatto& listato() const;

  public slots:
    void CalcolaReteIMGClick();
    void SalvaRisultatiIMGClick();
    void DisegnaCarichiIMGClick();
    void StampaIMGClick();
    void CreaRelazioneIMGClick();
    void DisegnaVersiClick();
    // Closing the window during a run stops the run; the window closes
    // once its worker has ended.
    void reject() override;

  private:
    void creaPulsanti();
    void creaImpostazioni();
    void creaListato();
    void creaNascosti();
    void collega();
    void iniziaCalcolo();
    void mostraAvvisi(const EsitoCalcolo& esito);
    void mostraEtichette(const EtichetteCalcolo& testi);
    static QString didascaliaIniziale();
    // The tools along the top edge, disabled while a calculation runs.
    void abilitaStrumenti(bool abilitati);
    // A new text for a label that sizes itself to it, so that no text is cut.
    static void riscrivi(QLabel* etichetta, const QString& testo);
    // The listing shown in the box, which keeps it.
    void mostraListato(ListatoCompatto righe);
    // True with a valid calculation; otherwise tells the user to run one first.
    bool richiediCalcoloValido();
    LimitiVerifica limiti() const;
    DatiRisultati datiRisultati(const LimitiVerifica& valori) const;

    VistaRete rete_;
    ServiziPiattaforma& servizi_;
    StatoCalcolo stato_;
    MostraRelazione mostraRelazione_;
    ReteAperta reteAperta_ = [] { return FileDellaRete(); };
    bool calcoloInCorso_ = false;
    std::atomic<bool> interrompi_{false}; // read by the worker of a run
    bool chiudiAllaFine_ = false;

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
    RiquadroListato* datiottenuti_ = nullptr;
    QCheckBox* MostraIterazioni_ = nullptr;
    QLabel* Pagine_ = nullptr;
    QLabel* iterazioniTXT_ = nullptr;
    QPushButton* DisegnaVersi_ = nullptr;
    RiquadroStampa* datiottenutiSTAMPA_ = nullptr;
    QLineEdit* nodiTXT_ = nullptr;
    QLineEdit* archiTXT_ = nullptr;
};

} // namespace bv
