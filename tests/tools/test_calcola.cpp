// brennvale-calcola run as a process: listing on stdout, the saved file's
// bytes, the JSON object, and the exit codes of errors and wrong usage.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "document/file_rete.h"
#include "esporta/relazione.h"
#include "esporta/relazione_rtf.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

class Calcolatore : public ::testing::Test {
protected:
    void SetUp() override {
        cartella_ = fs::temp_directory_path() /
                    ("brennvale-calcola-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(cartella_);
    }
    void TearDown() override { fs::remove_all(cartella_); }

    Uscita esegui(const std::string& argomenti) {
        const fs::path out = cartella_ / "out.txt";
        const fs::path err = cartella_ / "err.txt";
        const std::string comando = std::string("'") + BRENNVALE_CALCOLA + "' " + argomenti + " >'" + out.string() +
                                    "' 2>'" + err.string() + "'";
        const int stato = std::system(comando.c_str());
        return {WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, leggi(out), leggi(err)};
    }

    fs::path cartella_;
    const std::string prova_ = "'" BRENNVALE_ESEMPI "/prova.dri'";
};

TEST_F(Calcolatore, ListatoSuStdoutEAvvisiSuStderr) {
    const Uscita u = esegui(prova_);
    EXPECT_EQ(u.codice, 0);
    EXPECT_EQ(u.out, leggi(BRENNVALE_DATI_TEST "/prova_listato.txt"));
    EXPECT_EQ(u.err, "Nodo 1 con carco 43,8404 troppo alto\nNodo 2 con carco 42,4715 troppo alto\n");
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

// The report file is the one the report window saves for the same
// calculation and settings, byte for byte.
TEST_F(Calcolatore, RelazioneComeQuellaDellaFinestra) {
    const fs::path file = cartella_ / "Relazione.rtf";
    const Uscita u = esegui("--vmax 3,0 --relazione '" + file.string() + "' " + prova_);
    ASSERT_EQ(u.codice, 0) << u.err;
    EXPECT_NE(u.out.find("troppo elevate > 3,0 m/sec :\n-- nessuna\n"), std::string::npos); // the listing too

    const std::vector<std::string> righe = bv::leggiFileTesto(BRENNVALE_ESEMPI "/prova.dri").righe;
    bv::ImpostazioniCalcolo impostazioni;
    impostazioni.VmaxTXT = "3,0";
    bv::StatoCalcolo stato;
    const bv::EsitoCalcolo esito = bv::EseguiCalcolo(righe, impostazioni, stato, 1, {});
    const std::vector<std::string> paragrafi = bv::ParagrafiRelazione(
        {.righe = righe, .stato = stato, .impostazioni = impostazioni, .iterazioni = esito.iterazioni});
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

TEST_F(Calcolatore, ErroreDiCalcoloTieneLeRigheScritte) {
    const fs::path rete = cartella_ / "senza_serbatoio.dri";
    std::ofstream(rete, std::ios::binary) << "---NODO---\r\n1\r\nX\r\n1\r\nY\r\n1\r\nPort. Usc\r\n0,01\r\n"
                                             "Serbatoio\r\nno\r\nPompa\r\nno\r\n";
    const Uscita u = esegui("'" + rete.string() + "'");
    EXPECT_EQ(u.codice, 1);
    EXPECT_NE(u.out.find("----------DATI TUBAZIONE-----"), std::string::npos);
    EXPECT_EQ(u.err, "Floating point division by zero\n");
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

INSTANTIATE_TEST_SUITE_P(Casi, UsoDelCalcolatore,
                         ::testing::Values(CasoUso{"", 2, "manca il file della rete"},
                                           CasoUso{"--vmax", 2, "manca il valore dell'opzione --vmax"},
                                           CasoUso{"--velocita 3 rete.dri", 2, "opzione sconosciuta: --velocita"},
                                           CasoUso{"a.dri b.dri", 2, "indicare un solo file di rete"},
                                           CasoUso{"--json --esporta-inp r.inp r.dri", 2,
                                                   "--esporta-inp non si usa insieme a --json o -o"},
                                           CasoUso{"--json --relazione r.rtf rete.dri", 2,
                                                   "--json e --relazione non si possono usare insieme"},
                                           CasoUso{"--esporta-inp r.inp --relazione r.rtf r.dri", 2,
                                                   "--esporta-inp non calcola: niente --relazione"},
                                           CasoUso{"/non/esiste.dri", 1, "esiste.dri"},
                                           CasoUso{"--help", 0, "Uso: brennvale-calcola"}));

} // namespace
