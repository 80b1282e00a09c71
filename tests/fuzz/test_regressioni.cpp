// Replays network files that once made reading or calculation misbehave, and
// EPANET files that once made import, export or import of the export
// misbehave: each now ends in a clean message (or a completed run), with no
// exception escaping and nothing for the sanitizers to report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "campione.h"
#include "campione_inp.h"

namespace bv {
namespace {

namespace fs = std::filesystem;

const fs::path Cartella = BRENNVALE_DATI_TEST "/fuzz";
const fs::path CartellaInp = BRENNVALE_DATI_TEST "/fuzz_inp";

std::string leggi(const fs::path& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream byte;
    byte << file.rdbuf();
    return byte.str();
}

// Every file of the folder, so that a new finding dropped there is replayed.
TEST(Regressioni, OgniFileFinisceInUnMessaggioPulito) {
    std::size_t file = 0;
    for (const auto& voce : fs::directory_iterator(Cartella)) {
        const std::string messaggio = calcolaCampione(leggi(voce.path()));
        EXPECT_TRUE(messaggioPulito(messaggio)) << voce.path() << ": " << messaggio.substr(0, 200);
        ++file;
    }
    EXPECT_GT(file, 0u);
}

TEST(Regressioni, OgniFileEpanetFinisceInUnMessaggioPulito) {
    std::size_t file = 0;
    for (const auto& voce : fs::directory_iterator(CartellaInp)) {
        const std::string messaggio = importaCampioneInp(leggi(voce.path()));
        EXPECT_TRUE(messaggioPulito(messaggio)) << voce.path() << ": " << messaggio.substr(0, 200);
        ++file;
    }
    EXPECT_GT(file, 0u);
}

struct CasoRegressione {
    const char* file;
    const char* inizio; // of the message; empty: the run completes
};

class Regressione : public ::testing::TestWithParam<CasoRegressione> {};

TEST_P(Regressione, Messaggio) {
    const std::string messaggio = calcolaCampione(leggi(Cartella / GetParam().file));
    EXPECT_TRUE(messaggio.starts_with(GetParam().inizio)) << messaggio.substr(0, 200);
    EXPECT_EQ(messaggio.empty(), *GetParam().inizio == '\0') << messaggio.substr(0, 200);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fuzz, Regressione, ::testing::Values(
    CasoRegressione{"valore_con_nul.dri",         "'0,0␀1' is not a valid floating point value"},
    CasoRegressione{"sequenze_di_terminale.dri",  "'␛]0;preso␇␛[2J100' is not a valid floating point value"},
    CasoRegressione{"riga_lunghissima.dri",
                    "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…' "
                    "is not a valid floating point value"},
    CasoRegressione{"controlli_c1.dri",           "'1<81><8D><9D>0' is not a valid floating point value"},
    CasoRegressione{"numero_nodo_con_escape.dri",
                    "Numerazione dei nodi non valida: il nodo in posizione 2 ha numero ␛[31m2"},
    CasoRegressione{"pompe_enormi.dri",           "''999999999'' is not a valid integer value"},
    CasoRegressione{"utf16_dispari.dri",          "Nodo 1: valore serbatoio non valido"}),
    [](const auto& caso) {
        std::string nome = caso.param.file;
        std::erase_if(nome, [](char c) { return c == '_' || c == '.'; });
        return nome;
    });
// clang-format on

} // namespace
} // namespace bv
