// The design of diameters: the catalogue, the pipes and the limits, the
// search on a worker thread, the table of changed pipes with the totals, and
// the design written into the network as one undo step or saved as CSV.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dimensiona/progetto.h"
#include "document/documento.h"
#include "solver/calcolo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace bv {

class ServiziPiattaforma;

// What the dialog sees of the other windows.
struct AccessoProgetto {
    const Documento& datirete;
    // Runs a change of the network as one undo step, then redraws it.
    std::function<void(const std::function<void(Documento&)>& modifica)> modificaRete;
    // The settings of the calculation window, for its four limit texts.
    std::function<ImpostazioniCalcolo()> impostazioni;
    // The network's file without its extension, in its folder: the saved
    // table is proposed beside the network.
    std::function<QString()> percorsoSenzaEstensione;
};

class TDimensiona : public QDialog {
    Q_OBJECT
  public:
    // `catalogoProposto`: the catalogue offered at the first showing.
    TDimensiona(AccessoProgetto accesso, QString catalogoProposto, ServiziPiattaforma& servizi,
                QWidget* genitore = nullptr);
    ~TDimensiona() override;

    // The right-click menu's "Dimensiona…": the limits of the calculation
    // window, the table emptied, the dialog shown modally.
    void apri();

    // The design last found, if any.
    const std::optional<EsitoProgetto>& esito() const { return esito_; }

  public slots:
    void SfogliaCatalogoClick();
    void CalcolaProgettoClick();
    void ApplicaClick();
    void SalvaTabellaClick();

  private:
    void creaControlli();
    void aggiornaSerie();
    void mostraEsito();
    RichiestaProgetto richiesta() const;

    AccessoProgetto accesso_;
    ServiziPiattaforma& servizi_;
    std::optional<EsitoProgetto> esito_;
    LimitiProgetto limitiEsito_;
    std::vector<std::string> righeProgettate_;

    QLineEdit* catalogoTXT_ = nullptr;
    QComboBox* serie_ = nullptr;
    QLineEdit* tubazioniTXT_ = nullptr;
    QLineEdit* VminTXT_ = nullptr;
    QLineEdit* VmaxTXT_ = nullptr;
    QLineEdit* HminTXT_ = nullptr;
    QLineEdit* HmaxTXT_ = nullptr;
    QPushButton* CalcolaProgetto_ = nullptr;
    QTableWidget* tabella_ = nullptr;
    QLabel* noteTXT_ = nullptr;
    QPushButton* Applica_ = nullptr;
    QPushButton* SalvaTabella_ = nullptr;
};

} // namespace bv
