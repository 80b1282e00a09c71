// The two stacks of undo and redo steps, and the bound on what they hold.
#include "storia_modifiche.h"

#include <utility>

namespace bv {
namespace {

// A step's weight: each line's text where it lives outside the string, and
// the string itself.
std::size_t byteDi(const StatoRete& stato) {
    std::size_t byte = sizeof(StatoRete) + stato.righe.capacity() * sizeof(std::string);
    for (const std::string& riga : stato.righe) {
        // A short string sits inside its own object, already counted above, so only a capacity of
        // at least sizeof(std::string) counts as a separate block, plus one byte for the
        // terminator. With a 32-byte std::string, a capacity of 15 adds nothing and one of 40 adds
        // 41.
        if (riga.capacity() >= sizeof(std::string)) {
            byte += riga.capacity() + 1;
        }
    }
    return byte;
}

} // namespace

StoriaModifiche::StoriaModifiche(std::size_t passiMassimi, std::size_t byteMassimi)
    : passiMassimi_(passiMassimi), byteMassimi_(byteMassimi) {}

void StoriaModifiche::aggiungi(std::deque<StatoRete>& pila, StatoRete stato) {
    byte_ += byteDi(stato);
    pila.push_back(std::move(stato));
}

StatoRete StoriaModifiche::togli(std::deque<StatoRete>& pila) {
    StatoRete stato = std::move(pila.back());
    pila.pop_back();
    // Moving the step hands over its buffers with their capacities unchanged, so this takes off
    // exactly what aggiungi added. The caller must have checked that the stack is not empty.
    byte_ -= byteDi(stato);
    return stato;
}

void StoriaModifiche::rispettaLimiti() {
    // Drops from the front, the oldest end; the size test comes first so that a single step
    // heavier than byteMassimi_ still stays.
    while (daAnnullare_.size() > 1 &&
           (daAnnullare_.size() > passiMassimi_ || byte_ > byteMassimi_)) {
        byte_ -= byteDi(daAnnullare_.front());
        daAnnullare_.pop_front();
    }
}

void StoriaModifiche::registra(StatoRete prima) {
    // Emptied through togli rather than clear, so that byte_ falls with each step, and before the
    // limits are applied.
    while (!daRipristinare_.empty()) {
        togli(daRipristinare_);
    }
    aggiungi(daAnnullare_, std::move(prima));
    rispettaLimiti();
}

std::optional<StatoRete> StoriaModifiche::annulla(StatoRete attuale) {
    if (daAnnullare_.empty()) {
        return std::nullopt;
    }
    StatoRete stato = togli(daAnnullare_);
    aggiungi(daRipristinare_, std::move(attuale));
    return stato;
}

std::optional<StatoRete> StoriaModifiche::ripristina(StatoRete attuale) {
    if (daRipristinare_.empty()) {
        return std::nullopt;
    }
    StatoRete stato = togli(daRipristinare_);
    aggiungi(daAnnullare_, std::move(attuale));
    rispettaLimiti();
    return stato;
}

void StoriaModifiche::svuota() {
    daAnnullare_.clear();
    daRipristinare_.clear();
    byte_ = 0;
}

} // namespace bv
