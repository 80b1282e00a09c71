// Look-up and write-back of one node or of the pipes between two nodes.
#include "document/modifiche.h"

#include <iterator>
#include <stdexcept>

#include "document/tracciato.h"

namespace bv {

namespace {

// Whether lines +1 … +ultimo of the record hold no marker, so that writing at
// those offsets stays inside the record.
bool integroFino(const Documento& documento, std::size_t marcatore, std::size_t ultimo) {
    for (std::size_t scostamento = 1; scostamento <= ultimo; ++scostamento) {
        if (eMarcatore(documento.riga(marcatore + scostamento))) {
            return false;
        }
    }
    return true;
}

bool scriviArco(Documento& documento, std::size_t i, const ValoriArco& valori) {
    namespace arco = tracciato::arco;
    if (!integroFino(documento, i, arco::Esponente - 1)) {
        return false;
    }
    scriviNodiArco(documento, i, valori.nodoIniziale, valori.nodoFinale);
    scriviLunghezzaArco(documento, i, valori.lunghezza);
    scriviScabrezzaArco(documento, i, valori.scabrezza);
    scriviDiametroArco(documento, i, valori.diametro);
    if (!valori.materiale) {
        return true;
    }
    std::string esponente(tracciato::Materiali[*valori.materiale].esponente);
    const std::size_t riga = i + arco::Esponente;
    if (riga >= documento.conta() || eMarcatore(documento.riga(riga))) {
        // A record written without its exponent line: it gets one.
        documento.inserisci(riga, {std::move(esponente)});
    } else {
        scriviEsponenteArco(documento, i, std::move(esponente));
    }
    return true;
}

} // namespace

std::optional<ValoriNodo> valoriNodo(const Documento& documento, std::string_view numero) {
    const long trovato = documento.cercaNodo(numero);
    if (trovato < 0) {
        return std::nullopt;
    }
    const RecordNodo nodo(documento, static_cast<std::size_t>(trovato));
    ValoriNodo valori{nodo.portata(), std::nullopt, nodo.pompa()};
    if (nodo.serbatoio()) {
        valori.carico = nodo.carico();
    }
    return valori;
}

std::optional<std::size_t> scriviValoriNodo(Documento& documento, std::string_view numero,
                                            const ValoriNodo& valori) {
    const long trovato = documento.cercaNodo(numero);
    if (trovato < 0) {
        return std::nullopt;
    }
    const auto i = static_cast<std::size_t>(trovato);
    if (!integroFino(documento, i, tracciato::nodo::Pompa)) {
        return std::nullopt;
    }
    scriviPortataNodo(documento, i, valori.portata);
    scriviSerbatoioNodo(documento, i, valori.carico.has_value());
    if (valori.carico) {
        documento.inserisciCarico(i, *valori.carico);
    }
    scriviPompaNodo(documento, i, valori.pompa);
    return i;
}

std::optional<ValoriArco> valoriArco(const Documento& documento, std::string_view a,
                                     std::string_view b) {
    const auto archi = documento.cercaArchi(a, b);
    if (archi.empty()) {
        return std::nullopt;
    }
    // Every match fills the fields in turn, so the last one shows; the
    // material changes only where an exponent is known, so it follows the
    // last match that has one.
    const RecordArco ultimo(documento, archi.back());
    ValoriArco valori{ultimo.nodoIniziale(), ultimo.nodoFinale(), ultimo.lunghezza(),
                      ultimo.scabrezza(),    ultimo.diametro(),   std::nullopt};
    for (const std::size_t arco : archi) {
        if (const auto materiale =
                tracciato::materialeDaEsponente(RecordArco(documento, arco).esponente())) {
            valori.materiale = materiale;
        }
    }
    return valori;
}

std::size_t scriviValoriArchi(Documento& documento, std::string_view a, std::string_view b,
                              const ValoriArco& valori) {
    if (valori.materiale && *valori.materiale >= std::size(tracciato::Materiali)) {
        throw std::invalid_argument("indice di materiale non valido");
    }
    // Copied first: a and b may be views of the lines about to be rewritten.
    const std::string primo(a);
    const std::string secondo(b);
    const auto archi = documento.cercaArchi(primo, secondo);
    // From the last record back, so that an inserted exponent line does not
    // move the records still to be written.
    std::size_t scritti = 0;
    for (auto arco = archi.rbegin(); arco != archi.rend(); ++arco) {
        if (scriviArco(documento, *arco, valori)) {
            ++scritti;
        }
    }
    return scritti;
}

} // namespace bv
