// The main window's record of document changes: undo and redo steps, and the
// question that keeps unsaved changes from being lost.
#include "editor/tmenu_gen.h"

#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "storia_modifiche.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>

namespace bv {

void TmenuGEN::modificaDocumento(const QString& nome, const std::function<void()>& modifica) {
    // Compared by lines, not by revision: the background's name changes no
    // revision (it does not enter the calculation) but is a change all the same.
    StatoRete prima = statoAttuale();
    const auto registraSeCambiato = [&] {
        if (datirete_.righe() != prima.righe) {
            storia_->registra(std::move(prima), nome);
            aggiornaVociStoria();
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
    return {datirete_.righe(), datirete_.ultimaSenzaACapo(), numeroNodi_, numeroArchi_, sfondo_};
}

// The document is replaced as a whole, so its revision moves on and results
// computed before are stale, as after any other change. The drawing is
// repainted from the restored lines; node images follow when they are shown.
void TmenuGEN::ripristinaStato(StatoRete stato) {
    datirete_.sostituisciTutto(std::move(stato.righe), stato.ultimaSenzaACapo);
    numeroNodi_ = stato.numeroNodi;
    numeroArchi_ = stato.numeroArchi;
    sfondo_ = std::move(stato.sfondo);
    aggiornaVociStoria();
    mostraAvvisoArco({}); // it spoke of a pipe that may no longer be there
    if (immaginiNodi().conta() > 0) {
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

void TmenuGEN::aggiornaVociStoria() {
    const auto aggiorna = [](QAction* voce, const QString& testo, const QString& passo) {
        voce->setText(passo.isEmpty() ? testo : testo + QLatin1Char(' ') + passo);
        voce->setEnabled(!passo.isEmpty());
    };
    aggiorna(voceAnnulla_, testi::VoceAnnulla, storia_->nomeDaAnnullare());
    aggiorna(voceRipristina_, testi::VoceRipristina, storia_->nomeDaRipristinare());
}

namespace {

// A box passes Ctrl+Z (Ctrl+Y) on to the window when it has no typing of its
// own to undo (redo): an empty or untouched box never swallows the network's undo.
class AnnullaPassante : public QObject {
  public:
    AnnullaPassante(QObject* genitore, const QAction* annulla, const QAction* ripristina)
        : QObject(genitore), annulla_(annulla), ripristina_(ripristina) {}

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::ShortcutOverride) {
            return false;
        }
        const auto* casella = static_cast<const QLineEdit*>(oggetto);
        const QKeySequence tasti(static_cast<QKeyEvent*>(evento)->keyCombination());
        if (annulla_->shortcuts().contains(tasti)) {
            return !casella->isUndoAvailable();
        }
        if (ripristina_->shortcuts().contains(tasti)) {
            return !casella->isRedoAvailable();
        }
        return false;
    }

  private:
    const QAction* annulla_;
    const QAction* ripristina_;
};

} // namespace

void TmenuGEN::passaAnnullaDalleCaselle() {
    auto* filtro = new AnnullaPassante(this, voceAnnulla_, voceRipristina_);
    for (QLineEdit* casella : findChildren<QLineEdit*>()) {
        casella->installEventFilter(filtro);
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
