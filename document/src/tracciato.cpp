// Readers and writers over one record of the network document.
#include "document/tracciato.h"

#include "common/errori.h"
#include "common/numeri.h"

#include <iterator>

namespace bv {

// The match is on the exact text, not on its numeric value, so another spelling of the same number
// finds nothing. The result is an index into Materiali, the first match winning, and an unknown
// text gives nullopt.
std::optional<std::size_t> tracciato::materialeDaEsponente(std::string_view esponente) {
    for (std::size_t i = 0; i < std::size(Materiali); ++i) {
        if (Materiali[i].esponente == esponente) {
            return i;
        }
    }
    return std::nullopt;
}

const std::string& Record::campo(std::size_t scostamento) const {
    static const std::string vuoto;
    const std::size_t i = marcatore_ + scostamento;
    return i < righe_->size() ? (*righe_)[i] : vuoto;
}

Punto RecordNodo::posizione() const {
    return Punto{InteroDaTesto(campo(tracciato::nodo::X)),
                 InteroDaTesto(campo(tracciato::nodo::Y))};
}

// Only the exact text "no" means no pump; anything else, an empty text included, is returned as it
// stands.
std::optional<std::string> RecordNodo::pompa() const {
    const std::string& testo = testoPompa();
    if (testo == "no") {
        return std::nullopt;
    }
    return testo;
}

// The first DatiPompe marker decides and later ones are not looked at. Without such a marker the
// count is 0.
std::size_t numeroPompe(const std::vector<std::string>& righe) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] != marcatore::DatiPompe) {
            continue;
        }
        const std::string& testo = Record(righe, i).campo(tracciato::datiPompe::Numero);
        // In a document of 200 lines a count of 200 is accepted and 201 throws. The sign is tested
        // before the cast, since -1 as std::size_t would be the largest value and be refused too,
        // instead of counting as 0.
        const int numero = InteroDaTesto(testo);
        // A count beyond the document's size cannot be genuine: refuse it
        // rather than size tables or lists by it.
        if (numero > 0 && static_cast<std::size_t>(numero) > righe.size()) {
            throw erroreNumeroIntero(testo);
        }
        return numero > 0 ? static_cast<std::size_t>(numero) : 0;
    }
    return 0;
}

// As in the other writers below, `marcatore` is the index of the record's marker line, not of the
// field, and the text is passed on without being parsed.
void scriviPortataNodo(Documento& documento, std::size_t marcatore, std::string portata) {
    documento.sostituisci(marcatore + tracciato::nodo::Portata, std::move(portata));
}

void scriviSerbatoioNodo(Documento& documento, std::size_t marcatore, bool serbatoio) {
    documento.sostituisci(marcatore + tracciato::nodo::Serbatoio, serbatoio ? "si" : "no");
}

// A missing pump is written as "no", the word RecordNodo::pompa turns back into nullopt.
void scriviPompaNodo(Documento& documento, std::size_t marcatore,
                     std::optional<std::string> pompa) {
    documento.sostituisci(marcatore + tracciato::nodo::Pompa,
                          pompa ? std::move(*pompa) : std::string("no"));
}

void scriviCaricoNodo(Documento& documento, std::size_t marcatore, std::string carico) {
    documento.sostituisci(marcatore + tracciato::nodo::Carico, std::move(carico));
}

void scriviNodiArco(Documento& documento, std::size_t marcatore, std::string iniziale,
                    std::string finale) {
    // These are two separate replacements: between them the document holds the new start node
    // beside the old end node.
    documento.sostituisci(marcatore + tracciato::arco::NodoIniziale, std::move(iniziale));
    documento.sostituisci(marcatore + tracciato::arco::NodoFinale, std::move(finale));
}

void scriviLunghezzaArco(Documento& documento, std::size_t marcatore, std::string lunghezza) {
    documento.sostituisci(marcatore + tracciato::arco::Lunghezza, std::move(lunghezza));
}

void scriviScabrezzaArco(Documento& documento, std::size_t marcatore, std::string scabrezza) {
    documento.sostituisci(marcatore + tracciato::arco::Scabrezza, std::move(scabrezza));
}

void scriviDiametroArco(Documento& documento, std::size_t marcatore, std::string diametro) {
    documento.sostituisci(marcatore + tracciato::arco::Diametro, std::move(diametro));
}

void scriviEsponenteArco(Documento& documento, std::size_t marcatore, std::string esponente) {
    documento.sostituisci(marcatore + tracciato::arco::Esponente, std::move(esponente));
}

} // namespace bv
