// brennvale-calcola: calculates a network file from the command line and
// writes the listing, or the results as JSON; or writes the network as an
// EPANET input file; or designs its diameters from a pipe catalogue.
#include "esporta/esito_json.h"
#include "esporta/inp_esporta.h"
#include "esporta/relazione.h"
#include "esporta/relazione_rtf.h"
#include "esporta/tabella_progetto.h"
#include "interruzioni.h"
#include "opzioni.h"
#include "solver/etichette_calcolo.h"
#include "uscita.h"
#include "uscita_listato.h"
#include "uscite.h"

#include "common/errori.h"
#include "dimensiona/progetto.h"
#include "document/file_rete.h"
#include "solver/calcolo.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>

namespace {

constexpr int UscitaErrore = 1;
constexpr int UscitaUso = 2;

// Every output named, and the standard output when the tool writes there
// unasked (the listing or the JSON).
std::vector<bv::UscitaNominata> uscite(const bv::OpzioniCalcola& opzioni) {
    std::vector<bv::UscitaNominata> tutte;
    if (!opzioni.uscita && !opzioni.esportaInp) {
        tutte.push_back({"", "-"});
    }
    for (const auto& [opzione, percorso] :
         {std::pair{"-o", opzioni.uscita}, std::pair{"--esporta-inp", opzioni.esportaInp},
          std::pair{"--relazione", opzioni.relazione}, std::pair{"--progetto", opzioni.progetto}}) {
        if (percorso) {
            tutte.push_back({opzione, *percorso});
        }
    }
    return tutte;
}

// The design of diameters: the table on standard output, the designed
// network in the --progetto file when the limits are met.
int dimensiona(const bv::OpzioniCalcola& opzioni, const bv::TestoLetto& rete) {
    bv::Catalogo catalogo = bv::LeggiFileCatalogo(*opzioni.catalogo);
    if (opzioni.serie) {
        catalogo = bv::SerieCatalogo(catalogo, *opzioni.serie);
    }
    const bv::ImpostazioniCalcolo& imp = opzioni.impostazioni;
    bv::Documento documento;
    bv::leggiFileRete(opzioni.rete, documento);
    const bv::RichiestaProgetto richiesta{
        catalogo,
        bv::TubazioniDaTesto(opzioni.tubazioni, documento.contaMarcatori(bv::marcatore::Arco)),
        bv::LimitiDaTesti(imp.VminTXT, imp.VmaxTXT, imp.HminTXT, imp.HmaxTXT)};
    const bv::EsitoProgetto esito = bv::Dimensiona(rete.righe, richiesta);
    if (opzioni.json) {
        bv::ScriviJsonProgetto(std::cout, esito);
        std::cout << '\n';
    } else {
        for (const std::string& riga : bv::TestoProgetto(esito, richiesta.limiti)) {
            std::cout << riga << '\n';
        }
    }
    if (!esito.fattibile) {
        std::cerr << "Nessuna scelta del catalogo rispetta i limiti: la rete progettata non è "
                     "salvata\n";
    } else if (opzioni.progetto) {
        bv::ApplicaProgetto(documento, esito);
        bv::scriviFileRete(*opzioni.progetto, documento);
    }
    bv::verificaStandardOutput();
    return esito.fattibile ? 0 : UscitaErrore;
}

// Every output is written, flushed and checked: the run ends here, without
// freeing the network's lines and tables one allocation at a time when the
// system takes the whole memory back at once. std::exit still flushes and
// closes the standard streams. Builds with the sanitizers free everything,
// so that the leak check sees every allocation released.
void esciSenzaLiberare() {
#ifdef BRENNVALE_USCITA_SENZA_LIBERARE
    std::exit(0);
#endif
}

int calcola(const bv::OpzioniCalcola& opzioni) {
    bv::verificaUscite(uscite(opzioni), opzioni.rete);
    const bv::TestoLetto rete = bv::leggiFileTesto(opzioni.rete);
    if (opzioni.catalogo) {
        return dimensiona(opzioni, rete);
    }
    if (opzioni.esportaInp) {
        const bv::InpEsportato inp = bv::esportaInp(rete.righe);
        bv::scriviUscita(*opzioni.esportaInp, bv::byteFileTesto(inp.righe));
        for (const std::string& avviso : inp.avvisi) {
            std::cerr << avviso << '\n';
        }
        bv::verificaStandardOutput();
        return 0;
    }
    bv::StatoCalcolo stato;
    bv::AvvisiSuStderr avvisi;
    bv::ControlloCalcolo controllo;
    controllo.listato = !opzioni.json;
    bv::UscitaListato listato(opzioni.uscita);
    if (controllo.listato) {
        controllo.destinazioneListato = listato.destinazione();
    }
    const bv::EsitoCalcolo esito =
        bv::EseguiCalcolo(rete.righe, opzioni.impostazioni, stato, 0, controllo);
    for (const bv::AvvisoCalcolo& avviso : bv::AvvisiDelCalcolo(esito, stato)) {
        avvisi.aggiungi(avviso.testo);
    }
    if (esito.completato && !esito.convergenza) {
        avvisi.aggiungi("Attenzione: raggiunto il limite di iterazioni senza convergenza");
    }
    avvisi.svuota();
    if (opzioni.json) {
        if (esito.completato) {
            bv::scriviEsitoJson(std::cout, esito, stato);
            std::cout << '\n';
        }
    } else {
        listato.concludi(esito.completato);
    }
    if (!esito.completato) {
        // A listing that could not be written is the run's own message.
        std::cerr << esito.errore << '\n';
        return UscitaErrore;
    }
    if (opzioni.relazione) {
        bv::scriviUscita(*opzioni.relazione,
                         bv::RtfRelazione(bv::ParagrafiRelazione(
                             {.righe = rete.righe,
                              .stato = stato,
                              .impostazioni = opzioni.impostazioni,
                              .iterazioniTXT = *bv::TestiEtichette(esito).iterazioniTXT})));
    }
    bv::verificaStandardOutput();
    esciSenzaLiberare();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Beyond the file-size limit a write fails with EFBIG instead of killing the
    // process, so the writer can remove its temporary file and say why.
    std::signal(SIGXFSZ, SIG_IGN);
    bv::rimuoviTemporaneiAlleInterruzioni();
    bv::OpzioniCalcola opzioni;
    try {
        opzioni = bv::leggiOpzioni(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const bv::ErroreUso& e) {
        std::cerr << "brennvale-calcola: " << e.what()
                  << "\nPer l'aiuto: brennvale-calcola --help\n";
        return UscitaUso;
    }
    try {
        if (opzioni.aiuto) {
            std::cout << bv::TestoAiuto;
            bv::verificaStandardOutput();
            return 0;
        }
        return calcola(opzioni);
    } catch (const std::bad_alloc&) {
        std::cerr << bv::MemoriaInsufficiente << '\n';
    } catch (const std::exception& e) {
        // bv::Errore, and anything else as a message rather than an abort.
        std::cerr << e.what() << '\n';
    }
    return UscitaErrore;
}
