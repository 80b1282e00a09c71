// brennvale-calcola run as a process: listing on stdout, the saved file's
// bytes, the JSON object, and the exit codes of errors and wrong usage.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../document/cartella_prova.h"
#include "common/numeri.h"
#include "document/file_rete.h"
#include "esporta/relazione.h"
#include "esporta/relazione_rtf.h"
#include "solver/etichette_calcolo.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Uscita {
    int codice = -1;
    std::string out;
    std::string err;
};

std::string leggi(const fs::path& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

// A text for the inside of a single-quoted shell word.
std::string senzaApici(const std::string& testo) {
    std::string risultato;
    for (const char c : testo) {
        risultato += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return risultato;
}

class Calcolatore : public ::testing::Test {
  protected:
    // The cases run as another user must reach the folders inside.
    void SetUp() override {
        fs::permissions(cartella_,
                        fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec,
                        fs::perm_options::add);
    }

    // Runs the tool through the shell with its arguments.
    Uscita esegui(const std::string& argomenti) {
        return eseguiShell(std::string("'") + BRENNVALE_CALCOLA + "' " + argomenti + " " +
                           versoOut());
    }

    // The redirection of standard output to out.txt.
    std::string versoOut() const { return ">'" + (cartella_ / "out.txt").string() + "'"; }

    // Runs shell commands under bash, their standard error to err.txt.
    Uscita eseguiShell(const std::string& comandi) {
        const fs::path out = cartella_ / "out.txt";
        const fs::path err = cartella_ / "err.txt";
        const std::string comando =
            "bash -c '" + senzaApici(comandi) + "' 2>'" + err.string() + "'";
        const int stato = std::system(comando.c_str());
        return {WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, leggi(out), leggi(err)};
    }

    // A folder of its own, removed with everything in it when the test ends.
    bv::prova::CartellaProva cartellaProva_;
    const fs::path& cartella_ = cartellaProva_.percorso();
    const std::string prova_ = "'" BRENNVALE_ESEMPI "/prova.dri'";
};

TEST_F(Calcolatore, ListatoSuStdoutEAvvisiSuStderr) {
    const Uscita u = esegui(prova_);
    EXPECT_EQ(u.codice, 0);
    EXPECT_EQ(u.out, leggi(BRENNVALE_DATI_TEST "/prova_listato.txt"));
    EXPECT_EQ(u.err,
              "Nodo 1 con carco 43,8404 troppo alto\nNodo 2 con carco 42,4715 troppo alto\n");
}

TEST_F(Calcolatore, FileDiUscitaInWindows1252ConCrLf) {
    const fs::path file = cartella_ / "Risultati.txt";
    const Uscita u = esegui("-o '" + file.string() + "' --vmax 3,0 " + prova_);
    EXPECT_EQ(u.codice, 0);
    EXPECT_TRUE(u.out.empty());
    std::string atteso = leggi(BRENNVALE_DATI_TEST "/prova_listato.txt");
    std::string byte;
    for (std::size_t i = 0; i < atteso.size(); ++i) {
        if (atteso.compare(i, 2, "\xC3\xA0") == 0) { // à
            byte += '\xE0';
            ++i;
        } else if (atteso[i] == '\n') {
            byte += "\r\n";
        } else {
            byte += atteso[i];
        }
    }
    const std::string scritto = leggi(file);
    const auto inizio = byte.find("> 3 m/sec");
    byte.replace(inizio, 9, "> 3,0 m/sec"); // the limit is listed as typed
    EXPECT_EQ(scritto, byte);
}

TEST_F(Calcolatore, JsonConRisultatiEVerifiche) {
    const Uscita u = esegui("--json " + prova_ + " --precisione 0,001");
    ASSERT_EQ(u.codice, 0) << u.err;
    const auto j = nlohmann::json::parse(u.out);
    EXPECT_EQ(j["iterazioni"], 14);
    EXPECT_EQ(j["convergenza"], true);
    ASSERT_EQ(j["nodi"].size(), 3U);
    EXPECT_NEAR(j["nodi"][0]["carico"].get<double>(), 43.8404, 5e-5);
    EXPECT_EQ(j["nodi"][2]["serbatoio"], true);
    const auto& tubo = j["tubazioni"][0];
    EXPECT_EQ(tubo["nodoIn"], 3);
    EXPECT_EQ(tubo["monte"], 3);
    EXPECT_EQ(tubo["valle"], 1);
    EXPECT_NEAR(tubo["Q"].get<double>(), 0.015, 5e-5);
    EXPECT_EQ(j["verifiche"]["carichiAlti"], (std::vector<int>{1, 2}));
    EXPECT_TRUE(j["verifiche"]["velocitaElevate"].empty());
}

// The design of the example network: the table on stdout, the designed
// network in the --progetto file, which then passes the hard checks; the
// same design as JSON.
TEST_F(Calcolatore, DimensionaScriveTabellaEReteProgettata) {
    const std::string catalogo = "--dimensiona '" BRENNVALE_ESEMPI "/catalogo_tubi.csv' ";
    const fs::path progetto = cartella_ / "progetto.dri";
    const Uscita u = esegui(catalogo + "--serie 'PE100 PN16' --hmin 40 --progetto '" +
                            progetto.string() + "' " + prova_);
    ASSERT_EQ(u.codice, 0) << u.err;
    EXPECT_EQ(u.out.rfind("Tubazione\tMateriale prima\tDN prima", 0), 0U) << u.out;
    EXPECT_NE(u.out.find("\n1\tghisa\t-\t100\tPE100 PN16\t"), std::string::npos) << u.out;
    EXPECT_NE(u.out.find("Costo totale dopo: "), std::string::npos);

    const Uscita calcolo = esegui("--json --hmin 40 '" + progetto.string() + "'");
    ASSERT_EQ(calcolo.codice, 0) << calcolo.err;
    const auto j = nlohmann::json::parse(calcolo.out);
    EXPECT_TRUE(j["verifiche"]["velocitaElevate"].empty());
    EXPECT_TRUE(j["verifiche"]["carichiBassi"].empty());

    const Uscita json = esegui(catalogo + "--serie 'PE100 PN16' --hmin 40 --json " + prova_);
    ASSERT_EQ(json.codice, 0) << json.err;
    const auto tabella = nlohmann::json::parse(json.out);
    EXPECT_EQ(tabella["fattibile"], true);
    ASSERT_EQ(tabella["tubazioni"].size(), 2U);
    EXPECT_EQ(tabella["tubazioni"][0]["materiale"], "PE100 PN16");
    EXPECT_EQ(tabella["costo_prima"], nullptr);
    // The network file says which diameter the designed pipe 1 has.
    const bv::TestoLetto scritto = bv::leggiFileTesto(progetto);
    const std::string diametro = bv::TestoDaValore(tabella["tubazioni"][0]["diametro"].get<double>());
    EXPECT_NE(std::find(scritto.righe.begin(), scritto.righe.end(), diametro), scritto.righe.end())
        << diametro;
}

// The report file is the one the report window saves for the same
// calculation and settings, byte for byte.
TEST_F(Calcolatore, RelazioneComeQuellaDellaFinestra) {
    const fs::path file = cartella_ / "Relazione.rtf";
    const Uscita u = esegui("--vmax 3,0 --relazione '" + file.string() + "' " + prova_);
    ASSERT_EQ(u.codice, 0) << u.err;
    EXPECT_NE(u.out.find("troppo elevate > 3,0 m/sec :\n-- nessuna\n"),
              std::string::npos); // the listing too

    const std::vector<std::string> righe = bv::leggiFileTesto(BRENNVALE_ESEMPI "/prova.dri").righe;
    bv::ImpostazioniCalcolo impostazioni;
    impostazioni.VmaxTXT = "3,0";
    bv::StatoCalcolo stato;
    const bv::EsitoCalcolo esito = bv::EseguiCalcolo(righe, impostazioni, stato, 1, {});
    const std::vector<std::string> paragrafi =
        bv::ParagrafiRelazione({.righe = righe,
                                .stato = stato,
                                .impostazioni = impostazioni,
                                .iterazioniTXT = *bv::TestiEtichette(esito).iterazioniTXT});
    ASSERT_EQ(paragrafi.size(), 112U);
    EXPECT_EQ(paragrafi[97], "Tubazioni con velocità troppo elevate > 3,0 m/sec :");
    EXPECT_EQ(leggi(file), bv::RtfRelazione(paragrafi));
}

TEST_F(Calcolatore, NessunaRelazioneSenzaCalcoloCompletato) {
    const fs::path rete = cartella_ / "vuota.dri";
    std::ofstream(rete, std::ios::binary) << "---NODO---\r\n1\r\n";
    const fs::path file = cartella_ / "Relazione.rtf";
    const Uscita u = esegui("--relazione '" + file.string() + "' '" + rete.string() + "'");
    EXPECT_EQ(u.codice, 1);
    EXPECT_FALSE(fs::exists(file));
}

// One node and no reservoir: the calculation stops on a division by zero
// after listing the input data.
void scriviReteSenzaSerbatoio(const fs::path& rete, int nodi = 1) {
    std::ofstream file(rete, std::ios::binary);
    for (int i = 1; i <= nodi; ++i) {
        file << "---NODO---\r\n" << i << "\r\nX\r\n" << i << "\r\nY\r\n1\r\nPort. Usc\r\n0,01\r\n"
             << "Serbatoio\r\nno\r\nPompa\r\nno\r\n";
    }
}

// A run stopped by the iteration limit completes, says so after the notices
// of the checks, and still exits with 0; in JSON too.
TEST_F(Calcolatore, LimiteDiIterazioniSenzaConvergenza) {
    const std::string avviso = "Attenzione: raggiunto il limite di iterazioni senza convergenza\n";
    for (const std::string opzioni : {"", "--json "}) {
        const Uscita u = esegui(opzioni + "--iterazioni-max 3 --hmax 100 " + prova_);
        EXPECT_EQ(u.codice, 0) << opzioni;
        EXPECT_EQ(u.err, avviso) << opzioni;
        EXPECT_FALSE(u.out.empty());
    }
    EXPECT_EQ(esegui("--hmax 100 " + prova_).err, "");
}

TEST_F(Calcolatore, ErroreDiCalcoloTieneLeRigheScritte) {
    const fs::path rete = cartella_ / "senza_serbatoio.dri";
    scriviReteSenzaSerbatoio(rete);
    const Uscita u = esegui("'" + rete.string() + "'");
    EXPECT_EQ(u.codice, 1);
    EXPECT_NE(u.out.find("----------DATI TUBAZIONE-----"), std::string::npos);
    EXPECT_EQ(u.err, "Floating point division by zero\nNodo non collegato ad alcun serbatoio: 1\n");
}

// Hostile runs of the tools. Each runs in a folder holding "rete.dri" (the
// three-node example), "fallisce.dri" (a network whose calculation fails),
// "vecchio.txt" (an old listing), "collegamento.txt" (a link to rete.dri)
// and "tubo.dri" (a named pipe); every file there must be byte-identical
// afterwards and none added. A run meant to write puts its files in the
// folder above. The commands find the tools in $CALCOLA and $IMPORTA, and
// EPANET in "$NODO" "$EPANET" FILE.inp.
struct CasoOstile {
    const char* nome;
    const char* comando;   // shell commands in the folder
    const char* uscita;    // redirection of standard output; empty: ../out.txt
    int codice;            // of the last command
    const char* messaggio; // expected on standard error
    const char* verifica;  // shell commands that must succeed afterwards, in the folder
};

class UsoOstile : public Calcolatore, public ::testing::WithParamInterface<CasoOstile> {};

std::map<std::string, std::string> contenuto(const fs::path& cartella) {
    std::map<std::string, std::string> file;
    for (const auto& voce : fs::directory_iterator(cartella)) {
        file[voce.path().filename().string()] =
            voce.is_regular_file() ? leggi(voce.path()) : "(speciale)";
    }
    return file;
}

TEST_P(UsoOstile, NienteDiPerso) {
    const CasoOstile& c = GetParam();
    // Another user and group are only to be had as the superuser.
    if (std::string_view(c.comando).find("setpriv") != std::string_view::npos && ::geteuid() != 0) {
        GTEST_SKIP() << "serve l'utente root per cambiare utente";
    }
    const fs::path lavoro = cartella_ / "lavoro";
    fs::create_directory(lavoro);
    fs::copy_file(BRENNVALE_ESEMPI "/prova.dri", lavoro / "rete.dri");
    scriviReteSenzaSerbatoio(lavoro / "fallisce.dri");
    std::ofstream(lavoro / "vecchio.txt", std::ios::binary) << "vecchio listato\r\n";
    fs::create_symlink("rete.dri", lavoro / "collegamento.txt");
    ASSERT_EQ(::mkfifo((lavoro / "tubo.dri").c_str(), 0600), 0);
    const auto prima = contenuto(lavoro);
    const std::string ambiente = "export CALCOLA='" BRENNVALE_CALCOLA
                                 "' IMPORTA='" BRENNVALE_IMPORTA "' NODO='" BRENNVALE_NODE
                                 "' EPANET='" BRENNVALE_RISOLVI "' DATI='" BRENNVALE_DATI_TEST
                                 "'; cd '" +
                                 lavoro.string() + "' && ";

    const Uscita u = eseguiShell(ambiente + "{ " + c.comando + "; } " +
                                 (*c.uscita == '\0' ? versoOut() : std::string(c.uscita)));

    EXPECT_EQ(u.codice, c.codice) << u.err;
    EXPECT_NE(u.err.find(c.messaggio), std::string::npos) << u.err;
    EXPECT_EQ(contenuto(lavoro), prima);
    if (*c.verifica != '\0') {
        EXPECT_EQ(eseguiShell(ambiente + c.verifica).codice, 0) << c.verifica << "\n" << u.err;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, UsoOstile, ::testing::Values(
    CasoOstile{"CalcoloFallitoNonToccaIlFile", R"~("$CALCOLA" -o vecchio.txt fallisce.dri)~", "", 1, "Floating point division by zero", ""},
    CasoOstile{"CalcoloFallitoNonCreaIlFile", R"~("$CALCOLA" -o nuovo.txt fallisce.dri)~", "", 1, "Floating point division by zero", ""},
    CasoOstile{"UscitaSullaReteStessa", R"~("$CALCOLA" -o ./rete.dri rete.dri)~", "", 1, "è lo stesso file di rete.dri", ""},
    CasoOstile{"UscitaSullaReteDaUnCollegamento", R"~("$CALCOLA" -o collegamento.txt rete.dri)~", "", 1, "è lo stesso file di rete.dri", ""},
    CasoOstile{"EsportazioneSullaReteStessa", R"~("$CALCOLA" --esporta-inp rete.dri rete.dri)~", "", 1, "è lo stesso file di rete.dri", ""},
    CasoOstile{"ProgettoSullaReteStessa", R"~("$CALCOLA" --dimensiona ')~" BRENNVALE_ESEMPI R"~(/catalogo_tubi.csv' --progetto rete.dri rete.dri)~", "", 1, "è lo stesso file di rete.dri", ""},
    CasoOstile{"ProgettoImpossibileNonScriveLaRete", R"~("$CALCOLA" --dimensiona ')~" BRENNVALE_ESEMPI R"~(/catalogo_tubi.csv' --hmin 50 --progetto nuovo.dri rete.dri)~", "", 1, "Nessuna scelta del catalogo rispetta i limiti", "test ! -e nuovo.dri"},
    CasoOstile{"CatalogoSbagliato", R"~("$CALCOLA" --dimensiona rete.dri rete.dri)~", "", 1, "Catalogo dei tubi, riga 2: servono 6 colonne", ""},
    CasoOstile{"UscitaSuUnaPipe", R"~("$CALCOLA" -o tubo.dri rete.dri)~", "", 1, "non è un file regolare", ""},
    CasoOstile{"ReteDaUnaPipe", R"~("$CALCOLA" tubo.dri)~", "", 1, "tubo.dri: non è un file regolare", ""},
    CasoOstile{"ReteDaUnDispositivo", R"~("$CALCOLA" /dev/zero)~", "", 1, "/dev/zero: non è un file regolare", ""},
    CasoOstile{"LimiteDiDimensione", R"~(ulimit -f 1 && "$CALCOLA" -o vecchio.txt rete.dri)~", "", 1,
               "Impossibile scrivere il file vecchio.txt: File too large", ""},
    CasoOstile{"StandardOutputPieno", R"~("$CALCOLA" rete.dri)~", ">/dev/full", 1,
               "Impossibile scrivere sullo standard output: No space left on device", ""},
    CasoOstile{"JsonSuStandardOutputPieno", R"~("$CALCOLA" --json rete.dri)~", ">/dev/full", 1,
               "Impossibile scrivere sullo standard output: No space left on device", ""},
    CasoOstile{"StandardOutputChiuso", R"~("$CALCOLA" rete.dri)~", ">&-", 1,
               "Impossibile scrivere sullo standard output: Bad file descriptor", ""},
    // Every output against the input and against the others: same file, not same text.
    CasoOstile{"RelazioneSullaReteDaUnCollegamento", R"~("$CALCOLA" --relazione collegamento.txt rete.dri)~", "", 1,
               "Il file di uscita collegamento.txt è lo stesso file di rete.dri", ""},
    CasoOstile{"ListatoERelazioneSulloStessoFile", R"~("$CALCOLA" -o nuovo.txt --relazione ../lavoro/./nuovo.txt rete.dri)~", "", 1,
               "-o nuovo.txt e --relazione ../lavoro/./nuovo.txt scriverebbero nello stesso file", ""},
    CasoOstile{"RelazioneSulloStandardOutputDelListato", R"~("$CALCOLA" --relazione - rete.dri)~", "", 1,
               "lo standard output e --relazione - scriverebbero nello stesso file", ""},
    CasoOstile{"StandardOutputAggiuntoAllaRete", R"~("$CALCOLA" rete.dri)~", ">>rete.dri", 1,
               "Lo standard output è lo stesso file di rete.dri", ""},
    CasoOstile{"ImportazioneSulFileLetto", R"~("$IMPORTA" collegamento.txt rete.dri)~", "", 1,
               "Il file di uscita rete.dri è lo stesso file di collegamento.txt", ""},
    // Names EPANET would read as a section header, exported, read by EPANET and imported back.
    CasoOstile{"TitoloTraParentesiQuadre",
               R"~(sed 's/^Prova\r$/[Lotto 2] Via Roma\r/' rete.dri > ../lotto.dri && "$CALCOLA" --esporta-inp ../lotto.inp ../lotto.dri && "$IMPORTA" ../lotto.inp ../riletta.dri)~",
               "", 0, "", R"~("$NODO" "$EPANET" ../lotto.inp >/dev/null && grep -qx $'\[Lotto 2\] Via Roma\r' ../riletta.dri)~"},
    // File names and the network's name quoted as messages quote file text.
    CasoOstile{"NomeDiFileConSequenzeDiTerminale", R"~("$CALCOLA" "$(printf 'x\033[2J.dri')")~", "", 1,
               "Impossibile leggere il file x␛[2J.dri: No such file or directory", ""},
    CasoOstile{"NomeDiFileLunghissimo", R"~("$CALCOLA" -o "$(printf 'a%.0s' $(seq 300))" rete.dri)~", "", 1,
               "Impossibile scrivere il file aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…: File name too long", ""},
    CasoOstile{"NomeDellaReteSulTerminale",
               R"~(sed 's/^Prova\r$/\x1b[2JProva\r/' rete.dri > ../nome.dri && script -qec '"$CALCOLA" ../nome.dri' /dev/null)~",
               "", 0, "", R"~(grep -q 'della ␛\[2JProva con progettista Rossi' ../out.txt && ! grep -q $'\x1b\\[2J' ../out.txt)~"},
    // A shared group folder: a colleague's file keeps its group and permissions.
    CasoOstile{"SalvataggioNellaCartellaDelGruppo",
               R"~(mkdir -m 2775 ../gruppo && chgrp 4321 ../gruppo && printf 'vecchio\r\n' > ../gruppo/l.txt && chown 65533:4321 ../gruppo/l.txt && chmod 664 ../gruppo/l.txt && setpriv --reuid=65534 --regid=65534 --groups=4321 "$CALCOLA" -o ../gruppo/l.txt rete.dri)~",
               "", 0, "", R"~(test "$(stat -c '%u %g %a' ../gruppo/l.txt)" = '65534 4321 664' && grep -q DATI ../gruppo/l.txt)~"},
    CasoOstile{"SalvataggioSenzaIlGruppoDelFile",
               R"~(mkdir -m 777 ../altrui && printf 'vecchio\r\n' > ../altrui/l.txt && chown 65533:4322 ../altrui/l.txt && chmod 666 ../altrui/l.txt && setpriv --reuid=65534 --regid=65534 --groups=4321 "$CALCOLA" -o ../altrui/l.txt rete.dri)~",
               "", 1, "Impossibile scrivere il file ../altrui/l.txt: il file appartiene al gruppo 4322, di cui l'utente non fa parte",
               R"~(test "$(cat ../altrui/l.txt)" = $'vecchio\r' && test "$(ls -A ../altrui)" = l.txt)~"},
    // "-" and /dev/stdout are the open standard output: appending, pipes.
    CasoOstile{"EsportazioneInAggiunta", R"~(printf 'vecchie righe\n' > ../log.txt && "$CALCOLA" --esporta-inp /dev/stdout rete.dri)~", ">>../log.txt", 0, "",
               R"~(test "$(head -1 ../log.txt)" = 'vecchie righe' && grep -q '^\[END\]' ../log.txt)~"},
    CasoOstile{"EsportazioneInUnaPipe", R"~("$CALCOLA" --esporta-inp - rete.dri | cat > ../pipe.inp)~", "", 0, "",
               R"~(grep -q '^\[END\]' ../pipe.inp)~"},
    CasoOstile{"ImportazioneInUnaPipe", R"~("$IMPORTA" "$DATI/quartiere_lps_hw.inp" /dev/stdout | cat > ../pipe.dri)~", "", 0, "",
               R"~("$IMPORTA" "$DATI/quartiere_lps_hw.inp" ../file.dri 2>/dev/null && cmp ../pipe.dri ../file.dri)~"},
    // Low: an aid that cannot be written, an EPANET file without a title.
    CasoOstile{"AiutoDellImportazioneSuStandardOutputPieno", R"~("$IMPORTA" --help)~", ">/dev/full", 1,
               "Impossibile scrivere sullo standard output: No space left on device", ""},
    CasoOstile{"EpanetSenzaTitolo",
               R"~(printf '[JUNCTIONS]\n1 0 0.01\n[RESERVOIRS]\n2 50\n[PIPES]\n1 2 1 100 100 0.011\n' > ../a.inp && "$IMPORTA" ../a.inp ../a.dri && "$CALCOLA" --esporta-inp ../b.inp ../a.dri && "$IMPORTA" ../b.inp ../b.dri)~",
               "", 0, "", R"~(cmp ../a.dri ../b.dri)~"}),
    [](const auto& caso) { return caso.param.nome; });
// clang-format on

// The lines a failed run wrote into the temporary file of -o come back on
// standard output as the run without -o writes them, also when they span
// many blocks of the file.
TEST_F(Calcolatore, CalcoloFallitoConUscitaMetteLeRigheSuStdout) {
    for (const int nodi : {1, 6000}) {
        const fs::path rete = cartella_ / "fallisce.dri";
        scriviReteSenzaSerbatoio(rete, nodi);
        const auto fileNellaCartella = [this] {
            return std::distance(fs::directory_iterator(cartella_), fs::directory_iterator{});
        };
        const Uscita senzaFile = esegui("'" + rete.string() + "'");
        const auto prima = fileNellaCartella(); // with out.txt and err.txt
        const Uscita u = esegui("-o '" + (cartella_ / "listato.txt").string() + "' '" +
                                rete.string() + "'");
        EXPECT_EQ(u.codice, 1);
        EXPECT_NE(u.out.find("----------DATI TUBAZIONE-----"), std::string::npos);
        EXPECT_EQ(u.out, senzaFile.out) << nodi;
        EXPECT_FALSE(fs::exists(cartella_ / "listato.txt"));
        EXPECT_EQ(fileNellaCartella(), prima) << "no temporary file left";
    }
}

struct CasoUso {
    const char* argomenti;
    int codice;
    const char* messaggio;
};

class UsoDelCalcolatore : public Calcolatore, public ::testing::WithParamInterface<CasoUso> {};

TEST_P(UsoDelCalcolatore, CodiceEMessaggio) {
    const Uscita u = esegui(GetParam().argomenti);
    EXPECT_EQ(u.codice, GetParam().codice);
    EXPECT_NE((u.out + u.err).find(GetParam().messaggio), std::string::npos) << u.out << u.err;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, UsoDelCalcolatore,
    ::testing::Values(CasoUso{"", 2, "manca il file della rete"},
                      CasoUso{"--vmax", 2, "manca il valore dell'opzione --vmax"},
                      CasoUso{"--velocita 3 rete.dri", 2, "opzione sconosciuta: --velocita"},
                      CasoUso{"\"$(printf -- '-\\033[2J')\" rete.dri", 2,
                              "opzione sconosciuta: -␛[2J"},
                      CasoUso{"a.dri b.dri", 2, "indicare un solo file di rete"},
                      CasoUso{"--json --esporta-inp r.inp r.dri", 2,
                              "--esporta-inp non si usa insieme a --json o -o"},
                      CasoUso{"--json --relazione r.rtf rete.dri", 2,
                              "--json e --relazione non si possono usare insieme"},
                      CasoUso{"--esporta-inp r.inp --relazione r.rtf r.dri", 2,
                              "--esporta-inp non calcola: niente --relazione"},
                      CasoUso{"--progetto p.dri rete.dri", 2,
                              "--progetto, --serie e --tubazioni si usano con --dimensiona"},
                      CasoUso{"--dimensiona c.csv -o l.txt rete.dri", 2,
                              "--dimensiona non si usa insieme a -o"},
                      CasoUso{"/non/esiste.dri", 1, "esiste.dri"},
                      CasoUso{"--help", 0, "Uso: brennvale-calcola"}));

} // namespace

namespace {

// Junctions each fed by a reservoir of its own and joined to the next.
void scriviReteConMoltiSerbatoi(const fs::path& rete, int giunzioni) {
    std::vector<std::string> righe;
    const auto nodo = [&righe](int numero, bool serbatoio) {
        righe.insert(righe.end(), {"---NODO---", std::to_string(numero), "X", "1", "Y", "1",
                                   "Port. Usc", serbatoio ? "0" : "0,001", "Serbatoio",
                                   serbatoio ? "si" : "no", "Pompa", "no"});
        if (serbatoio) {
            righe.insert(righe.end(), {"Carico", "50"});
        }
    };
    int archi = 0;
    const auto arco = [&](int da, int a) {
        righe.insert(righe.end(),
                     {"---ARCO---", std::to_string(++archi), "nodo iniziale", std::to_string(da),
                      "nodo finale", std::to_string(a), "Lunghezz mtr", "100", "scabrezza", "90",
                      "diametro mm", "100", "materiale m", "2,00"});
    };
    for (int k = 1; k <= 2 * giunzioni; ++k) {
        nodo(k, k > giunzioni);
    }
    for (int k = 1; k <= giunzioni; ++k) {
        arco(giunzioni + k, k);
        if (k < giunzioni) {
            arco(k, k + 1);
        }
    }
    bv::scriviFileTesto(rete, righe);
}

} // namespace

// As many reservoirs as junctions: the coupling of the junctions to the
// reservoirs has one entry per pipe, not one per pair (8000 x 8000 numbers,
// 512 MB), so the results come within a 400 MB address space. The sanitizers
// reserve far more address space than that, so their builds run it unbounded.
TEST_F(Calcolatore, MoltiSerbatoiInPocaMemoria) {
    const fs::path rete = cartella_ / "serbatoi.dri";
    scriviReteConMoltiSerbatoi(rete, 8000);
#if defined(__SANITIZE_ADDRESS__)
    const std::string limite;
#else
    const std::string limite = "ulimit -v 400000 &&";
#endif
    const Uscita u = eseguiShell(limite + " '" + BRENNVALE_CALCOLA +
                                 "' --json --vmin 0 --hmin 0 --hmax 100 '" + rete.string() + "' " +
                                 versoOut());
    EXPECT_EQ(u.codice, 0) << u.err;
    EXPECT_NE(u.out.find("\"numero\": 16000"), std::string::npos);
}
