// brennvale-importa: reads an EPANET input file (.inp) and writes it as a new
// network file (.dri); what the network cannot hold is listed on standard error.
#include "esporta/inp_importa.h"

#include "common/errori.h"
#include "document/file_rete.h"
#include "interruzioni.h"
#include "uscite.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int UscitaErrore = 1;
constexpr int UscitaUso = 2;

const char* const TestoAiuto =
    "Uso: brennvale-importa [--dettagli] [--mappa MAPPA.csv] RETE.inp RETE.dri\n"
    "Legge un file di EPANET e lo scrive come nuova rete (Windows-1252, CR LF).\n"
    "Con - (o /dev/stdout) al posto di RETE.dri la rete va sullo standard output.\n"
    "\n"
    "Sono importati giunzioni, serbatoi, vasche (come serbatoi al livello iniziale),\n"
    "tubazioni e coordinate, in qualunque unità di portata di EPANET; le portate\n"
    "diventano m3/s, le lunghezze m, i diametri mm. La scabrezza di Chezy-Manning\n"
    "diventa la K di Strickler di pari resistenza; quelle di Hazen-Williams e\n"
    "Darcy-Weisbach la K che alla portata della tubazione, calcolata la rete,\n"
    "dà la stessa perdita di carico (alla velocità di 1 m/s se la tubazione è\n"
    "senza portata o la rete non si calcola).\n"
    "Nodi e tubazioni sono numerati 1 ... N nell'ordine del file (o tengono i loro\n"
    "identificativi se sono già i numeri 1 ... N); le etichette [TAGS] scritte da\n"
    "brennvale-calcola --esporta-inp riportano numeri, materiali, K e nodi pompa\n"
    "della rete d'origine. Le coordinate sono adattate al disegno di 620 x 540 punti.\n"
    "Pompe, valvole, curve, regole, quote dei nodi e perdite localizzate sono\n"
    "tralasciate e riassunte sullo standard error, con i nodi che restano senza\n"
    "collegamento a un serbatoio; con --dettagli l'elenco è completo.\n"
    "Con --mappa la corrispondenza tra gli identificativi di EPANET e i numeri di\n"
    "nodi e tubazioni della rete è scritta in MAPPA.csv (nodo;J-12;3).\n"
    "\n"
    "Codici di uscita: 0 rete scritta, 1 file illeggibile o non valido, 2 uso errato.\n";

} // namespace

int main(int argc, char** argv) {
    // Beyond the file-size limit a write fails with a message instead of the
    // signal killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    bv::rimuoviTemporaneiAlleInterruzioni();
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    const auto opzioneDettagli = std::find(argomenti.begin(), argomenti.end(), "--dettagli");
    const bool dettagli = opzioneDettagli != argomenti.end();
    if (dettagli) {
        argomenti.erase(opzioneDettagli);
    }
    std::optional<std::string> mappa;
    if (const auto opzioneMappa = std::find(argomenti.begin(), argomenti.end(), "--mappa");
        opzioneMappa != argomenti.end()) {
        if (opzioneMappa + 1 == argomenti.end()) {
            std::cerr << "brennvale-importa: manca il file dell'opzione --mappa\n";
            return UscitaUso;
        }
        mappa = *(opzioneMappa + 1);
        argomenti.erase(opzioneMappa, opzioneMappa + 2);
    }
    if (argomenti.size() != 2 &&
        !(argomenti.size() == 1 && (argomenti[0] == "--help" || argomenti[0] == "-h"))) {
        std::cerr << "brennvale-importa: indicare il file EPANET e il file della rete\n"
                     "Per l'aiuto: brennvale-importa --help\n";
        return UscitaUso;
    }
    try {
        if (argomenti.size() == 1) {
            std::cout << TestoAiuto;
            bv::verificaStandardOutput();
            return 0;
        }
        std::vector<bv::UscitaNominata> uscite{{"", argomenti[1]}};
        if (mappa) {
            uscite.push_back({"--mappa", *mappa});
        }
        bv::verificaUscite(uscite, argomenti[0]);
        const bv::ReteImportata rete =
            bv::importaInp(bv::leggiFileTestoAltroProgramma(argomenti[0]).righe);
        bv::scriviUscita(argomenti[1], bv::byteFileTesto(rete.righe));
        if (mappa) {
            bv::scriviUscita(*mappa, bv::byteFileTesto(bv::righeMappa(rete.mappa)));
        }
        bv::verificaStandardOutput();
        const std::string messaggio = bv::messaggioImportazione(rete.avvisi);
        const std::string riepilogo = bv::riepilogoImportazione(rete.avvisi);
        if (dettagli || messaggio == riepilogo) {
            std::cerr << messaggio << (messaggio.empty() ? "" : "\n");
        } else {
            std::cerr << riepilogo << "\n(elenco completo con --dettagli)\n";
        }
        return 0;
    } catch (const std::bad_alloc&) {
        std::cerr << bv::MemoriaInsufficiente << '\n';
        return UscitaErrore;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return UscitaErrore;
    }
}
