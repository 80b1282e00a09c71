// The design of diameters as a whole: the pipes asked, the search, and the
// result as the table and the network need it.
#include "dimensiona/progetto.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "document/tracciato.h"
#include "messaggi_dimensiona.h"
#include "ricerca.h"
#include "solver/rete_variabile.h"

#include <algorithm>
#include <charconv>

namespace bv {
namespace {

// Returns a number from 1 to n, not an index. from_chars stops at the first character that is not
// a digit, so the test on `fine` refuses "3x"; a sign or a number too large for size_t fails as
// well. `parte` serves only the message.
std::size_t numeroTubazione(std::string_view testo, std::string_view parte, std::size_t n) {
    std::size_t numero = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), numero);
    if (testo.empty() || errore != std::errc() || fine != testo.data() + testo.size() ||
        numero < 1 || numero > n) {
        throw Errore(messaggioTuboDaDimensionare(parte, n));
    }
    return numero;
}

// Strips blanks only; a tab stays in the text and makes numeroTubazione refuse it.
std::string_view senzaSpazi(std::string_view testo) {
    while (!testo.empty() && testo.front() == ' ') {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && testo.back() == ' ') {
        testo.remove_suffix(1);
    }
    return testo;
}

// The rows where the pipe records start, in document order: entry t belongs to the pipe with index
// t, which is how the pipe indexes of the design lead back to the rows.
std::vector<std::size_t> marcatoriArchi(const std::vector<std::string>& righe) {
    std::vector<std::size_t> marcatori;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] == marcatore::Arco) {
            marcatori.push_back(i);
        }
    }
    return marcatori;
}

// Indexes from 0 become the numbers from 1 that the user sees.
std::vector<int> numeri(const std::vector<std::size_t>& indici) {
    std::vector<int> risultato;
    for (const std::size_t i : indici) {
        risultato.push_back(static_cast<int>(i + 1));
    }
    return risultato;
}

// Solves the final choice again first: the evaluator holds the state of its last solve, which may
// be a rejected trial, and the velocities, heads and Vmin tests below all read that state.
// `scelta` runs parallel to tubazioni().
EsitoProgetto esito(Valutatore& valutatore, const Scelta& scelta,
                    const std::vector<std::string>& righe) {
    const Valutazione misura = valutatore.valuta(scelta);
    const LimitiProgetto& limiti = valutatore.limiti();
    const std::vector<std::size_t> archi = marcatoriArchi(righe);
    EsitoProgetto e;
    e.fattibile = misura.fattibile();
    e.costoDopo = misura.costo;
    double costoPrima = 0.0;
    // The cost before is given only when every designed pipe is already a catalogue size; a sum
    // lacking some pipes could not be compared with costoDopo.
    bool prezzati = true;
    for (std::size_t i = 0; i < scelta.size(); ++i) {
        const std::size_t t = valutatore.tubazioni()[i];
        TuboProgettato tubo;
        tubo.tubazione = t;
        tubo.lunghezza = valutatore.lunghezza(i);
        const RecordArco arco(righe, archi[t]);
        tubo.diametroPrima = arco.diametro();
        tubo.esponentePrima = arco.esponente();
        if (valutatore.candidatoAttuale(i) >= 0) {
            tubo.prima = valutatore.candidato(static_cast<std::size_t>(valutatore.candidatoAttuale(i)));
            costoPrima += tubo.prima->costo * tubo.lunghezza;
        } else {
            prezzati = false;
        }
        tubo.dopo = valutatore.candidato(scelta[i]);
        tubo.velocitaPrima = valutatore.velocitaIniziale(i);
        tubo.velocitaDopo = valutatore.velocita(t);
        // Both comparisons are strict, so a pipe exactly at a limit is in no list. With Vmin 0.6,
        // a pipe at 0.4 goes to tubiLentiRimediabili if some candidate would carry its present
        // flow at 0.6 or more, else to tubiLenti.
        if (tubo.velocitaDopo > limiti.Vmax) {
            e.tubiVeloci.push_back(static_cast<int>(t + 1));
        } else if (tubo.velocitaDopo < limiti.Vmin) {
            (valutatore.VminRaggiungibile(i) ? e.tubiLentiRimediabili : e.tubiLenti)
                .push_back(static_cast<int>(t + 1));
        }
        e.tubi.push_back(std::move(tubo));
    }
    if (prezzati) {
        e.costoPrima = costoPrima;
    }
    std::vector<std::size_t> bassi;
    std::vector<std::size_t> alti;
    const std::vector<double>& H = valutatore.rete().carichi();
    for (std::size_t k = 0; k < H.size(); ++k) {
        // The head limits do not apply to reservoirs, which the repair step of the search skips
        // too.
        if (valutatore.serbatoio(k)) {
            continue;
        }
        if (H[k] < limiti.Hmin) {
            bassi.push_back(k);
        } else if (H[k] > limiti.Hmax) {
            alti.push_back(k);
        }
    }
    e.nodiNonServiti = numeri(bassi);
    e.nodiAlti = numeri(alti);
    e.soluzioni = valutatore.soluzioni();
    return e;
}

