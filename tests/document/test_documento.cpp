// The document as a list of lines: elementary operations, whole text,
// revisions and the header written for a new network.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/documento.h"

namespace bv {
namespace {

using Righe = std::vector<std::string>;

// Each test builds a Documento from literal lines or text, runs an operation on it and compares
// the lines, the joined text or the revision number with what is expected. Most rows of data are
// tables, so a new case is a new row. The revision is read before the operation and again after
// it, because only the change matters and not its value.
Documento documentoDi(const Righe& righe) {
    Documento d;
    d.sostituisciTutto(righe, false);
    return d;
}

TEST(Documento, LetturaESostituzioneOltreLaFine) {
    Documento d = documentoDi({"a", "b"});
    const auto revisione = d.revisione();

    EXPECT_EQ(d.riga(1), "b");
    EXPECT_EQ(d.riga(2), "");
    // With two lines this asks for index 5: reading past the end gives an empty string at any
    // distance, not an exception.
    EXPECT_EQ(d.riga(d.conta() + 3), "");

    // Index 2 is one past the last line. A write there must not append, and since nothing changes
    // the revision must stay as it was.
    d.sostituisci(2, "x");
    d.sostituisci(100, "x");
    EXPECT_EQ(d.righe(), (Righe{"a", "b"}));
    EXPECT_EQ(d.revisione(), revisione);

    d.sostituisci(0, "z");
    EXPECT_EQ(d.righe(), (Righe{"z", "b"}));
}

// nome becomes part of the test's name, so it must be unique in the table and hold only letters,
// digits and underscores.
struct CasoTesto {
    const char* nome;
    std::string testo;
    Righe righe;
    std::string riscritto; // testo() after impostaTesto
};

class TestoIntero : public ::testing::TestWithParam<CasoTesto> {};

TEST_P(TestoIntero, DivideERiunisce) {
    const CasoTesto& c = GetParam();
    Documento d;
    // CR LF, LF and a lone CR each end a line, and testo() joins with CR LF whatever came in. In
    // "a\r\r\nb\r\n" the first CR ends "a" and the CR LF ends an empty line, which gives three
    // lines.
    d.impostaTesto(c.testo);
    EXPECT_EQ(d.righe(), c.righe);
    EXPECT_EQ(d.testo(), c.riscritto);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Documento, TestoIntero, ::testing::Values(
    CasoTesto{"CrLf",          "a\r\nb\r\n",     {"a", "b"},          "a\r\nb\r\n"},
    CasoTesto{"SoloLf",        "a\nb\n",         {"a", "b"},          "a\r\nb\r\n"},
    CasoTesto{"SoloCr",        "a\rb\r",         {"a", "b"},          "a\r\nb\r\n"},
    CasoTesto{"CrPoiCrLf",     "a\r\r\nb\r\n",   {"a", "", "b"},      "a\r\n\r\nb\r\n"},
    CasoTesto{"RigaVuota",     "a\r\n\r\nb\r\n", {"a", "", "b"},      "a\r\n\r\nb\r\n"},
    CasoTesto{"SenzaACapo",    "a\r\nb",         {"a", "b"},          "a\r\nb"},
    CasoTesto{"Vuoto",         "",               {},                  ""},
    CasoTesto{"SoloACapo",     "\r\n",           {""},                "\r\n"},
    CasoTesto{"BlanchiTenuti", " a \t\r\n",      {" a \t"},           " a \t\r\n"}),
    [](const auto& caso) { return caso.param.nome; });
// clang-format on

TEST(Documento, UltimaRigaSenzaACapoResistaAlleAggiunte) {
    Documento d;
    d.impostaTesto("a\r\nb");
    // The missing final break belongs to the end of the document, not to the line "b": "b" gains a
    // CR LF and "c" becomes the line without one.
    d.aggiungi("c");
    EXPECT_EQ(d.testo(), "a\r\nb\r\nc");

    // Emptying also forgets the missing break, so the next line added is written with its CR LF.
    d.svuota();
    d.aggiungi("x");
    EXPECT_EQ(d.testo(), "x\r\n");
}

TEST(Documento, OgniModificaAumentaLaRevisione) {
    // Each change runs alone on a fresh document, so one that leaves the revision alone cannot
    // hide behind another. The name is there only to identify the failing row.
    const std::vector<std::pair<const char*, std::function<void(Documento&)>>> modifiche = {
        {"aggiungi", [](Documento& d) { d.aggiungi("x"); }},
        {"sostituisci", [](Documento& d) { d.sostituisci(0, "x"); }},
        {"svuota", [](Documento& d) { d.svuota(); }},
        {"impostaTesto", [](Documento& d) { d.impostaTesto("x\r\n"); }},
        {"sostituisciTutto", [](Documento& d) { d.sostituisciTutto({"x"}, false); }},
        {"inserisciCarico", [](Documento& d) { d.inserisciCarico(0, "1"); }},
        {"scriviIntestazione",
         [](Documento& d) { d.scriviIntestazione("r", "p", std::nullopt, "0"); }},
        {"aggiungiNodo",
         [](Documento& d) {
             d.aggiungiNodo({"1", "1", "1", "0", false, {}, ""});
         }},
        {"aggiungiArco",
         [](Documento& d) {
             d.aggiungiArco({"1", "1", "2", "1", "1", "1", 0});
         }},
        {"aggiungiPompa", [](Documento& d) { d.aggiungiPompa("1", {}, {}); }},
    };
    for (const auto& [nome, modifica] : modifiche) {
        // Index 0 must exist, because sostituisci past the end changes nothing. Fourteen node
        // markers also give inserisciCarico a marker at 0 with thirteen lines after it.
        Documento d = documentoDi(Righe(14, "---NODO---"));
        const auto prima = d.revisione();
        modifica(d);
        // Only growth is required: a change that adds several lines may raise the number by more
        // than one.
        EXPECT_GT(d.revisione(), prima) << nome;
    }
}

TEST(Intestazione, NuovaReteSenzaSfondoNePompe) {
    Documento d = documentoDi({"vecchia", "rete"});
    // The old lines "vecchia" and "rete" must vanish, since the header replaces the whole
    // document. With nullopt the background block ends at "no", with no image lines.
    d.scriviIntestazione("Acquedotto", "Rossi", std::nullopt, "0");
    d.aggiungi("***DATI RETE***");

    const Righe attese = {"---Brennvale---", "-Modellizzator-", "-Reti  Idriche-",
                          "---------------", "------RETE-----", "Acquedotto",
                          "--PROGETTISTA--", "Rossi",           "---------------",
                          "***DATIALTRI***", "sfondo",          "no",
                          "***DATIPOMPE***", "numero",          "0",
                          "***DATI RETE***"};
    EXPECT_EQ(d.righe(), attese);
    // The first line has 15 characters, so 17 bytes take in its CR LF as well.
    EXPECT_EQ(d.testo().substr(0, 17), "---Brennvale---\r\n");
}

TEST(Intestazione, BloccoDelloSfondo) {
    Documento d;
    d.scriviIntestazione("", "", "sfondo.bmp", "2");

    ASSERT_EQ(d.conta(), 17u);
    EXPECT_EQ(d.riga(5), "");
    EXPECT_EQ(d.riga(7), "");
    EXPECT_EQ(Righe(d.righe().begin() + 9, d.righe().end()),
              (Righe{"***DATIALTRI***", "sfondo", "si", "immagine", "sfondo.bmp", "***DATIPOMPE***",
                     "numero", "2"}));
}

TEST(Intestazione, ArgomentiPresiDalDocumentoStesso) {
    Documento d;
    d.scriviIntestazione("Rete lunga quanto basta per stare fuori", "Bianchi", std::nullopt, "0");
    // nome may refer to the very line that the next call replaces. Its 39 characters exceed the
    // usual in-object buffer of std::string, so text read after being released would lie on the
    // heap, where memory checkers notice it.
    const std::string& nome = d.riga(5);
    d.scriviIntestazione(nome, d.riga(7), std::nullopt, d.riga(14));
    EXPECT_EQ(d.riga(5), "Rete lunga quanto basta per stare fuori");
    EXPECT_EQ(d.riga(7), "Bianchi");
}

TEST(Sfondo, CambiaIlNomeNelPrimoBloccoConSfondoSenzaNuovaRevisione) {
    Documento d = documentoDi({"***DATIALTRI***", "sfondo", "no", "***DATIALTRI***", "sfondo", "si",
                               "immagine", "vecchio.bmp"});
    const auto revisione = d.revisione();

    // The first block says "no" and is passed over. The second starts at 3, so its name is at
    // index 7. The revision stays the same although a line changes.
    EXPECT_TRUE(d.impostaNomeSfondo("nuovo.bmp"));
    EXPECT_EQ(d.riga(7), "nuovo.bmp");
    EXPECT_EQ(d.riga(4), "sfondo");
    EXPECT_EQ(d.revisione(), revisione);
}

TEST(Sfondo, SenzaBloccoConSfondoNienteCambia) {
    const Righe senza = {"***DATIALTRI***", "sfondo", "no", "x", "y"};
    Documento d = documentoDi(senza);
    // "x" and "y" sit where the image lines would be; with "no" they are not a name and must stay.
    EXPECT_FALSE(d.impostaNomeSfondo("nuovo.bmp"));
    EXPECT_EQ(d.righe(), senza);

    // Blocks cut short: the end of the document, or the next block's marker
    // where the name should be, which stays.
    const Righe tronchi[] = {
        {"***DATIALTRI***", "sfondo", "si"},
        {"***DATIALTRI***", "sfondo", "si", "immagine", "***DATIPOMPE***", "numero", "0"},
        {"***DATIALTRI***", "sfondo", "si", "***DATIPOMPE***", "numero", "0"},
    };
    for (const Righe& tronco : tronchi) {
        Documento d = documentoDi(tronco);
        // The three cut blocks have 3, 7 and 6 lines, so the size tells which one failed.
        EXPECT_FALSE(d.impostaNomeSfondo("nuovo.bmp")) << tronco.size();
        EXPECT_EQ(d.righe(), tronco);
    }
}

} // namespace
} // namespace bv
