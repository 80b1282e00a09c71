// The main window's record of document changes: undo and redo steps, and the
// question that keeps unsaved changes from being lost.
#include "editor/tmenu_gen.h"

#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "storia_modifiche.h"

#include <QCloseEvent>
#include <QLabel>

namespace bv {

void TmenuGEN::modificaDocumento(const std::function<void()>& modifica) {
    // Compared by lines, not by revision: the background's name changes no
    // revision (it does not enter the calculation) but is a change all the same.
    StatoRete prima = statoAttuale();
    const auto registraSeCambiato = [&] {
        if (datirete_.righe() != prima.righe) {
            storia_->registra(std::move(prima));
        }
    };
    try {
        modifica();
    } catch (...) {
        // What was changed before the failure is still one step to take back.
        registraSeCambiato();
        throw;
    }
    registraSeCambiato();
}

bool TmenuGEN::modificata() const {
    return datirete_.righe() != righeSalvate_;
}

void TmenuGEN::reteSalvata() {
    righeSalvate_ = datirete_.righe();
}

StatoRete TmenuGEN::statoAttuale() const {
    return {datirete_.righe(), datirete_.ultimaSenzaACapo(), numeroNodi_, numeroArchi_};
}

// The document is replaced as a whole, so its revision moves on and results
// computed before are stale, as after any other change. The drawing is
// repainted from the restored lines; node images follow when they are shown.
void TmenuGEN::ripristinaStato(StatoRete stato) {
    datirete_.sostituisciTutto(std::move(stato.righe), stato.ultimaSenzaACapo);
    numeroNodi_ = stato.numeroNodi;
    numeroArchi_ = stato.numeroArchi;
    mostraAvvisoArco({}); // it spoke of a pipe that may no longer be there
    if (!immaginiNodi_.isEmpty()) {
        mostraImmaginiNodi();
    }
    ridisegnaRete();
}

void TmenuGEN::AnnullaClick() {
    if (auto stato = storia_->annulla(statoAttuale())) {
        ripristinaStato(std::move(*stato));
    }
}

void TmenuGEN::RipristinaClick() {
    if (auto stato = storia_->ripristina(statoAttuale())) {
        ripristinaStato(std::move(*stato));
    }
}

// True when the work may go on: nothing unsaved, the user chose not to save,
// or the save succeeded.
bool TmenuGEN::salvaModificheSeServe() {
    if (!modificata()) {
        return true;
    }
    switch (servizi_.domanda(this, testi::ReteModificata)) {
    case Risposta::Si:
        return salvaRete();
    case Risposta::No:
        return true;
    case Risposta::Annulla:
        break;
    }
    return false;
}

void TmenuGEN::closeEvent(QCloseEvent* evento) {
    bool chiudi = false;
    eseguiProtetto(this, servizi_, [&] { chiudi = salvaModificheSeServe(); });
    if (chiudi) {
        evento->accept();
    } else {
        evento->ignore();
    }
}

} // namespace bv
