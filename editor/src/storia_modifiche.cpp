// The two stacks of undo and redo steps.
#include "storia_modifiche.h"

#include <utility>

namespace bv {
namespace {

using Passo = StoriaModifiche::Passo;

// The step keeps its name on the other stack: what is undone is redone as it was.
std::optional<StatoRete> passa(std::vector<Passo>& da, std::vector<Passo>& a, StatoRete attuale) {
    if (da.empty()) {
        return std::nullopt;
    }
    Passo passo = std::move(da.back());
    da.pop_back();
    a.push_back({std::move(attuale), passo.nome});
    return std::move(passo.stato);
}

QString nomeInCima(const std::vector<Passo>& passi) {
    return passi.empty() ? QString() : passi.back().nome;
}

} // namespace

void StoriaModifiche::registra(StatoRete prima, const QString& nome) {
    daAnnullare_.push_back({std::move(prima), nome});
    daRipristinare_.clear();
}

std::optional<StatoRete> StoriaModifiche::annulla(StatoRete attuale) {
    return passa(daAnnullare_, daRipristinare_, std::move(attuale));
}

std::optional<StatoRete> StoriaModifiche::ripristina(StatoRete attuale) {
    return passa(daRipristinare_, daAnnullare_, std::move(attuale));
}

QString StoriaModifiche::nomeDaAnnullare() const {
    return nomeInCima(daAnnullare_);
}

QString StoriaModifiche::nomeDaRipristinare() const {
    return nomeInCima(daRipristinare_);
}

void StoriaModifiche::svuota() {
    daAnnullare_.clear();
    daRipristinare_.clear();
}

} // namespace bv
