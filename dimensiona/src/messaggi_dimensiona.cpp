// The texts of the design of diameters, in one place.
#include "messaggi_dimensiona.h"

#include "common/errori.h"

namespace bv {
namespace {

// The common start of the row messages; `n` counts from 1, as LeggiCatalogo numbers the rows.
std::string riga(std::size_t n) {
    return "Catalogo dei tubi, riga " + std::to_string(n) + ": ";
}

} // namespace

std::string messaggioCatalogoIlleggibile(std::string_view percorso) {
    return "Il catalogo dei tubi '" + citazione(percorso) + "' non si può leggere";
}

// The 6 and the column names are written out here, apart from `Colonne` in the reader: change them
// together.
std::string messaggioColonneCatalogo(std::size_t n, std::size_t trovate) {
    return riga(n) + "servono 6 colonne separate da ';' (materiale;esponente;DN;diametro interno "
                     "mm;K;costo euro/m), trovate " +
           std::to_string(trovate);
}

std::string messaggioNumeroCatalogo(std::size_t n, std::string_view colonna,
                                    std::string_view testo) {
    return riga(n) + std::string(colonna) + " '" + citazione(testo) +
           "' non è un numero (virgola decimale, senza separatore delle migliaia)";
}

// The flag must be the one the check used: a cost may be 0, so only a negative one is refused,
// while a diameter of 0 gets the second text.
std::string messaggioPositivoCatalogo(std::size_t n, std::string_view colonna, bool zeroAmmesso) {
    return riga(n) + std::string(colonna) +
           (zeroAmmesso ? " non può essere negativo" : " deve essere maggiore di zero");
}

// The three exponents are listed by hand; the check itself is materialeDaEsponente, and the two
// must agree.
std::string messaggioEsponenteCatalogo(std::size_t n, std::string_view testo) {
    return riga(n) + "l'esponente '" + citazione(testo) +
           "' non è uno dei tre del programma (2,00 ghisa, 1,82 acciaio, 1,78 cemento)";
}

// `testo` is the whole part between commas, such as "7-3", not just the number that failed.
std::string messaggioTuboDaDimensionare(std::string_view testo, std::size_t nTubazioni) {
    return "Tubazioni da dimensionare: '" + citazione(testo) +
           "' non è un numero o un intervallo di tubazioni fra 1 e " + std::to_string(nTubazioni);
}

} // namespace bv
