// Report fixtures: one calculation, then the report of it.
#include "relazione_prova.h"

#include <gtest/gtest.h>

#include "esporta/relazione.h"
#include "solver/etichette_calcolo.h"

namespace bv::prova {

std::vector<std::string> relazioneDi(const std::vector<std::string>& righe,
                                     const ImpostazioniCalcolo& calcolo,
                                     const ImpostazioniCalcolo& relazione) {
    StatoCalcolo stato;
    const EsitoCalcolo esito = EseguiCalcolo(righe, calcolo, stato, 1, {});
    // EXPECT rather than ASSERT, because ASSERT_* can only be used in functions returning void;
    // after a failure the report is still built from `stato` as it stands.
    EXPECT_TRUE(esito.completato) << esito.errore;
    return ParagrafiRelazione({.righe = righe,
                               .stato = stato,
                               .impostazioni = relazione,
                               .iterazioniTXT = *TestiEtichette(esito).iterazioniTXT});
}

std::vector<std::string> leggiParagrafi(const std::string& testo) {
    std::vector<std::string> paragrafi;
    std::size_t inizio = 0;
    // Empty lines are kept as empty paragraphs: "a\n\nb\n" gives "a", "", "b" and leaves `inizio`
    // at 5, the size of the text.
    for (std::size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos;
         inizio = fine + 1) {
        paragrafi.push_back(testo.substr(inizio, fine - inizio));
    }
    // Text after the last line feed is never added to the result, so this check is what reveals
    // it; an empty text passes with no paragraphs.
    EXPECT_EQ(inizio, testo.size()) << "the last line has no line feed";
    return paragrafi;
}

} // namespace bv::prova
