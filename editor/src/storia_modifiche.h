// Undo and redo of document changes: the whole state of the network before
// each change (its lines and the node and pipe counters), kept as one step.
// Networks are a few thousand short lines, so a copy per step is cheap and
// restores exactly what was there, whatever kind of edit made the change.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "disegno/disegno_rete.h"

namespace bv {

struct StatoRete {
    std::vector<std::string> righe;
    bool ultimaSenzaACapo = false;
    int numeroNodi = 0;
    int numeroArchi = 0;
    // Where the background named by the lines is loaded from: a picture
    // chosen by "Cam.Img" is remembered with the lines that name it.
    SfondoRete sfondo;
};

class StoriaModifiche {
  public:
    // A change named nome ("modifica nodo") has been made; prima is the
    // state before it. The steps undone until now can no longer be redone.
    void registra(StatoRete prima, const QString& nome);
    // The state to go back to, or nothing; attuale becomes the step to redo.
    std::optional<StatoRete> annulla(StatoRete attuale);
    // The state to go forward to, or nothing; attuale becomes the step to undo.
    std::optional<StatoRete> ripristina(StatoRete attuale);
    // A network opened or created: nothing before it can be undone.
    void svuota();

    // The names of the next step to undo and to redo, empty when there is none.
    QString nomeDaAnnullare() const;
    QString nomeDaRipristinare() const;

    struct Passo {
        StatoRete stato;
        QString nome;
    };

  private:
    std::vector<Passo> daAnnullare_;
    std::vector<Passo> daRipristinare_;
};

} // namespace bv
