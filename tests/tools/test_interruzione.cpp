// Ctrl+C, SIGTERM or SIGHUP in the middle of a save of the command-line
// tools: the temporary file goes, the old file stays as it was.
#include <gtest/gtest.h>

#include "../document/cartella_prova.h"
#include "document/file_rete.h"
#include "interruzioni.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The signal must come while the bytes are being written: the file-size
// limit stops the write half-way with SIGXFSZ, whose handler sends the
// signal under test at that very point.
int segnaleDaInviare = 0;

void inviaSegnale(int) {
    ::raise(segnaleDaInviare);
}

TEST(Interruzione, SalvataggioInterrottoNonLasciaTemporanei) {
    const bv::prova::CartellaProva prova;
    const fs::path& cartella = prova.percorso();
    const fs::path rete = cartella / "rete.dri";
    for (const int segnale : {SIGINT, SIGTERM, SIGHUP}) {
        std::ofstream(rete, std::ios::binary) << "vecchio\r\n";
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            bv::rimuoviTemporaneiAlleInterruzioni();
            segnaleDaInviare = segnale;
            std::signal(SIGXFSZ, inviaSegnale);
            const rlimit limite{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limite);
            try {
                bv::scriviFileByte(rete, std::string(1 << 20, 'x'));
            } catch (...) {
            }
            ::_exit(0); // not reached when the signal ends the process
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        EXPECT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == segnale) << segnale;
        std::set<std::string> file;
        for (const auto& voce : fs::directory_iterator(cartella)) {
            file.insert(voce.path().filename().string());
        }
        EXPECT_EQ(file, std::set<std::string>{"rete.dri"}) << segnale;
        std::ostringstream contenuto;
        contenuto << std::ifstream(rete, std::ios::binary).rdbuf();
        EXPECT_EQ(contenuto.str(), "vecchio\r\n") << segnale;
    }
}

} // namespace
