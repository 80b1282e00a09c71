// EseguiCalcolo: one whole run, from the document lines to the last listing
// line, with the stage it reached for the window's labels.
#include "solver/calcolo.h"

#include "common/errori.h"
#include "solver/listato.h"
#include "solver/modello.h"
#include "solver/risoluzione.h"

#include <new>

namespace bv {
namespace {

// Takes a run through counting, reading, iterating, pipe results and limit checks, each stage
// using what the one before left in the model or `stato`. EseguiCalcolo wraps it and turns its
// errors into text in the outcome, where `fase` still tells the last stage passed.
// AvvisiDelCalcolo then words the failing numbers, and needs the `stato` of that same run.
void esegui(const std::vector<std::string>& righe, const ImpostazioniCalcolo& imp,
            StatoCalcolo& stato, const ControlloCalcolo& controllo, Listato& listato,
            EsitoCalcolo& esito) {
    Modello modello = ContaModello(righe);
    // Advanced only after the count succeeds, so an error in LeggiValori is still reported with
    // the network counted.
    esito.fase = FaseCalcolo::ModelloContato;
    LeggiValori(righe, modello, stato);
    if (controllo.listato) {
        ScriviDatiIngresso(listato, stato, modello, imp);
    }
    // Left empty when no listing is wanted, so no iteration is written.
    ScrittoreIterazione scrivi;
    if (controllo.listato) {
        scrivi = [&listato, &controllo](const Iterazione& it) {
            ScriviIterazione(listato, it, controllo.fermato);
        };
    }
    const EsitoIterazione iterazione =
        RisolviRete(modello, stato, imp.PrecisioneTXT, imp.IterazioniMax, imp.MostraIterazioni,
                    scrivi, controllo.avanzamento);
    esito.iterazioni = iterazione.iterazioni;
    // Reaching the limit without convergence is no error here: the results and checks go on with
    // the last heads.
    esito.convergenza = iterazione.convergenza;
    esito.fase = FaseCalcolo::IterazioneFinita;
    CalcolaRisultatiTubazioni(stato);
    if (controllo.listato) {
        ScriviRisultati(listato, stato, imp, esito.fuoriLimite, esito.rigaVerifica);
    } else {
        // The checks still run and fail on a limit text that does not
        // convert; their few lines go nowhere.
        Listato soloVerifiche;
        ScriviVerifiche(soloVerifiche, stato, imp, esito.fuoriLimite, esito.rigaVerifica);
    }
    esito.fase = FaseCalcolo::Completato;
    esito.completato = true;
}

} // namespace

std::string_view TestoLimite(const ImpostazioniCalcolo& impostazioni, Verifica quale) {
    switch (quale) {
    case VelocitaElevate:
        return impostazioni.VmaxTXT;
    case VelocitaBasse:
        return impostazioni.VminTXT;
    case CarichiAlti:
        return impostazioni.HmaxTXT;
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case CarichiBassi:
        break;
    }
    return impostazioni.HminTXT;
}

std::vector<AvvisoCalcolo> AvvisiDelCalcolo(const EsitoCalcolo& esito, const StatoCalcolo& stato) {
    std::vector<AvvisoCalcolo> avvisi;
    std::size_t quanti = 0;
    for (const Verifica quale : Verifiche) {
        quanti += esito.fuoriLimite[quale].size();
    }
    avvisi.reserve(quanti);
    for (const Verifica quale : Verifiche) {
        for (const int numero : esito.fuoriLimite[quale]) {
            // Notices follow the order of the checks, then of the elements: pipes 2 and 5 too fast
            // and node 1 too low give three, the node last.
            avvisi.push_back({AvvisoVerifica(stato, quale, numero), quale});
        }
    }
    return avvisi;
}

EsitoCalcolo EseguiCalcolo(const std::vector<std::string>& righe,
                           const ImpostazioniCalcolo& impostazioni, StatoCalcolo& stato,
                           std::uint64_t revisione, const ControlloCalcolo& controllo) {
    EsitoCalcolo esito;
    // Cleared before the tables are refilled, so half-filled ones do not pass for a finished
    // calculation.
    stato.valido = false;
    stato.revisione = revisione;
    // Declared outside the try so that the lines composed before an error outlive it.
    Listato listato(controllo.destinazioneListato);
    try {
        esegui(righe, impostazioni, stato, controllo, listato, esito);
    } catch (const Errore& e) {
        esito.errore = e.what();
    } catch (const std::bad_alloc&) {
        esito.errore = MemoriaInsufficiente;
    }
    listato.consegna(); // the lines of a failed run too
    // Taken from the counter, since with a destination the kept lines are empty however many were
    // written.
    esito.righeListato = listato.conta();
    esito.listato = listato.prendiRighe();
    return esito;
}

} // namespace bv