// Exact equality of the doubles is enough, because both sides are copies of the same catalogue
// rows.
bool stessoTubo(const TuboCommerciale& a, const TuboCommerciale& b) {
    return a.materiale == b.materiale && a.esponente == b.esponente && a.DN == b.DN &&
           a.diametro == b.diametro && a.K == b.K && a.costo == b.costo;
}

// A choice among the candidates of `da` as a choice among those of `in`,
// which holds every one of them.
Scelta nelCatalogo(const Valutatore& da, const Scelta& scelta, const Valutatore& in) {
    Scelta tradotta;
    for (const std::size_t c : scelta) {
        std::size_t k = 0;
        // Indexes differ between the two because each evaluator orders its own candidates by
        // capacity: index 1 in a series may be 3 in the full catalogue. The loop has no bound and
        // relies on `in` holding the size; of identical rows the first is taken.
        while (!stessoTubo(in.candidato(k), da.candidato(c))) {
            ++k;
        }
        tradotta.push_back(k);
    }
    return tradotta;
}

} // namespace

// Compares just the three values ApplicaProgetto writes, so a size differing only in DN, name or
// cost counts as unchanged. A pipe that matched no catalogue size always counts as changed.
bool TuboProgettato::cambiato() const {
    return !prima || prima->diametro != dopo.diametro || prima->K != dopo.K ||
           prima->esponente != dopo.esponente;
}

// Blank text means every pipe. Otherwise numbers and ranges from 1 become sorted indexes from 0,
// each once: "5, 1-3,2" gives 4, then 0 1 2, then 1, and in the end 0 1 2 4.
std::vector<std::size_t> TubazioniDaTesto(std::string_view testo, std::size_t nTubazioni) {
    std::vector<std::size_t> tubazioni;
    if (senzaSpazi(testo).empty()) {
        for (std::size_t t = 0; t < nTubazioni; ++t) {
            tubazioni.push_back(t);
        }
        return tubazioni;
    }
    std::size_t inizio = 0;
    // With `<=` a trailing comma still yields a last, empty part, which numeroTubazione refuses.
    while (inizio <= testo.size()) {
        const std::size_t fine = std::min(testo.find(',', inizio), testo.size());
        const std::string_view parte = senzaSpazi(testo.substr(inizio, fine - inizio));
        const std::size_t trattino = parte.find('-');
        // Without a '-' the position is npos and substr takes the whole part. "-3" leaves an empty
        // start and "1-2-3" the end "2-3", and both are refused.
        const std::size_t da = numeroTubazione(senzaSpazi(parte.substr(0, trattino)), parte, nTubazioni);
        const std::size_t a =
            trattino == std::string_view::npos
                ? da
                : numeroTubazione(senzaSpazi(parte.substr(trattino + 1)), parte, nTubazioni);
        if (a < da) {
            throw Errore(messaggioTuboDaDimensionare(parte, nTubazioni));
        }
        for (std::size_t t = da; t <= a; ++t) {
            tubazioni.push_back(t - 1);
        }
        inizio = fine + 1;
    }
    // Ranges may overlap, and a pipe listed twice would be designed and priced twice.
    std::sort(tubazioni.begin(), tubazioni.end());
    tubazioni.erase(std::unique(tubazioni.begin(), tubazioni.end()), tubazioni.end());
    return tubazioni;
}

