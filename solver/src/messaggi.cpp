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

// The number is the node's place among the node records, counted from 1, not the number written in
// the document.
std::string messaggioSerbatoioNonValido(std::size_t nodo) {
    return "Nodo " + numero(nodo) + ": valore serbatoio non valido (deve essere \"si\" o \"no\")";
}

std::string messaggioNumerazioneNodi(std::size_t posizione, std::string_view numeroScritto) {
    // A missing number is reported as "vuoto", since quoting an empty text would show the user
    // nothing.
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

std::string messaggioNodiStaccati(const std::vector<std::size_t>& nodi) {
    constexpr std::size_t Elencati = 10;
    // A single node gets the singular wording and no total. An empty list would fall through to
    // the plural form and end in "(0 nodi)", so callers should have at least one node to report.
    if (nodi.size() == 1) {
        return "Nodo non collegato ad alcun serbatoio: " + numero(nodi.front());
    }
    std::string testo = "Nodi non collegati ad alcun serbatoio: ";
    for (std::size_t i = 0; i < nodi.size() && i < Elencati; ++i) {
        testo += (i == 0 ? "" : ", ") + numero(nodi[i]);
    }
    // The ellipsis appears only when numbers were left out: 10 nodes are listed in full, while 38
    // give the first ten, the ellipsis and "(38 nodi)".
    if (nodi.size() > Elencati) {
        testo += " …";
    }
    return testo + " (" + numero(nodi.size()) + " nodi)";
}

std::string messaggioValoreIn(std::string_view errore, std::string_view elemento,
                              std::size_t numeroElemento, std::string_view campo) {
    // The original error text stays whole on the first line, and the place is added below it.
    return std::string(errore) + "\n(" + std::string(elemento) + " " + numero(numeroElemento) +
           ", " + std::string(campo) + ")";
}

} // namespace bv
