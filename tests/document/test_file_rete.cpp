// Network files: encodings and line ends on reading, the bytes written, and
// failures that must leave both the document and the old file untouched.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "cartella_prova.h"
#include "common/errori.h"
#include "document/file_rete.h"

namespace bv {
namespace {

using prova::CartellaProva;
using prova::leggiByte;
using prova::scriviByte;
using Righe = std::vector<std::string>;

// The message of the bv::Errore the action throws; empty when it throws none.
std::string messaggioDi(const std::function<void()>& azione) {
    // Only Errore becomes text. Any other exception passes through and fails the test, so a wrong
    // exception type is not taken for an expected message.
    try {
        azione();
    } catch (const Errore& e) {
        return e.what();
    }
    return {};
}

// The message starts with the expected text and goes on with a reason.
void attendiMessaggio(const std::string& messaggio, const std::string& inizio) {
    EXPECT_TRUE(messaggio.starts_with(inizio)) << messaggio;
    // Strictly longer means that some reason follows. Its words are not compared, as they may come
    // from the system and vary with the locale.
    EXPECT_GT(messaggio.size(), inizio.size()) << messaggio;
}

// byte is a std::string because the UTF-16 rows contain zero bytes and need an explicit length.
// righe is UTF-8 whatever the file's encoding. An empty file has no lines, so it does not count as
// ending without a line break.
struct CasoLettura {
    const char* nome;
    std::string byte;
    Righe righe;
    bool ultimaSenzaACapo;
};

// A byte order mark selects UTF-8 or UTF-16 and is dropped from the text; without one the bytes
// are read as Windows-1252. Malformed UTF-8 gives one U+FFFD per bad byte: after "a", FF and C3
// give two, "(" is kept, and the cut-off E2 82 gives two more.
class Lettura : public ::testing::TestWithParam<CasoLettura> {};

TEST_P(Lettura, RigheEForma) {
    const CasoLettura& c = GetParam();
    CartellaProva cartella;
    scriviByte(cartella.file("rete.dri"), c.byte);

    // LF followed by CR is not a pair: "a\r\r\nb\n\r" reads as "a", "", "b", "". In UTF-16, a lone
    // surrogate and a single byte left at the end each become one U+FFFD.
    const TestoLetto letto = leggiFileTesto(cartella.file("rete.dri"));
    EXPECT_EQ(letto.righe, c.righe);
    EXPECT_EQ(letto.ultimaSenzaACapo, c.ultimaSenzaACapo);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FileRete, Lettura, ::testing::Values(
    CasoLettura{"Cp1252CrLf",      "citt\xE0\r\n\x80 5\r\n",             {"città", "€ 5"},           false},
    CasoLettura{"SoloLf",          "---NODO---\n1\n",                    {"---NODO---", "1"},        false},
    CasoLettura{"SoloCr",          "a\rb\r",                             {"a", "b"},                 false},
    CasoLettura{"SenzaACapo",      "a\r\nb",                             {"a", "b"},                 true},
    CasoLettura{"FineMiste",       "\r\n\x93Via Nazionale\x94 \x96 \xE8 gi\xF9\n\n\rx\r\n\xFF",
                {"", "“Via Nazionale” – è giù", "", "", "x", "ÿ"},                                  true},
    CasoLettura{"CrPrimaDiCrLf",   "a\r\r\nb\n\r",                      {"a", "", "b", ""},         false},
    CasoLettura{"AccentoInFondo",  "x\r\ny\xE0",                         {"x", "yà"},                true},
    CasoLettura{"Vuoto",           "",                                   {},                         false},
    CasoLettura{"Utf8Bom",         "\xEF\xBB\xBF" "citt\xC3\xA0\nb\n",   {"città", "b"},             false},
    CasoLettura{"Utf8BomSoltanto", "\xEF\xBB\xBF",                       {},                         false},
    CasoLettura{"Utf8NonValido",   "\xEF\xBB\xBF" "a\xFF\xC3(\xE2\x82\r\n", {"a\uFFFD\uFFFD(\uFFFD\uFFFD"}, false},
    CasoLettura{"Utf8Surrogato",   "\xEF\xBB\xBF" "\xED\xA0\x80",        {"\uFFFD\uFFFD\uFFFD"},     true},
    CasoLettura{"Utf16Le",         std::string("\xFF\xFE" "a\0\xE0\0\r\0\n\0b\0", 12),
                                                                         {"aà", "b"},                true},
    CasoLettura{"Utf16Be",         std::string("\xFE\xFF\0a\x20\xAC\0\n", 8), {"a€"},             false},
    CasoLettura{"Utf16Coppia",     std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {"\U0001F600"},     true},
    CasoLettura{"Utf16Spaiato",    std::string("\xFF\xFE\x00\xD8" "a\0b", 7),  {"\uFFFDa\uFFFD"},  true}),
    [](const auto& caso) { return caso.param.nome; });
// clang-format on

// Line breaks at every place within the eight bytes the splitter looks at
// together: lines of 1 to 20 characters, each ended in turn by CR LF, LF and CR.
TEST(FileRete, RigheDiOgniLunghezzaConOgniFine) {
    std::string byte;
    Righe attese;
    for (std::size_t lunghezza = 1; lunghezza <= 20; ++lunghezza) {
        for (const char* fine : {"\r\n", "\n", "\r"}) {
            // The size is read before the insertion, so the letters run a, b, c and start again
            // after 26. Neighbouring lines differ, and a lost or shifted break shows in the
            // comparison.
            attese.emplace_back(lunghezza, static_cast<char>('a' + attese.size() % 26));
            byte += attese.back() + fine;
        }
    }
    // A last line without a break also tests what is left after the final separator.
    byte += "ultima";
    attese.emplace_back("ultima");
    const TestoLetto letto = testoDaByte(byte);
    EXPECT_EQ(letto.righe, attese);
    EXPECT_TRUE(letto.ultimaSenzaACapo);
}

TEST(FileRete, SalvaERiapreLeStesseRighe) {
    CartellaProva cartella;
    Documento d;
    // Each character here, including "ü", "–" and "€", exists in Windows-1252. One outside it
    // would come back as "?" and the comparison of lines would fail.
    d.scriviIntestazione("Città alta", "Ing. Müller – €", "sfondo.bmp", "0");
    d.aggiungi("***DATI RETE***");
    d.aggiungiNodo({"1", "10", "20", "0,01", false, std::nullopt, ""});
    d.aggiungiNodo({"2", "30", "40", "0,00", true, std::nullopt, "50"});
    d.aggiungiArco({"1", "2", "1", "100", "90", "100", 1});
    scriviFileRete(cartella.file("rete.dri"), d);

    Documento riaperto;
    leggiFileRete(cartella.file("rete.dri"), riaperto);
    EXPECT_EQ(riaperto.righe(), d.righe());
    // A document built by adding lines ends with a line break, and that too must survive the file.
    EXPECT_FALSE(riaperto.ultimaSenzaACapo());
    EXPECT_EQ(riaperto.contaMarcatori(marcatore::Nodo), 2u);
    EXPECT_EQ(riaperto.contaMarcatori(marcatore::Arco), 1u);
}

TEST(FileRete, ByteScritti) {
    CartellaProva cartella;
    scriviFileTesto(cartella.file("t.txt"), {"città", "", "€ ’ ✓ \U0001F600", "Ÿ\u0081\u0080"});
    // "✓" and the emoji each become a single "?". U+0081 has a byte of its own, but U+0080 does
    // not, since byte 80 is the euro sign; hence 9F 81 and "?" in the last line.
    EXPECT_EQ(leggiByte(cartella.file("t.txt")), "citt\xE0\r\n\r\n\x80 \x92 ? ?\r\n\x9F\x81?\r\n");
}

// Lines handed one at a time are written in blocks: the file holds exactly
// the bytes of the whole text, across block boundaries, with or without the
// last line break.
TEST(FileRete, RigheUnaAllaVoltaDanniGliStessiByteDelTestoIntero) {
    Righe righe;
    // Together the lines make more than 500,000 bytes, and their accented letter and euro sign
    // take more bytes in UTF-8 than in the file, so the count of bytes written differs from the
    // count of bytes read.
    for (int i = 0; i < 30000; ++i) {
        righe.push_back(std::to_string(i) + "\tvelocità €");
    }
    // No lines, one line and many: the last-break setting is tried on each, including the empty
    // text, where there is no last line to act on.
    for (const Righe& caso : {Righe{}, Righe{"solo"}, righe}) {
        for (const bool ultimaSenzaACapo : {false, true}) {
            CartellaProva cartella;
            // Each view points into this one string and is valid only until the next call. A
            // writer that kept an earlier view while asking for another line would give wrong
            // bytes here.
            std::string appoggio;
            scriviFileTesto(
                cartella.file("listato.txt"), caso.size(),
                [&](std::size_t i) { return std::string_view(appoggio = caso[i]); },
                ultimaSenzaACapo);
            EXPECT_EQ(leggiByte(cartella.file("listato.txt")),
                      byteFileTesto(caso, ultimaSenzaACapo))
                << caso.size() << " righe, ultima senza a capo: " << ultimaSenzaACapo;
        }
    }
}

// A line that cannot be produced half-way through (memory run out) stops the
// save: the old file stays as it was, and no temporary file is left.
TEST(FileRete, UnaRigaCheNonSiPuoProdurreLasciaIlVecchioFile) {
    CartellaProva cartella;
    const auto percorso = cartella.file("listato.txt");
    scriviByte(percorso, "vecchio\r\n");
    const std::string lunga(1000, 'x');
    const auto riga = [&](std::size_t i) -> std::string_view {
        if (i == 150) {
            throw std::bad_alloc();
        }
        return lunga;
    };
    // The exception must arrive with its own type, not wrapped as an Errore.
    EXPECT_THROW(scriviFileTesto(percorso, 200, riga), std::bad_alloc);
    EXPECT_EQ(leggiByte(percorso), "vecchio\r\n");
    // Listing the folder is how a forgotten temporary file would show up; the same check closes
    // many of the tests below.
    EXPECT_EQ(cartella.contenuto(), (Righe{"listato.txt"}));
}

TEST(FileRete, UltimaRigaSenzaACapoRestaTaleDopoUnAggiunta) {
    CartellaProva cartella;
    // Reading must hand the missing final break on to the document: after the addition "b" gets a
    // CR LF and "c" ends the file without one. The lone LF read here is written back as CR LF.
    scriviByte(cartella.file("rete.dri"), "a\nb");
    Documento d;
    leggiFileRete(cartella.file("rete.dri"), d);
    d.aggiungi("c");
    scriviFileRete(cartella.file("rete.dri"), d);
    EXPECT_EQ(leggiByte(cartella.file("rete.dri")), "a\r\nb\r\nc");
}

TEST(FileRete, TestoQualsiasiTornaComeEra) {
    CartellaProva cartella;
    // Windows-1252 assigns no printable character to 81, 8D, 8F, 90 and 9D; they pass through as
    // the control characters of the same number. The text already uses CR LF, so the bytes can
    // come back identical.
    const std::string byte = "appunti\r\n\xE8 \x81\x8D\x8F\x90\x9D\r\n\tfine\r\n";
    scriviByte(cartella.file("altro.dri"), byte);
    Documento d;
    leggiFileRete(cartella.file("altro.dri"), d);
    // A file without any node marker is still read as plain lines; no network structure is
    // demanded.
    EXPECT_EQ(d.contaMarcatori(marcatore::Nodo), 0u);
    scriviFileRete(cartella.file("altro.dri"), d);
    EXPECT_EQ(leggiByte(cartella.file("altro.dri")), byte);
}

TEST(FileRete, LetturaFallitaLasciaIlDocumento) {
    CartellaProva cartella;
    Documento d;
    d.impostaTesto("vecchia\r\nrete\r\n");
    const auto revisione = d.revisione();

    // A missing file and a folder fail in different ways, yet both must give the same kind of
    // message and leave the document and its revision alone.
    for (const auto& percorso : {cartella.file("manca.dri"), cartella.percorso()}) {
        attendiMessaggio(messaggioDi([&] { leggiFileRete(percorso, d); }),
                         "Impossibile leggere il file " + percorso.string() + ": ");
    }
    EXPECT_EQ(d.righe(), (Righe{"vecchia", "rete"}));
    EXPECT_EQ(d.revisione(), revisione);
}

TEST(FileRete, ScritturaImpossibileNominaIlFile) {
    CartellaProva cartella;
    // The parent folder does not exist, so nothing can be created there. The message must name the
    // path that was asked for, not that of a temporary file.
    const auto percorso = cartella.file("manca") / "rete.dri";
    attendiMessaggio(messaggioDi([&] { scriviFileTesto(percorso, {"a"}); }),
                     "Impossibile scrivere il file " + percorso.string() + ": ");
}

TEST(FileRete, SovrascritturaSuUnaCartellaNonLasciaTemporanei) {
    CartellaProva cartella;
    std::filesystem::create_directory(cartella.file("rete.dri"));
    attendiMessaggio(messaggioDi([&] { scriviFileTesto(cartella.file("rete.dri"), {"a"}); }),
                     "Impossibile scrivere il file " + cartella.file("rete.dri").string() + ": ");
    // The folder is still the only entry: it was not replaced, and nothing was left beside it.
    EXPECT_EQ(cartella.contenuto(), (Righe{"rete.dri"}));
}

TEST(FileRete, LaSostituzioneTieneIPermessiDelFile) {
    CartellaProva cartella;
    const auto percorso = cartella.file("rete.dri");
    scriviByte(percorso, "vecchio\r\n");
    // 0640 is neither the 0600 that mkstemp gives nor the 0644 of a new file under the common
    // umask 022, so it can only have been carried over from the old file.
    ASSERT_EQ(::chmod(percorso.c_str(), 0640), 0);

    scriviFileTesto(percorso, {"nuovo"});

    struct stat info {};
    ASSERT_EQ(::stat(percorso.c_str(), &info), 0);
    // st_mode also holds the file type; the mask keeps the permission bits together with set-user,
    // set-group and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(leggiByte(percorso), "nuovo\r\n");
    EXPECT_EQ(cartella.contenuto(), (Righe{"rete.dri"}));
}

TEST(FileRete, SalvareAttraversoUnCollegamentoAggiornaIlFileCollegato) {
    CartellaProva cartella;
    scriviByte(cartella.file("vera.dri"), "vecchio\r\n");
    // The target is relative, so it is resolved from the link's own folder and not from the
    // working directory of the test.
    std::filesystem::create_symlink("vera.dri", cartella.file("collegamento.dri"));

    scriviFileTesto(cartella.file("collegamento.dri"), {"nuovo"});

    // A rename onto the link's own path would turn the link into a regular file and leave the old
    // text in vera.dri; the checks here rule out both.
    EXPECT_TRUE(std::filesystem::is_symlink(cartella.file("collegamento.dri")));
    EXPECT_EQ(leggiByte(cartella.file("vera.dri")), "nuovo\r\n");
    EXPECT_EQ(cartella.contenuto(), (Righe{"collegamento.dri", "vera.dri"}));
}

TEST(FileRete, CollegamentoCircolareSiRiportaComeErroreDiScrittura) {
    CartellaProva cartella;
    // Links may be created to names that do not exist yet, which lets the two point at each other.
    // Following them never ends at a file, so the system reports an error, and it must arrive as
    // an Errore like any other failed save.
    std::filesystem::create_symlink("b.dri", cartella.file("a.dri"));
    std::filesystem::create_symlink("a.dri", cartella.file("b.dri"));

    attendiMessaggio(messaggioDi([&] { scriviFileTesto(cartella.file("a.dri"), {"nuovo"}); }),
                     "Impossibile scrivere il file " + cartella.file("a.dri").string() + ": ");
    EXPECT_EQ(cartella.contenuto(), (Righe{"a.dri", "b.dri"}));
}

// Saves in a child process whose file-size limit is below the new content:
// the write fails part-way, as on a full disk. Exit codes: 0 = the expected
// error, 1 = no error, 2 = another error or message.
int salvaConLimite(const std::filesystem::path& percorso, const Documento& d, rlim_t limite) {
    // The limit is applied in a child process, because a lowered hard limit cannot be raised again
    // by an ordinary user and would hit the later tests.
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        // By default this signal would kill the child at the first write past the limit. Ignored,
        // it lets the write fail with an error code that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limiti{limite, limite};
        ::setrlimit(RLIMIT_FSIZE, &limiti);
        // Stays 1 when the save returns normally, so an unexpected success is told apart from a
        // failure.
        int esito = 1;
        try {
            scriviFileRete(percorso, d);
        } catch (const Errore& e) {
            const std::string atteso = "Impossibile scrivere il file " + percorso.string() + ": ";
            esito = std::string(e.what()).starts_with(atteso) ? 0 : 2;
        } catch (...) {
            // No exception may leave the child, or it would go on running the remaining tests as a
            // second copy of the program. _exit then ends it without the exit handlers and without
            // flushing the output buffers copied from the parent.
            esito = 2;
        }
        ::_exit(esito);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    // A child ended by a signal gives -1, which differs from each of the exit codes.
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

TEST(FileRete, ScritturaInterrottaLasciaIntattoIlVecchioFile) {
    CartellaProva cartella;
    const auto percorso = cartella.file("rete.dri");
    const std::string vecchio(20000, 'v');
    scriviByte(percorso, vecchio);

    Documento nuovo;
    for (int i = 0; i < 100; ++i) {
        nuovo.aggiungiNodo({"1", "2", "3", "0,01", false, std::nullopt, ""});
    }
    // These two sizes make the test meaningful: the new text must exceed the 4096-byte limit for
    // the write to fail. It is plain ASCII, so its size in UTF-8 is also its size in the file.
    ASSERT_GT(nuovo.testo().size(), 4096u);
    ASSERT_LT(nuovo.testo().size(), vecchio.size());

    EXPECT_EQ(salvaConLimite(percorso, nuovo, 4096), 0);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two texts of
    // up to 20,000 characters.
    EXPECT_TRUE(leggiByte(percorso) == vecchio) << "il vecchio file è cambiato";
    EXPECT_EQ(cartella.contenuto(), (Righe{"rete.dri"}));
}

// Files that are no network file: each is refused with a message, at once,
// before memory is spent on it.
struct CasoOstile {
    const char* nome;
    // Prepares the path to read in the folder and returns it.
    std::function<std::filesystem::path(const CartellaProva&)> prepara;
    // The whole text after the path, compared exactly: these reasons are written by the program
    // and do not depend on the locale.
    const char* motivo;
};

class LetturaOstile : public ::testing::TestWithParam<CasoOstile> {};

TEST_P(LetturaOstile, RifiutataConIlMotivo) {
    CartellaProva cartella;
    // The returned path may lie outside the folder, as /dev/zero does, so it has to be used as
    // given.
    const auto percorso = GetParam().prepara(cartella);
    Documento d;
    d.impostaTesto("vecchia\r\n");
    EXPECT_EQ(messaggioDi([&] { leggiFileRete(percorso, d); }),
              "Impossibile leggere il file " + percorso.string() + ": " + GetParam().motivo);
    EXPECT_EQ(d.righe(), (Righe{"vecchia"}));
}

// Nobody opens this pipe for writing. A plain blocking open for reading would wait for a writer
// forever, so the refusal must come without such a wait; a mistake here shows as a hanging test.
std::filesystem::path fifo(const CartellaProva& cartella) {
    const auto percorso = cartella.file("rete.dri");
    ::mkfifo(percorso.c_str(), 0600);
    return percorso;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FileRete, LetturaOstile, ::testing::Values(
    CasoOstile{"PipeSenzaScrittore", fifo, "non è un file regolare"},
    CasoOstile{"DispositivoInfinito", [](const CartellaProva&) { return std::filesystem::path("/dev/zero"); },
               "non è un file regolare"},
    CasoOstile{"Cartella", [](const CartellaProva& c) { return c.percorso(); }, "non è un file regolare"},
    CasoOstile{"OltreLaDimensione", [](const CartellaProva& c) {
                   scriviByte(c.file("grande.dri"), "");
                   // Extending the file sets its size without writing the data, so one byte over
                   // the limit costs almost no time or disk space where the file system supports
                   // holes.
                   std::filesystem::resize_file(c.file("grande.dri"), DimensioneMassimaFile + 1);
                   return c.file("grande.dri");
               }, "supera il limite di 64 MB"},
    CasoOstile{"TroppeRighe", [](const CartellaProva& c) {
                   // Each LF ends an empty line, giving one line more than allowed. At about 8 MB
                   // the file is well below the size limit, so it is the line count that refuses
                   // it.
                   scriviByte(c.file("righe.dri"), std::string(RigheMassime + 1, '\n'));
                   return c.file("righe.dri");
               }, "supera il limite di 8000000 righe"}),
    [](const auto& caso) { return caso.param.nome; });
// clang-format on

TEST(FileRete, AlLimiteDelleRigheSiLeggeAncora) {
    CartellaProva cartella;
    // RigheMassime - 1 breaks end that many empty lines, and "ultima" without a break is the last
    // one allowed.
    scriviByte(cartella.file("righe.dri"), std::string(RigheMassime - 1, '\n') + "ultima");
    const TestoLetto letto = leggiFileTesto(cartella.file("righe.dri"));
    EXPECT_EQ(letto.righe.size(), RigheMassime);
    EXPECT_EQ(letto.righe.back(), "ultima");
}

// The limit counts lines as the reader splits them: a CR LF pair ends one
// line, a lone CR or LF one each.
TEST(FileRete, AlLimiteDelleRigheConFiniMiste) {
    CartellaProva cartella;
    // "\r\n\n\r" ends three lines; with the lone CRs, RigheMassime - 2 in all.
    const std::size_t gruppi = (RigheMassime - 2) / 3;
    // With the 8000000 lines named in the message, gruppi is 7999998 / 3 = 2666666, with no
    // remainder. Each group takes four bytes for three lines, so counting bytes or LFs alone would
    // give a wrong total.
    std::string byte;
    byte.reserve(4 * gruppi + 16);
    for (std::size_t g = 0; g < gruppi; ++g) {
        byte += "\r\n\n\r";
    }
    // Fills up with lone CRs when the division leaves a remainder, so the total is right for
    // another limit too.
    byte.append(RigheMassime - 2 - 3 * gruppi, '\r');
    scriviByte(cartella.file("righe.dri"), byte + "\r\nultima");
    // The CR LF ends one more line and "ultima" is the last, exactly RigheMassime. The group
    // before ends in CR, and that CR must not be joined to the pair that follows.
    EXPECT_EQ(leggiFileTesto(cartella.file("righe.dri")).righe.size(), RigheMassime);
    // One extra CR ends one extra line, which brings the text to RigheMassime + 1 and over the
    // limit.
    scriviByte(cartella.file("righe.dri"), byte + "\r\r\nultima");
    EXPECT_NE(messaggioDi([&] {
                  leggiFileTesto(cartella.file("righe.dri"));
              }).find("supera il limite di 8000000 righe"),
              std::string::npos);
}

// Targets a save must not replace. Each row prepares "rete.dri" (old content
// "vecchio" where it is a file); the save fails naming the file and leaves
// everything in the folder as it was.
struct CasoDestinazione {
    const char* nome;
    // Has to leave an entry called "rete.dri" in the folder, since the test reads its state before
    // saving.
    std::function<void(const CartellaProva&)> prepara;
    const char* motivo; // nullptr: the system's text for "permission denied"
};

// The system's text, in the language of the locale the test runs under.
std::string motivoAtteso(const CasoDestinazione& caso) {
    return caso.motivo != nullptr ? caso.motivo : std::generic_category().message(EACCES);
}

class DestinazioneOstile : public ::testing::TestWithParam<CasoDestinazione> {};

// The superuser's checks run on the permission bits, so these rows hold for
// every user; making a file another user's needs chown, so that row is
// skipped when the tests do not run as root.
bool diAltroUtente(const std::filesystem::path& percorso) {
    // Without root the chown is not even tried and the file keeps its owner; the caller learns
    // this from false. The number only has to differ from root's 0.
    return ::geteuid() == 0 && ::chown(percorso.c_str(), 65534, 65534) == 0;
}

TEST_P(DestinazioneOstile, RifiutataSenzaToccareNulla) {
    CartellaProva cartella;
    GetParam().prepara(cartella);
    const auto percorso = cartella.file("rete.dri");
    struct stat prima {};
    // lstat describes the entry itself and does not follow links. ASSERT is needed because the
    // later comparisons mean nothing without this first state.
    ASSERT_EQ(::lstat(percorso.c_str(), &prima), 0);
    const auto contenutoPrima = cartella.contenuto();

    EXPECT_EQ(messaggioDi([&] { scriviFileTesto(percorso, {"nuovo"}); }),
              "Impossibile scrivere il file " + percorso.string() + ": " +
                  motivoAtteso(GetParam()));

    struct stat dopo {};
    ASSERT_EQ(::lstat(percorso.c_str(), &dopo), 0);
    // A save that replaces a file by renaming another over it brings a new inode. The same number
    // shows that the entry was not swapped, even for one with equal content.
    EXPECT_EQ(dopo.st_ino, prima.st_ino);
    EXPECT_EQ(dopo.st_mode, prima.st_mode);
    EXPECT_EQ(cartella.contenuto(), contenutoPrima);
    // Only regular files are read back: opening the pipe would block, and a folder has no bytes to
    // read.
    if (S_ISREG(dopo.st_mode)) {
        EXPECT_EQ(leggiByte(percorso), "vecchio");
    }
}

// The mode is set after writing, because with 0444 an ordinary user could no longer open the file
// to write the old content. A rename needs permission only on the folder, so a read-only file is
// spared only if the save looks at the file's own mode.
void vecchio(const CartellaProva& c, mode_t permessi) {
    scriviByte(c.file("rete.dri"), "vecchio");
    ::chmod(c.file("rete.dri").c_str(), permessi);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FileRete, DestinazioneOstile, ::testing::Values(
    CasoDestinazione{"Pipe", [](const CartellaProva& c) { fifo(c); }, "non è un file regolare"},
    CasoDestinazione{"Cartella", [](const CartellaProva& c) { std::filesystem::create_directory(c.file("rete.dri")); },
                     "non è un file regolare"},
    CasoDestinazione{"SolaLettura", [](const CartellaProva& c) { vecchio(c, 0444); }, nullptr},
    CasoDestinazione{"CollegamentoFisico", [](const CartellaProva& c) {
                         vecchio(c, 0644);
                         // Both names now share one inode. Renaming a new file over "rete.dri"
                         // would leave "copia.dri" with the old text, and the two would no longer
                         // be the same file.
                         std::filesystem::create_hard_link(c.file("rete.dri"), c.file("copia.dri"));
                     }, "il file ha più nomi (collegamenti fisici) e il salvataggio li separerebbe"},
    CasoDestinazione{"DiAltroUtente", [](const CartellaProva& c) {
                         vecchio(c, 0644);
                         if (!diAltroUtente(c.file("rete.dri"))) {
                             GTEST_SKIP() << "serve l'utente root per cambiare il proprietario";
                         }
                     }, nullptr}),
    [](const auto& caso) { return caso.param.nome; });
// clang-format on

TEST(FileRete, CollegamentoPendenteCreaIlFileACuiPunta) {
    CartellaProva cartella;
    // The target does not exist yet. The save must follow the link and create "nuova.dri" next to
    // it, leaving the link a link.
    std::filesystem::create_symlink("nuova.dri", cartella.file("collegamento.dri"));

    scriviFileTesto(cartella.file("collegamento.dri"), {"nuovo"});

    EXPECT_TRUE(std::filesystem::is_symlink(cartella.file("collegamento.dri")));
    EXPECT_EQ(leggiByte(cartella.file("nuova.dri")), "nuovo\r\n");
    EXPECT_EQ(cartella.contenuto(), (Righe{"collegamento.dri", "nuova.dri"}));
}

TEST(FileRete, NomeAlLimiteDeiByteSiSalva) {
    CartellaProva cartella;
    // 252 bytes; the temporary name keeps 247 of them, and byte 247 is the
    // second half of "à", so the cut falls back before it.
    const std::string nome = std::string(242, 'r') + "città.dri";
    // Checks the arithmetic: 242 letters plus ten bytes for the ending, where "à" counts two. An
    // "à" stored as a letter with a separate accent would change the total.
    ASSERT_EQ(nome.size(), 252u);
    scriviFileTesto(cartella.file(nome), {"a"});
    // The first save creates the file and the second replaces an existing one; both need a
    // temporary name that fits the limit.
    scriviFileTesto(cartella.file(nome), {"b"});
    EXPECT_EQ(leggiByte(cartella.file(nome)), "b\r\n");
    EXPECT_EQ(cartella.contenuto(), (Righe{nome}));
}

TEST(FileRete, LaSostituzioneTieneProprietarioEGruppo) {
    CartellaProva cartella;
    const auto percorso = cartella.file("rete.dri");
    scriviByte(percorso, "vecchio");
    ::chmod(percorso.c_str(), 0666);
    // The file is opened to everyone with 0666 beforehand, so the save is not refused once it
    // belongs to another user. Here the skip stands in the test body and ends the test.
    if (!diAltroUtente(percorso)) {
        GTEST_SKIP() << "serve l'utente root per cambiare il proprietario";
    }
    scriviFileTesto(percorso, {"nuovo"});
    struct stat info {};
    ASSERT_EQ(::stat(percorso.c_str(), &info), 0);
    // A file newly created by root would belong to 0, so 65534 proves that owner and group were
    // carried over to the replacement.
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(leggiByte(percorso), "nuovo\r\n");
}

} // namespace
} // namespace bv
