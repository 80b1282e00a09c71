// The main window: the palette of tools, the pipe panel, the drawing area and
// the network document with its node and pipe counters.
#pragma once

#include <QCursor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "disegno/disegno_rete.h"
#include "disegno/immagini_nodi.h"
#include "disegno/tela.h"
#include "disegno/vista_rete.h"
#include "document/documento.h"
#include "document/rimozione.h"

class QAbstractButton;
class QAction;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace bv {

class AreaDisegno;
class ServiziPiattaforma;
class StoriaModifiche;
struct StatoRete;
class TinfoNODI;
class Tnuova;

// What the main window reaches in the other windows, given once the whole
// window set exists. A palette tool without its action (a main window tested
// alone) does nothing. A new window the palette opens is one more member here.
struct CollegamentiMenu {
    TinfoNODI* infoNODI = nullptr;       // node attributes, asked on placing a node
    Tnuova* nuova = nullptr;             // "Nuova"
    std::function<void()> modificaNodi;  // "ModificaNodiIMG"
    std::function<void()> modificaArchi; // "ModificaArchiIMG"
    std::function<void()> calcola;       // "CalcolaReteIMG"
    std::function<void()> stampaRete;    // "StampaReteIMG"
    std::function<void()> informazioni;  // "InfoIMG"
    std::function<void()> dimensiona;    // the drawing's "Dimensiona…"
    // Another network replaced the current one (opened, imported or new):
    // what was calculated for the old one can go.
    std::function<void()> reteSostituita;
};

class TmenuGEN : public QWidget {
    Q_OBJECT
  public:
    explicit TmenuGEN(ServiziPiattaforma& servizi, QWidget* genitore = nullptr);
    ~TmenuGEN() override;

    // The windows created after this one; called once by the window set.
    void collega(CollegamentiMenu collegamenti);

    Documento& datirete() { return datirete_; }
    const Documento& datirete() const { return datirete_; }
    int numeroNodi() const { return numeroNodi_; }
    int numeroArchi() const { return numeroArchi_; }
    ServiziPiattaforma& servizi() { return servizi_; }

    // The drawing: paint on the canvas, then refresh the area to show it.
    Tela& tela() { return tela_; }
    void aggiornaDisegno();
    PuntoEtichetta& puntoEtichetta() { return puntoEtichetta_; }
    // Where the background picture of the current network is loaded from.
    const SfondoRete& sfondo() const { return sfondo_; }
    // The narrow view given to the windows that read the network and paint
    // on the drawing (calculation, report, sheet).
    VistaRete vista();
    // Clears, reloads the background of the current network, paints the network.
    void ridisegnaRete();

    // Runs an edit of the document: when it changed the document, the network
    // as it was before (lines, counters, background) becomes one undo step,
    // named nome in the drawing's menu ("Annulla modifica nodo"). Every
    // handler that edits the network goes through here.
    void modificaDocumento(const QString& nome, const std::function<void()>& modifica);
    // Whether the document differs from the one last opened, created or saved.
    bool modificata() const;

    // Opens a network file as "Apri" does after its dialog (a file named on the
    // command line); a failure is shown in a message box.
    void apriFile(const QString& percorso);
    // The network's file without its extension, in its folder ("DatiRete"
    // for a network never opened or saved): the name the dialogs that write
    // something drawn from the network propose, the extension left to them.
    QString percorsoSenzaEstensione() const;

    // The clickable images over the nodes, as the last "1. Inizializza Nodi" laid them.
    const ImmaginiNodi& immaginiNodi() const;

    // True while a click on the drawing places a node.
    bool inserimentoNodi() const { return clickDisegno_ == &TmenuGEN::disegnoClick; }

  public slots:
    // Palette
    void NuovaReteIMGClick();
    void ApriReteIMGClick();
    void SalvaReteIMGClick();
    void CambiaSfondoIMGClick();
    void SalvaDisegnoIMGClick();
    void StampaReteIMGClick();
    void ModificaNodiIMGClick();
    void ModificaArchiIMGClick();
    void CalcolaReteIMGClick();
    void MostraProprietaIMGClick();
    void NascondiProprietaIMGClick();
    void InfoIMGClick();

