// Creation order and wiring of the window set. A window of a later feature
// joins the set with one row in Finestre and its crea/collega pair.
#include "shell/insieme_finestre.h"

#include "editor/tcurvepompe.h"
#include "editor/tinfo_nodi.h"
#include "editor/tmenu_gen.h"
#include "editor/tnuova.h"
#include "finestra/tcalcolo.h"
#include "shell/tinformazioni.h"

#include <QGuiApplication>
#include <QScreen>

namespace bv {
namespace {

// How each window is made; dialogs are children of the main window, so they
// stay off the task bar and open over it.
template <typename Finestra> std::unique_ptr<QWidget> crea(InsiemeFinestre& insieme) {
    return std::make_unique<Finestra>(insieme.menuGEN().datirete(), insieme.servizi(),
                                      &insieme.menuGEN());
}

template <> std::unique_ptr<QWidget> crea<TmenuGEN>(InsiemeFinestre& insieme) {
    return std::make_unique<TmenuGEN>(insieme.servizi());
}

template <> std::unique_ptr<QWidget> crea<Tcalcolo>(InsiemeFinestre& insieme) {
    return std::make_unique<Tcalcolo>(insieme.menuGEN().vista(), insieme.servizi(),
                                      &insieme.menuGEN());
}

template <> std::unique_ptr<QWidget> crea<Tinformazioni>(InsiemeFinestre& insieme) {
    return std::make_unique<Tinformazioni>(&insieme.menuGEN());
}

// What each window needs from windows created after it.
template <typename Finestra> void collega(InsiemeFinestre&) {}

template <> void collega<TmenuGEN>(InsiemeFinestre& insieme) {
    insieme.menuGEN().collegaDialoghi(insieme.finestra<TinfoNODI>(), insieme.finestra<Tnuova>());
}

template <> void collega<Tcalcolo>(InsiemeFinestre& insieme) {
    auto& calcolo = insieme.finestra<Tcalcolo>();
    insieme.menuGEN().collegaStrumento(StrumentoEsterno::Calcola, [&calcolo] { calcolo.apri(); });
}

template <> void collega<Tinformazioni>(InsiemeFinestre& insieme) {
    auto& informazioni = insieme.finestra<Tinformazioni>();
    insieme.menuGEN().collegaStrumento(StrumentoEsterno::Informazioni,
                                       [&informazioni] { informazioni.exec(); });
}

template <> void collega<Tnuova>(InsiemeFinestre& insieme) {
    insieme.finestra<Tnuova>().collegaCurvePompe(insieme.finestra<Tcurvepompe>());
}

struct VoceFinestra {
    std::unique_ptr<QWidget> (*crea)(InsiemeFinestre&);
    void (*collega)(InsiemeFinestre&);
};

template <typename Finestra> constexpr VoceFinestra voce() {
    return {&crea<Finestra>, &collega<Finestra>};
}

// The windows in creation order.
const VoceFinestra Finestre[] = {
    voce<TmenuGEN>(),  voce<Tcalcolo>(), voce<Tinformazioni>(),
    voce<TinfoNODI>(), voce<Tnuova>(),   voce<Tcurvepompe>(),
};

} // namespace

InsiemeFinestre::InsiemeFinestre(ServiziPiattaforma& servizi) : servizi_(servizi) {
    for (const VoceFinestra& voce : Finestre) {
        finestre_.push_back(voce.crea(*this));
    }
    for (const VoceFinestra& voce : Finestre) {
        voce.collega(*this);
    }
}

// Dialogs first, the main window (their parent) last.
InsiemeFinestre::~InsiemeFinestre() {
    while (!finestre_.empty()) {
        finestre_.pop_back();
    }
}

TmenuGEN& InsiemeFinestre::menuGEN() {
    return static_cast<TmenuGEN&>(*finestre_.front());
}

void mostraFinestraPrincipale(InsiemeFinestre& insieme) {
    TmenuGEN& menu = insieme.menuGEN();
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        QRect riquadro = menu.frameGeometry();
        riquadro.moveCenter(schermo->availableGeometry().center());
        menu.move(riquadro.topLeft());
    }
    menu.show();
}

} // namespace bv
