// The saved report opened by a real word processor: LibreOffice, run headless
// with a profile of its own, converts the RTF file back to plain text, which
// must give the report's paragraphs with accents, the typographic apostrophe
// and the characters RTF reserves for itself intact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../document/cartella_prova.h"
#include "../solver/rete_prova.h"
#include "esporta/relazione_rtf.h"
#include "relazione_prova.h"

namespace bv {
namespace {

using Paragrafi = std::vector<std::string>;

constexpr std::string_view Bom = "\xEF\xBB\xBF";
// LibreOffice brings a run of blanks back with a six-per-em space before each
// blank; the report itself never holds that character.
constexpr std::string_view SpazioSestoEm = "\u2006";

// Converts the files to UTF-8 text beside them, "x.rtf" giving "x.txt".
void convertiInTesto(const prova::CartellaProva& cartella, const std::vector<std::string>& nomi) {
    std::string comando = "timeout -k 5 90 '" BRENNVALE_SOFFICE "' -env:UserInstallation=file://" +
                          cartella.file("profilo").string() +
                          " --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" +
                          cartella.percorso().string() + "'";
    for (const std::string& nome : nomi) {
        comando += " '" + cartella.file(nome).string() + "'";
    }
    comando += " >/dev/null 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
}

Paragrafi paragrafiDi(const std::filesystem::path& testo) {
    std::string byte = prova::leggiByte(testo);
    if (byte.starts_with(Bom)) {
        byte.erase(0, Bom.size());
    }
    for (std::size_t pos; (pos = byte.find(SpazioSestoEm)) != std::string::npos;) {
        byte.erase(pos, SpazioSestoEm.size());
    }
    return prova::leggiParagrafi(byte);
}

TEST(RiletturaRtf, LibreOfficeRitrovaIParagrafi) {
    const Paragrafi esempio = prova::relazioneDi(prova::reteEsempio().righe());
    std::vector<std::string> righe = prova::reteEsempio().righe();
    righe[7] = "Studio {A}\\B";
    const Paragrafi progettista = prova::relazioneDi(righe);
    ASSERT_NE(progettista[5].find("da Studio {A}\\B mediante"), std::string::npos);

    prova::CartellaProva cartella;
    scriviRelazioneRtf(cartella.file("esempio.rtf"), esempio);
    scriviRelazioneRtf(cartella.file("progettista.rtf"), progettista);
    convertiInTesto(cartella, {"esempio.rtf", "progettista.rtf"});

    const Paragrafi letti = paragrafiDi(cartella.file("esempio.txt"));
    EXPECT_EQ(letti,
              prova::leggiParagrafi(prova::leggiByte(BRENNVALE_DATI_TEST "/prova_relazione.txt")));
    EXPECT_EQ(paragrafiDi(cartella.file("progettista.txt")), progettista);
}

} // namespace
} // namespace bv
