// brennvale-calcola: calculates a network file from the command line and
// writes the listing, or the results as JSON; or writes the network as an
// EPANET input file.
#include "esporta/esito_json.h"
#include "esporta/inp_esporta.h"
#include "esporta/relazione.h"
#include "esporta/relazione_rtf.h"
#include "opzioni.h"

#include "document/file_rete.h"
#include "solver/calcolo.h"

#include <exception>
#include <iostream>

namespace {

constexpr int UscitaErrore = 1;
constexpr int UscitaUso = 2;

void scriviListato(const bv::OpzioniCalcola& opzioni, const std::vector<std::string>& listato) {
    if (opzioni.uscita) {
        bv::scriviFileTesto(*opzioni.uscita, listato);
        return;
    }
    for (const std::string& riga : listato) {
        std::cout << riga << '\n';
    }
}

int calcola(const bv::OpzioniCalcola& opzioni) {
    const bv::TestoLetto rete = bv::leggiFileTesto(opzioni.rete);
    if (opzioni.esportaInp) {
        const bv::InpEsportato inp = bv::esportaInp(rete.righe);
        bv::scriviFileTesto(*opzioni.esportaInp, inp.righe);
        for (const std::string& avviso : inp.avvisi) {
            std::cerr << avviso << '\n';
        }
        return 0;
    }
    bv::StatoCalcolo stato;
    const bv::EsitoCalcolo esito =
        bv::EseguiCalcolo(rete.righe, opzioni.impostazioni, stato, 0,
                          [](const std::string& avviso, const std::vector<std::string>&) {
                              std::cerr << avviso << '\n';
                          });
    if (opzioni.json) {
        if (esito.completato) {
            bv::scriviEsitoJson(std::cout, esito, stato);
            std::cout << '\n';
        }
    } else {
        scriviListato(opzioni, esito.listato);
    }
    if (!esito.completato) {
        std::cerr << esito.errore << '\n';
        return UscitaErrore;
    }
    if (opzioni.relazione) {
        bv::scriviRelazioneRtf(*opzioni.relazione,
                               bv::ParagrafiRelazione({.righe = rete.righe,
                                                       .stato = stato,
                                                       .impostazioni = opzioni.impostazioni,
                                                       .iterazioni = esito.iterazioni}));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bv::OpzioniCalcola opzioni;
    try {
        opzioni = bv::leggiOpzioni(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const bv::ErroreUso& e) {
        std::cerr << "brennvale-calcola: " << e.what()
                  << "\nPer l'aiuto: brennvale-calcola --help\n";
        return UscitaUso;
    }
    if (opzioni.aiuto) {
        std::cout << bv::TestoAiuto;
        return 0;
    }
    try {
        return calcola(opzioni);
    } catch (const std::exception& e) {
        // bv::Errore, and anything else (memory for a huge file) as a message rather than an abort.
        std::cerr << e.what() << '\n';
        return UscitaErrore;
    }
}
