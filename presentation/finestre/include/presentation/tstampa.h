// The network sheet: one page composed on a window that is never shown, with
// the network drawn with its data and with its results, the counts of the
// network, the calculation's iterations and precision, the date and time and
// the legend, printed as one image.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "disegno/vista_rete.h"
#include "editor/file_della_rete.h"

class QLabel;

namespace bv {

class ServiziPiattaforma;

// What the sheet takes from the other windows: the main window's data
// overlay and the calculation window's results and texts.
struct CollegamentiFoglio {
    std::function<void()> mostraProprieta;    // the data written on the drawing
    std::function<bool()> calcoloValido;      // a calculation of the network as it is now
    std::function<void()> disegnaVersi;       // directions and marks on the drawing
    std::function<void()> disegnaCarichi;     // the results drawing
    std::function<QString()> testoIterazioni; // caption of its iterations label
    std::function<QString()> testoPrecisione; // its precision box, as typed
    ReteAperta reteAperta;                    // where a print to PDF goes
};

class Tstampa : public QWidget {
    Q_OBJECT
  public:
    Tstampa(VistaRete rete, ServiziPiattaforma& servizi, QWidget* genitore = nullptr);

    // The other windows, given once the window set exists.
    void collega(CollegamentiFoglio collegamenti);

    // The main window's "Sta-Img": asks the printer, composes the sheet from
    // the drawings and prints it; afterwards the main drawing shows the
    // results with the directions drawn once more.
    void stampaFoglio();

    // The whole client area as one picture, as it is printed.
    QImage pagina();

  private:
    void creaControlli();
    void compila();

    VistaRete rete_;
    ServiziPiattaforma& servizi_;
    CollegamentiFoglio collegamenti_;

    QLabel* DisegnoStampa_ = nullptr;
    QLabel* DisegnoStampaF_ = nullptr;
    QLabel* iterazioniTXT_ = nullptr;
    QLabel* precisioneTXT_ = nullptr;
    QLabel* nodiTXT_ = nullptr;
    QLabel* archiTXT_ = nullptr;
    QLabel* serbatoiTXT_ = nullptr;
    QLabel* pompeTXT_ = nullptr;
    QLabel* dataTXT_ = nullptr;
    QLabel* oraTXT_ = nullptr;
};

} // namespace bv
