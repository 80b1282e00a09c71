// The table of hover hints and the one routine that shows and hides them.
#include "shell/suggerimenti.h"

#include "shell/tform_hint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <initializer_list>

namespace bv {

struct VoceSuggerimento {
    const char* finestra;
    const char* strumento;
    const char* riga1;
    const char* riga2;
};

namespace {

// What each tool does, in two short lines ("l\"immagine": a straight quote
// stands for the apostrophe).
const VoceSuggerimento Suggerimento[] = {
    {"TmenuGEN", "NuovaReteIMG", "Creare una nuova", "Rete Idrica"},
    {"TmenuGEN", "ApriReteIMG", "Aprire una Rete", "Idrica esistente"},
    {"TmenuGEN", "SalvaReteIMG", "Salvare i dati", "della Rete Idrica"},
    {"TmenuGEN", "CambiaSfondoIMG", "Cambiare l\"immagine", "di sfondo della Rete"},
    {"TmenuGEN", "SalvaDisegnoIMG", "Salva la rete come", "un\"immagine BMP"},
    {"TmenuGEN", "StampaReteIMG", "Stampa i risultati", "grafici della rete"},
    {"TmenuGEN", "ModificaNodiIMG", "Modifica i dati di", "un nodo"},
    {"TmenuGEN", "ModificaArchiIMG", "Modifica i dati di", "un Arco"},
    {"TmenuGEN", "CalcolaReteIMG", "Esegue i calcoli", "della Rete idrica"},
    {"TmenuGEN", "MostraProprietaIMG", "Mostra le Proprieta", "di nodi e condotte"},
    {"TmenuGEN", "NascondiProprietaIMG", "Nascondi Proprieta", "di nodi e condotte"},
    {"Tcalcolo", "CalcolaReteIMG", "Esegue i calcoli", "della Rete idrica"},
    {"Tcalcolo", "SalvaRisultatiIMG", "Salva i risultati", "della Rete idrica"},
    {"Tcalcolo", "DisegnaCarichiIMG", "Disegna i risutati", "sulla Rete idrica"},
    {"Tcalcolo", "StampaIMG", "Stampa i risutati", "della Rete idrica"},
    {"Tcalcolo", "CreaRelazioneIMG", "Crea la relazione", "della Rete idrica"},
    {"TRelazione", "SalvaRisultatiIMG", "Salva la relazione", "della Rete idrica"},
    {"TRelazione", "StampaIMG", "Stampa la relazione", "della Rete idrica"},
};

struct ZoneFinestra {
    const char* finestra;
    // Controls by object name, each with all it holds (a text box's viewport
    // and scroll bars); the window's own name stands for its bare surface.
    std::initializer_list<const char*> controlli;
    // Captions, by their text.
    std::initializer_list<const char*> didascalie;
};

const ZoneFinestra Zone[] = {
    {"TmenuGEN",
     {"TmenuGEN", "disegno", "contenitore1", "contenitore2", "contenitore3", "contenitore4",
      "contenitore5", "contenitore6"},
     {"Nuova", "Apri", "Salva", "Cam.Img", "Sal.Img", "Sta-Img", "ModNod", "ModArc", "Calcola",
      "Dettagli", "Nascondi", "N.iniz", "N.fin", "Scabrezza K", "Diametro D", "metri", "m1/3/s",
      "mm", "materiale"}},
    {"Tcalcolo",
     {"Tcalcolo", "Sfondo", "datiottenuti"},
     {"Precisione", "iteraz.max", "Calcola", "Salva", "Risultati", "Stampa", "Relazione"}},
    {"TRelazione", {"Sfondo"}, {}},
    {"TFormHint", {"TFormHint", "Image1", "titolo", "testo1", "testo2"}, {}},
};

QString testo(const char* latino) {
    return QString::fromLatin1(latino);
}

// Movement only reaches a control without buttons pressed when it tracks the mouse.
void ascolta(QWidget* controllo, QObject* filtro) {
    controllo->setMouseTracking(true);
    controllo->installEventFilter(filtro);
}

// Watches every event of the program for what must take the hint away at
// once: a click (the tool clicked opens its window), a modal window or a
// standard dialog opening over the tools, and the pointer reaching the hint,
// which lets the pointer's movement through to the window under it.
class ChiusuraSuggerimento : public QObject {
  public:
    ChiusuraSuggerimento(TFormHint& hint, QObject* genitore) : QObject(genitore), hint_(hint) {}

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (!hint_.isVisible()) {
            return false;
        }
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            hint_.hide();
            break;
        case QEvent::Show:
            if (apreSopra(oggetto)) {
                hint_.hide();
            }
            break;
        case QEvent::MouseMove:
            if (hint_.frameGeometry().contains(
                    static_cast<QMouseEvent*>(evento)->globalPosition().toPoint())) {
                hint_.hide();
            }
            break;
        default:
            break;
        }
        return false;
    }

