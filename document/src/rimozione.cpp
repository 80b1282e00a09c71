// The removal is done on a copy of the lines, which replaces the document at
// once: one change, whatever the number of records.
#include "document/rimozione.h"

#include "common/numeri.h"
#include "document/tracciato.h"

#include <map>

namespace bv {
namespace {

// The line after the last of the record that starts at `inizio`.
std::size_t fineRecord(const std::vector<std::string>& righe, std::size_t inizio) {
    std::size_t fine = inizio + 1;
    while (fine < righe.size() && !eMarcatore(righe[fine])) {
        ++fine;
    }
    return fine;
}

// Writes the value at the offset from the marker, when the record reaches it.
void scriviCampo(std::vector<std::string>& record, std::size_t scostamento, std::string valore) {
    if (scostamento < record.size()) {
        record[scostamento] = std::move(valore);
    }
}

std::string numero(std::size_t n) {
    return TestoDaIntero(static_cast<long long>(n));
}

} // namespace

EsitoRimozione rimuoviNodi(Documento& documento, const std::set<std::string>& numeri) {
    const std::vector<std::string>& righe = documento.righe();
    EsitoRimozione esito;
    // First the nodes' new numbers, since an arc may stand before its nodes.
    std::map<std::string, std::string> nuovoNumero;
    std::size_t nodiTenuti = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] != marcatore::Nodo) {
            continue;
        }
        const std::string& vecchio = RecordNodo(righe, i).numero();
        if (numeri.contains(vecchio)) {
            esito.nodi.emplace_back();
        } else {
            esito.nodi.emplace_back(++nodiTenuti);
            nuovoNumero.emplace(vecchio, numero(nodiTenuti));
        }
    }
    std::vector<std::string> nuove;
    nuove.reserve(righe.size());
    std::size_t nodo = 0;
    std::size_t archiTenuti = 0;
    for (std::size_t i = 0; i < righe.size();) {
        const bool eNodo = righe[i] == marcatore::Nodo;
        const bool eArco = righe[i] == marcatore::Arco;
        const std::size_t fine = (eNodo || eArco) ? fineRecord(righe, i) : i + 1;
        std::vector<std::string> record(righe.begin() + static_cast<std::ptrdiff_t>(i),
                                        righe.begin() + static_cast<std::ptrdiff_t>(fine));
        bool tieni = true;
        if (eNodo) {
            const std::optional<std::size_t> nuovo = esito.nodi[nodo++];
            tieni = nuovo.has_value();
            if (tieni) {
                scriviCampo(record, tracciato::nodo::Numero, numero(*nuovo));
            }
        } else if (eArco) {
            const RecordArco arco(righe, i);
            tieni = !numeri.contains(arco.nodoIniziale()) && !numeri.contains(arco.nodoFinale());
            if (tieni) {
                esito.archi.emplace_back(++archiTenuti);
                scriviCampo(record, tracciato::arco::Numero, numero(archiTenuti));
                for (const std::size_t estremo :
                     {tracciato::arco::NodoIniziale, tracciato::arco::NodoFinale}) {
                    const auto n = nuovoNumero.find(arco.campo(estremo));
                    if (n != nuovoNumero.end()) {
                        scriviCampo(record, estremo, n->second);
                    }
                }
            } else {
                esito.archi.emplace_back();
            }
        }
        if (tieni) {
            nuove.insert(nuove.end(), std::make_move_iterator(record.begin()),
                         std::make_move_iterator(record.end()));
        }
        i = fine;
    }
    documento.sostituisciTutto(std::move(nuove), documento.ultimaSenzaACapo());
    return esito;
}

} // namespace bv
