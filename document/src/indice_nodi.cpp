// The node index: one pass over the node records, keeping per number the last
// position and the first coordinate that did not convert.
#include "document/indice_nodi.h"

#include "common/errori.h"
#include "document/tracciato.h"

namespace bv {

IndiceNodi::IndiceNodi(const std::vector<std::string>& righe) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] != marcatore::Nodo) {
            continue;
        }
        const RecordNodo nodo(righe, i);
        Voce& voce = voci_[nodo.numero()];
        if (voce.errore) {
            continue;
        }
        try {
            voce.punto = nodo.posizione();
        } catch (const Errore&) {
            voce.errore = std::current_exception();
        }
    }
}

std::optional<Punto> IndiceNodi::posizione(std::string_view numero) const {
    const auto voce = voci_.find(numero);
    if (voce == voci_.end()) {
        return std::nullopt;
    }
    if (voce->second.errore) {
        std::rethrow_exception(voce->second.errore);
    }
    return voce->second.punto;
}

} // namespace bv
