// EseguiCalcolo: one whole run, from the document lines to the last listing
// line, with the window's labels and caption as the run leaves them.
#include "solver/calcolo.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "solver/listato.h"
#include "solver/modello.h"
#include "solver/risoluzione.h"

#include <new>

namespace bv {
namespace {

// A printed page holds 76 listing lines.
constexpr std::size_t RighePerPagina = 76;

void esegui(const std::vector<std::string>& righe, const ImpostazioniCalcolo& imp,
            StatoCalcolo& stato, const Avviso& MostraAvviso, EsitoCalcolo& esito) {
    const Modello modello = LeggiModello(righe, stato, [&esito] { esito.Pagine = "Pagine 00"; });
    ScriviDatiIngresso(esito.listato, stato, modello, imp);
    const EsitoIterazione iterazione =
        RisolviRete(modello, stato, imp.PrecisioneTXT, imp.IterazioniMax, imp.MostraIterazioni,
                    [&esito](const Iterazione& it) { ScriviIterazione(esito.listato, it); });
    esito.iterazioni = iterazione.iterazioni;
    esito.convergenza = iterazione.convergenza;
    esito.iterazioniTXT = "iterazioni " + TestoDaIntero(iterazione.iterazioni);
    CalcolaRisultatiTubazioni(stato);
    ScriviRisultati(esito.listato, stato, imp, MostraAvviso, esito.fuoriLimite);
    const auto pagine = static_cast<double>(esito.listato.size() / RighePerPagina + 1);
    esito.Pagine = "Pagine " + TestoDaValore(pagine) + " ";
    esito.didascalia = "Risoluzione Rete Idrica con " + *esito.iterazioniTXT + " e " +
                       *esito.Pagine + " di stampa";
    esito.completato = true;
}

} // namespace

EsitoCalcolo EseguiCalcolo(const std::vector<std::string>& righe,
                           const ImpostazioniCalcolo& impostazioni, StatoCalcolo& stato,
                           std::uint64_t revisione, const Avviso& MostraAvviso) {
    EsitoCalcolo esito;
    stato.valido = false;
    stato.revisione = revisione;
    try {
        esegui(righe, impostazioni, stato, MostraAvviso, esito);
    } catch (const Errore& e) {
        esito.errore = e.what();
    } catch (const std::bad_alloc&) {
        esito.errore = MemoriaInsufficiente;
    }
    return esito;
}

} // namespace bv