  private:
    bool apreSopra(const QObject* oggetto) const {
        if (!oggetto->isWidgetType() || oggetto == &hint_) {
            return false;
        }
        const auto* finestra = static_cast<const QWidget*>(oggetto);
        return finestra->isWindow() &&
               (finestra->isModal() || qobject_cast<const QDialog*>(finestra) != nullptr);
    }

    TFormHint& hint_;
};

} // namespace

Suggerimenti::Suggerimenti(TFormHint& hint) : QObject(&hint), hint_(hint) {
    QCoreApplication::instance()->installEventFilter(new ChiusuraSuggerimento(hint, this));
}

void Suggerimenti::sorveglia(QWidget& finestra) {
    const QString nomeFinestra = finestra.objectName();
    // Every movement over the window is seen, so the pointer reaching the
    // hint hides it wherever the hint stands.
    finestra.setMouseTracking(true);
    for (QWidget* parte : finestra.findChildren<QWidget*>()) {
        parte->setMouseTracking(true);
    }
    for (const VoceSuggerimento& voce : Suggerimento) {
        if (testo(voce.finestra) != nomeFinestra) {
            continue;
        }
        if (auto* strumento = finestra.findChild<QWidget*>(testo(voce.strumento))) {
            strumenti_.insert(strumento, &voce);
            ascolta(strumento, this);
        }
    }
    for (const ZoneFinestra& zone : Zone) {
        if (testo(zone.finestra) != nomeFinestra) {
            continue;
        }
        for (const char* nome : zone.controlli) {
            if (testo(nome) == nomeFinestra) {
                aggiungiZona(&finestra);
            } else if (auto* controllo = finestra.findChild<QWidget*>(testo(nome))) {
                aggiungiZona(controllo);
                for (QWidget* parte : controllo->findChildren<QWidget*>()) {
                    aggiungiZona(parte);
                }
            }
        }
        for (const char* didascalia : zone.didascalie) {
            for (QLabel* scritta : finestra.findChildren<QLabel*>()) {
                if (scritta->text() == testo(didascalia)) {
                    aggiungiZona(scritta);
                }
            }
        }
    }
}

void Suggerimenti::aggiungiZona(QWidget* zona) {
    zone_.insert(zona);
    ascolta(zona, this);
}

bool Suggerimenti::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::MouseMove) {
        return false;
    }
    auto* controllo = static_cast<QWidget*>(oggetto);
    const QPoint puntatore = static_cast<QMouseEvent*>(evento)->position().toPoint();
    if (const auto trovato = strumenti_.constFind(oggetto); trovato != strumenti_.cend()) {
        // Below and to the right of the pointer, measured from the outer frame
        // of the tool's own window, so the offsets also cover its title bar.
        QWidget* finestra = controllo->window();
        const QPoint angolo = finestra->frameGeometry().topLeft() +
                              controllo->mapTo(finestra, puntatore) + QPoint(20, 50);
        const VoceSuggerimento& voce = **trovato;
        hint_.mostra(*finestra, angolo, testo(voce.riga1), testo(voce.riga2));
        return false;
    }
    // A movement a control passes on to its window is not over the window's bare surface.
    const bool superficieCoperta =
        controllo->isWindow() && controllo->childAt(puntatore) != nullptr;
    if (zone_.contains(oggetto) && !superficieCoperta) {
        hint_.hide();
    }
    return false;
}

} // namespace bv
