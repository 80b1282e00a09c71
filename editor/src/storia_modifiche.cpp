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
        if (riga.capacity() >= sizeof(std::string)) {
            byte += riga.capacity() + 1;
        }
    }
    return byte;
}

} // namespace

StoriaModifiche::StoriaModifiche(std::size_t passiMassimi, std::size_t byteMassimi)
    : passiMassimi_(passiMassimi), byteMassimi_(byteMassimi) {}

void StoriaModifiche::aggiungi(std::deque<Passo>& pila, Passo passo) {
    byte_ += byteDi(passo.stato);
    pila.push_back(std::move(passo));
}

StoriaModifiche::Passo StoriaModifiche::togli(std::deque<Passo>& pila) {
    Passo passo = std::move(pila.back());
    pila.pop_back();
    byte_ -= byteDi(passo.stato);
    return passo;
}

std::optional<StatoRete> StoriaModifiche::passa(std::deque<Passo>& da, std::deque<Passo>& a,
                                                StatoRete attuale) {
    if (da.empty()) {
        return std::nullopt;
    }
    Passo passo = togli(da);
    aggiungi(a, {std::move(attuale), passo.nome});
    rispettaLimiti();
    return std::move(passo.stato);
}

void StoriaModifiche::rispettaLimiti() {
    while (daAnnullare_.size() > 1 &&
           (daAnnullare_.size() > passiMassimi_ || byte_ > byteMassimi_)) {
        byte_ -= byteDi(daAnnullare_.front().stato);
        daAnnullare_.pop_front();
    }
}

void StoriaModifiche::registra(StatoRete prima, const QString& nome) {
    while (!daRipristinare_.empty()) {
        togli(daRipristinare_);
    }
    aggiungi(daAnnullare_, {std::move(prima), nome});
    rispettaLimiti();
}

std::optional<StatoRete> StoriaModifiche::annulla(StatoRete attuale) {
    return passa(daAnnullare_, daRipristinare_, std::move(attuale));
}

std::optional<StatoRete> StoriaModifiche::ripristina(StatoRete attuale) {
    return passa(daRipristinare_, daAnnullare_, std::move(attuale));
}

QString StoriaModifiche::nomeDaAnnullare() const {
    return daAnnullare_.empty() ? QString() : daAnnullare_.back().nome;
}

QString StoriaModifiche::nomeDaRipristinare() const {
    return daRipristinare_.empty() ? QString() : daRipristinare_.back().nome;
}

void StoriaModifiche::svuota() {
    daAnnullare_.clear();
    daRipristinare_.clear();
    byte_ = 0;
}

} // namespace bv
