// Undo and redo of document changes: the whole state of the network before
// each change (its lines and the node and pipe counters), kept as one step.
// Networks are a few thousand short lines, so a copy per step is cheap and
// restores exactly what was there, whatever kind of edit made the change.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bv {

struct StatoRete {
    std::vector<std::string> righe;
    bool ultimaSenzaACapo = false;
    int numeroNodi = 0;
    int numeroArchi = 0;
};

class StoriaModifiche {
  public:
    // A change has been made; prima is the state before it. The steps undone
    // until now can no longer be redone.
    void registra(StatoRete prima);
    // The state to go back to, or nothing; attuale becomes the step to redo.
    std::optional<StatoRete> annulla(StatoRete attuale);
    // The state to go forward to, or nothing; attuale becomes the step to undo.
    std::optional<StatoRete> ripristina(StatoRete attuale);
    // A network opened or created: nothing before it can be undone.
    void svuota();

  private:
    std::vector<StatoRete> daAnnullare_;
    std::vector<StatoRete> daRipristinare_;
};

} // namespace bv
