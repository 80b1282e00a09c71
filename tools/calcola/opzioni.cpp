// Parsing of the command line: options and the network file in any order.
#include "opzioni.h"

#include <map>

#include "common/errori.h"

namespace bv {

const char* const TestoAiuto =
    "Uso: brennvale-calcola [opzioni] RETE.dri\n"
    "Calcola la rete idrica del file RETE.dri con il metodo dell'Analisi lineare\n"
    "e scrive il listato dei risultati.\n"
    "\n"
    "Opzioni (i valori si scrivono con la virgola decimale, come nella finestra di calcolo):\n"
    "  --precisione T        precisione sui carichi in m (predefinita 0,001)\n"
    "  --iterazioni-max T    numero massimo di iterazioni (predefinito 100)\n"
    "  --vmin T              velocità minima in m/s (predefinita 0,6)\n"
    "  --vmax T              velocità massima in m/s (predefinita 3)\n"
    "  --hmin T              carico minimo in m (predefinito 20)\n"
    "  --hmax T              carico massimo in m (predefinito 40)\n"
    "  --mostra-iterazioni   elenca tutte le iterazioni, non solo l'ultima\n"
    "  -o FILE.txt           salva il listato nel file (Windows-1252, CR LF)\n"
    "                        invece di scriverlo sullo standard output\n"
    "  --json                scrive i risultati come oggetto JSON invece del listato\n"
    "  --esporta-inp FILE.inp\n"
    "                        non calcola: scrive la rete come file EPANET (unità SI,\n"
    "                        portate in m3/s, formula di Chezy-Manning con la stessa\n"
    "                        resistenza di Strickler); gli avvisi vanno sullo standard error\n"
    "  --relazione FILE.rtf  salva anche la relazione tecnica del calcolo completato\n"
    "                        (Rich Text Format)\n"
    "  --help                mostra questo aiuto\n"
    "\n"
    "Al posto di FILE, - (o /dev/stdout) indica lo standard output: il file vi è scritto\n"
    "così com'è, anche in aggiunta (>>) o verso una pipe.\n"
    "\n"
    "Gli avvisi delle verifiche e gli errori vanno sullo standard error, come l'avviso\n"
    "di un calcolo fermato dal limite di iterazioni senza convergenza.\n"
    "Un calcolo che non finisce (limite di iterazioni molto alto) si interrompe con Ctrl+C.\n"
    "Codici di uscita: 0 calcolo completato, 1 calcolo interrotto o file illeggibile,\n"
    "2 uso errato.\n";

OpzioniCalcola leggiOpzioni(const std::vector<std::string>& argomenti) {
    OpzioniCalcola opzioni;
    ImpostazioniCalcolo& imp = opzioni.impostazioni;
    const std::map<std::string, std::string*> conValore{
        {"--precisione", &imp.PrecisioneTXT},
        {"--iterazioni-max", &imp.IterazioniMax},
        {"--vmin", &imp.VminTXT},
        {"--vmax", &imp.VmaxTXT},
        {"--hmin", &imp.HminTXT},
        {"--hmax", &imp.HmaxTXT},
    };
    std::string uscita;
    bool reteData = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        const auto valore = [&]() -> const std::string& {
            if (i + 1 >= argomenti.size()) {
                throw ErroreUso("manca il valore dell'opzione " + a);
            }
            return argomenti[++i];
        };
        if (const auto campo = conValore.find(a); campo != conValore.end()) {
            *campo->second = valore();
        } else if (a == "-o") {
            opzioni.uscita = valore();
        } else if (a == "--esporta-inp") {
            opzioni.esportaInp = valore();
        } else if (a == "--relazione") {
            opzioni.relazione = valore();
        } else if (a == "--json") {
            opzioni.json = true;
        } else if (a == "--mostra-iterazioni") {
            imp.MostraIterazioni = true;
        } else if (a == "--help" || a == "-h") {
            opzioni.aiuto = true;
        } else if (a.size() > 1 && a[0] == '-') {
            throw ErroreUso("opzione sconosciuta: " + citazione(a));
        } else if (reteData) {
            throw ErroreUso("indicare un solo file di rete");
        } else {
            opzioni.rete = a;
            reteData = true;
        }
    }
    if (!opzioni.aiuto && !reteData) {
        throw ErroreUso("manca il file della rete (RETE.dri)");
    }
    if (opzioni.json && opzioni.uscita) {
        throw ErroreUso("--json e -o non si possono usare insieme");
    }
    if (opzioni.esportaInp && (opzioni.json || opzioni.uscita)) {
        throw ErroreUso("--esporta-inp non si usa insieme a --json o -o");
    }
    if (opzioni.json && opzioni.relazione) {
        throw ErroreUso("--json e --relazione non si possono usare insieme");
    }
    if (opzioni.esportaInp && opzioni.relazione) {
        throw ErroreUso("--esporta-inp non calcola: niente --relazione");
    }
    return opzioni;
}

} // namespace bv