    // The drawing's right-click menu: exchange with EPANET.
    void EsportaInpClick();
    void ImportaInpClick();
    // The drawing's right-click menu: the design of diameters.
    void DimensionaClick();
    // Undo and redo of document changes (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z).
    void AnnullaClick();
    void RipristinaClick();

    // Drawing area, in its two modes: placing nodes, or nothing while pipes are entered.
    void disegnoClick(QPoint posizione);
    void ProceduraVuotaClick(QPoint posizione);

    // Pipe panel
    void InizializzaNodiClick();
    void immagineNodoClick(const QString& numero);
    void MemorizzaArcoClick();
    void AggiungiNodiArchiClick();
    void liberaImmaginiNodi();

  protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void FormActivate();

  private:
    void creaPalette();
    void creaPannelloArchi();
    void creaCampiArco();
    void creaAvvisoArco();
    void creaSfondo();
    void creaContenitori();
    void creaMenuDisegno();
    void creaScorciatoie();
    // Ctrl+Z and Ctrl+Y reach the network's undo from any box of the window
    // that has no typing of its own to undo or redo.
    void passaAnnullaDalleCaselle();
    // The undo and redo items of the drawing's menu follow the steps kept.
    void aggiornaVociStoria();
    void clickSuDisegno(QPoint posizione);
    // Runs a painting of the drawing and shows its result, also when it fails.
    void dipingi(const std::function<void()>& pittura);
    void eseguiStrumento(const std::function<void()>& azione);
    void apriRete(const QString& percorso);
    // Puts a whole new network in place of the current one. Gives why the
    // background could not be loaded, for the caller to say once the wait is over.
    [[nodiscard]] std::optional<QString> sostituisciRete(std::vector<std::string> righe,
                                                         bool ultimaSenzaACapo);
    // Removes the nodes (by number) with their pipes as one undo step; gives
    // what became of each node and pipe.
    EsitoRimozione rimuoviNodiRete(const std::vector<std::size_t>& nodi);
    // Empties the pipe panel's boxes: node numbers, length, roughness, diameter.
    void svuotaPannelloArchi();
    void collegaNuova();
    void richiediDialoghi() const;
    void piazzaNodo(QPoint posizione);
    void memorizzaArco();
    DatiNuovoArco arcoScritto() const;
    void aggiornaAvvisoArco();
    void mostraAvvisoArco(const QString& avviso);
    void mostraImmaginiNodi();

    // Unsaved changes: the question before they would be lost, and the save.
    bool salvaModificheSeServe();
    bool salvaRete();
    void reteSalvata();
    StatoRete statoAttuale() const;
    void ripristinaStato(StatoRete stato);

    ServiziPiattaforma& servizi_;
    Documento datirete_;
    int numeroNodi_ = 0;
    int numeroArchi_ = 0;
    Tela tela_;
    PuntoEtichetta puntoEtichetta_;
    SfondoRete sfondo_;
    QString ultimoFileAperto_;
    QString ultimoFileSalvato_; // also the network last opened: "Salva" proposes it
    std::vector<std::string> righeSalvate_;
    std::unique_ptr<StoriaModifiche> storia_;
    QCursor cursore1_;

    CollegamentiMenu collegamenti_;

    AreaDisegno* disegno_ = nullptr;
    void (TmenuGEN::*clickDisegno_)(QPoint) = &TmenuGEN::disegnoClick;
    QList<QToolButton*> palette_;
    QToolButton* CambiaSfondoIMG_ = nullptr;
    QPushButton* MemorizzaArco_ = nullptr;
    QLineEdit* NodoIniziale_ = nullptr;
    QLineEdit* NodoFinale_ = nullptr;
    QLineEdit* Lunghezza_ = nullptr;
    QLineEdit* scabrezza_ = nullptr;
    QLineEdit* diametro_ = nullptr;
    QComboBox* materiale_ = nullptr;
    QLabel* avvisoArco_ = nullptr;
    QAction* voceAnnulla_ = nullptr;
    QAction* voceRipristina_ = nullptr;
};

} // namespace bv