// The exponent is compared as text, so it must be written just as in the network. The result may
// be empty.
std::vector<std::size_t> TubazioniDiMateriale(const std::vector<std::string>& righe,
                                              std::string_view esponente) {
    std::vector<std::size_t> tubazioni;
    const std::vector<std::size_t> archi = marcatoriArchi(righe);
    for (std::size_t t = 0; t < archi.size(); ++t) {
        if (RecordArco(righe, archi[t]).esponente() == esponente) {
            tubazioni.push_back(t);
        }
    }
    return tubazioni;
}

EsitoProgetto Dimensiona(const std::vector<std::string>& righe, const RichiestaProgetto& richiesta,
                         const AvanzamentoDimensiona& avanzamento) {
    // The solves of every search made so far and the step, for the progress shown.
    const std::vector<std::string> materiali = MaterialiCatalogo(richiesta.catalogo);
    std::int64_t fatte = 0;
    // With three series the steps are 0, 1 and 2 for the single ones and 3 for the joint search;
    // with one series the only search is already the last step.
    std::size_t passo = materiali.size() > 1 ? 0 : materiali.size();
    // Captures by reference, so each call sees the current totals: after series of 400 and 300
    // solves, a count of 50 in the joint search is reported as 750. Without a callback the design
    // is never stopped.
    const auto avanzamentoDa = [&avanzamento, &fatte, &passo](std::int64_t soluzioni) {
        return !avanzamento || avanzamento(fatte + soluzioni, passo);
    };
    // A catalogue of several series: first the design in each series alone,
    // as a user of one material would ask it, then the search over them all
    // from those designs, so that mixing series never gives a worse design.
    std::vector<Scelta> partenze;
    // Built before the series are searched, since nelCatalogo needs its candidates to translate
    // their designs.
    Valutatore valutatore(righe, richiesta.catalogo, richiesta.tubazioni, richiesta.limiti,
                          avanzamentoDa);
    if (materiali.size() > 1) {
        for (; passo < materiali.size(); ++passo) {
            const std::string& materiale = materiali[passo];
            Valutatore serie(righe, SerieCatalogo(richiesta.catalogo, materiale),
                             richiesta.tubazioni, richiesta.limiti, avanzamentoDa);
            const Scelta scelta = CercaProgetto(serie);
            // Added only once the series is finished; during its search the callback adds the
            // running count itself.
            fatte += serie.soluzioni();
            partenze.push_back(nelCatalogo(serie, scelta, valutatore));
        }
    }
    passo = materiali.size();
    const Scelta scelta = CercaProgetto(valutatore, partenze);
    EsitoProgetto e = esito(valutatore, scelta, righe);
    // Until here the result counts only the solves of the joint evaluator.
    e.soluzioni += fatte;
    return e;
}

// The document must hold the network that was designed, as pipes are found by position; an index
// beyond its pipes is skipped. Unchanged pipes are not rewritten. The marker rows are looked up
// once, so the writes must not add or remove rows.
void ApplicaProgetto(Documento& documento, const EsitoProgetto& esito) {
    const std::vector<std::size_t> archi = marcatoriArchi(documento.righe());
    for (const TuboProgettato& tubo : esito.tubi) {
        if (!tubo.cambiato() || tubo.tubazione >= archi.size()) {
            continue;
        }
        const std::size_t marcatore = archi[tubo.tubazione];
        scriviScabrezzaArco(documento, marcatore, TestoDaValore(tubo.dopo.K));
        scriviDiametroArco(documento, marcatore, TestoDaValore(tubo.dopo.diametro));
        scriviEsponenteArco(documento, marcatore, tubo.dopo.esponente);
    }
}

} // namespace bv
