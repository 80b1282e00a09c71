// The editor's windows wired as the program wires them, over scripted
// platform services, and the user's gestures the window tests repeat.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>

#include "dialoghi_modali.h"
#include "disegno/disegno_rete.h"
#include "editor/tcurvepompe.h"
#include "editor/tinfo_nodi.h"
#include "editor/tmenu_gen.h"
#include "editor/tmodifica_archi.h"
#include "editor/tmodifica_nodi.h"
#include "editor/tnuova.h"
#include "servizi_finti.h"

namespace bv::test {

struct FinestreProva {
    // The main window wired to the editor dialogs, and to `calcola` as its
    // calculate tool when given.
    explicit FinestreProva(std::function<void()> calcola = {});

    QApplication& applicazione = applicazioneWidget(); // before any widget
    ServiziFinti servizi;
    TmenuGEN menu{servizi};
    TinfoNODI infoNODI{menu.datirete(), servizi, &menu};
    Tnuova nuova{menu.datirete(), servizi, &menu};
    Tcurvepompe curvepompe{menu.datirete(), servizi, &menu};
    TModificaNodi modificaNodi{menu.datirete(), menu.tela(), [this] { menu.aggiornaDisegno(); },
                               servizi, &menu};
    TModificaArchi modificaArchi{menu.datirete(), servizi, &menu};
};

// Clicks a control of a window by object name.
void clicca(QWidget& finestra, const char* nome);

// "Nuova", then fills and confirms the new-network dialog.
void nuovaRete(FinestreProva& finestre, const QString& rete, const QString& progettista);

// Clicks the drawing at punto and confirms the node dialog with the given kind.
void piazzaNodo(FinestreProva& finestre, QPoint punto, StileNodo stile);

// Clicks the drawing at punto and confirms the node dialog; the number it proposed.
QString numeroProposto(FinestreProva& finestre, QPoint punto);

// Where the centre of node numero's circle lies in the main window (the last
// record with that number, as pipes find their ends).
QPoint puntoNodo(TmenuGEN& menu, const QString& numero);
// A left click at punto of the main window, on whatever lies there.
void cliccaFinestra(TmenuGEN& menu, QPoint punto);
// The tooltip shown when the pointer rests at punto of the main window;
// empty when none comes up.
QString suggerimentoIn(TmenuGEN& menu, QPoint punto);
int contaImmaginiNodi(TmenuGEN& menu);
// A click at the centre of node numero, where the user clicks to pick it.
void cliccaImmagineNodo(TmenuGEN& menu, const QString& numero);

// A pipe between two node images with its values, stored by "2. Memorizza Arco".
void memorizzaArco(TmenuGEN& menu, const QString& da, const QString& a, const QString& lunghezza,
                   const QString& scabrezza, const QString& diametro, int materiale);

} // namespace bv::test
