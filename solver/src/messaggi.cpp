// Texts of the network-shape errors found while reading the model.
#include "messaggi.h"

#include "common/errori.h"
#include "common/numeri.h"

namespace bv {

namespace {
std::string numero(std::size_t n) {
    return TestoDaIntero(static_cast<long long>(n));
}
} // namespace

std::string messaggioSerbatoioNonValido(std::size_t nodo) {
    return "Nodo " + numero(nodo) + ": valore serbatoio non valido (deve essere \"si\" o \"no\")";
}

std::string messaggioNumerazioneNodi(std::size_t posizione, std::string_view numeroScritto) {
    return "Numerazione dei nodi non valida: il nodo in posizione " + numero(posizione) +
           " ha numero " +
           (numeroScritto.empty() ? std::string("vuoto") : citazione(numeroScritto));
}

std::string messaggioNodoInesistente(std::size_t tubazione, std::string_view nodo) {
    return "Tubazione " + numero(tubazione) + ": nodo " + std::string(nodo) + " inesistente";
}

std::string messaggioTroppiNodi(std::size_t nodi, std::size_t massimo) {
    return "La rete ha " + numero(nodi) + " nodi: il calcolo ne accetta al massimo " +
           numero(massimo);
}

std::string messaggioValoreIn(std::string_view errore, std::string_view elemento,
                              std::size_t numeroElemento, std::string_view campo) {
    return std::string(errore) + "\n(" + std::string(elemento) + " " + numero(numeroElemento) +
           ", " + std::string(campo) + ")";
}

} // namespace bv
