// Undo and redo of document changes: the whole state of the network before
// each change (its lines and the node and pipe counters), kept as one step.
// A copy per step restores exactly what was there, whatever kind of edit
// made the change; the history is bounded so that a long day of editing a
// large network cannot exhaust memory.
#pragma once

#include <cstddef>
#include <deque>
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
    // At most `passiMassimi` undo steps, and all the steps kept (to undo and
    // to redo) together within about `byteMassimi`: beyond either bound the
    // oldest undo steps are forgotten. The newest step is always kept.
    static constexpr std::size_t PassiMassimi = 100;
    static constexpr std::size_t ByteMassimi = std::size_t{200} << 20;
    explicit StoriaModifiche(std::size_t passiMassimi = PassiMassimi,
                             std::size_t byteMassimi = ByteMassimi);

    // A change has been made; prima is the state before it. The steps undone
    // until now can no longer be redone.
    void registra(StatoRete prima);
    // The state to go back to, or nothing; attuale becomes the step to redo.
    std::optional<StatoRete> annulla(StatoRete attuale);
    // The state to go forward to, or nothing; attuale becomes the step to undo.
    std::optional<StatoRete> ripristina(StatoRete attuale);
    // A network opened or created: nothing before it can be undone.
    void svuota();

    std::size_t passiDaAnnullare() const { return daAnnullare_.size(); }
    // Memory the kept steps take, as reckoned against the bound.
    std::size_t byteOccupati() const { return byte_; }

  private:
    void aggiungi(std::deque<StatoRete>& pila, StatoRete stato);
    StatoRete togli(std::deque<StatoRete>& pila);
    void rispettaLimiti();

    std::size_t passiMassimi_;
    std::size_t byteMassimi_;
    std::deque<StatoRete> daAnnullare_;
    std::deque<StatoRete> daRipristinare_;
    std::size_t byte_ = 0;
};

} // namespace bv
