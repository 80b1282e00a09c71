/*
 * Writes the correspondence between EPANET ids and network numbers as semicolon-separated lines,
 * and renumbers it after elements are removed. An id's position in its vector is its number less
 * one, for nodes and pipes alike, so the order of the vectors carries the meaning. Both public
 * functions build new values and leave the given map as it was.
 */
#include "esporta/inp_mappa.h"

#include "common/numeri.h"

namespace bv {
namespace {

std::string cella(const std::string& testo) {
    // Only a ';' or a '"' needs quoting; inner quotes are doubled, so a"b becomes "a""b".
    if (testo.find_first_of(";\"") == std::string::npos) {
        return testo;
    }
    std::string citato = "\"";
    for (const char c : testo) {
        citato += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return citato + "\"";
}

void aggiungiRighe(std::vector<std::string>& righe, const char* elemento,
                   const std::vector<std::string>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        righe.push_back(std::string(elemento) + ";" + cella(ids[i]) + ";" +
                        TestoDaIntero(static_cast<long long>(i + 1)));
    }
}

std::vector<std::string> rinumera(const std::vector<std::string>& ids,
                                  const std::vector<std::optional<std::size_t>>& nuovi) {
    std::vector<std::string> risultato;
    // nuovi[i] is the new number, from 1, of the element at i, or none if it was removed. With ids
    // A, B, C and numbers 1, none, 2 the result is A, C.
    for (std::size_t i = 0; i < ids.size() && i < nuovi.size(); ++i) {
        if (const auto n = nuovi[i]) {
            // Grows only when needed, so the new numbers may come in any order; a number nobody
            // takes leaves an empty id.
            risultato.resize(std::max(risultato.size(), *n));
            risultato[*n - 1] = ids[i];
        }
    }
    return risultato;
}

} // namespace

std::vector<std::string> righeMappa(const MappaImportazione& mappa) {
    std::vector<std::string> righe{"Elemento;Id EPANET;Numero"};
    aggiungiRighe(righe, "nodo", mappa.nodi);
    aggiungiRighe(righe, "tubazione", mappa.tubazioni);
    return righe;
}

MappaImportazione mappaDopoRimozione(const MappaImportazione& mappa,
                                     const std::vector<std::optional<std::size_t>>& nodi,
                                     const std::vector<std::optional<std::size_t>>& tubazioni) {
    return {rinumera(mappa.nodi, nodi), rinumera(mappa.tubazioni, tubazioni)};
}

} // namespace bv
