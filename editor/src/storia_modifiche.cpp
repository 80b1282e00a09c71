// The two stacks of undo and redo steps.
#include "storia_modifiche.h"

#include <utility>

namespace bv {
namespace {

std::optional<StatoRete> passa(std::vector<StatoRete>& da, std::vector<StatoRete>& a,
                               StatoRete attuale) {
    if (da.empty()) {
        return std::nullopt;
    }
    StatoRete stato = std::move(da.back());
    da.pop_back();
    a.push_back(std::move(attuale));
    return stato;
}

} // namespace

void StoriaModifiche::registra(StatoRete prima) {
    daAnnullare_.push_back(std::move(prima));
    daRipristinare_.clear();
}

std::optional<StatoRete> StoriaModifiche::annulla(StatoRete attuale) {
    return passa(daAnnullare_, daRipristinare_, std::move(attuale));
}

std::optional<StatoRete> StoriaModifiche::ripristina(StatoRete attuale) {
    return passa(daRipristinare_, daAnnullare_, std::move(attuale));
}

void StoriaModifiche::svuota() {
    daAnnullare_.clear();
    daRipristinare_.clear();
}

} // namespace bv
