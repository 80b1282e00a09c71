// Record readers and writers: they must find each value on the line the
// record writers put it, and rewrite one line in place without touching the
// record's neighbours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errori.h"
#include "document/documento.h"
#include "document/tracciato.h"

namespace bv {
namespace {

using Righe = std::vector<std::string>;
using testing::StrEq;
using testing::ThrowsMessage;

// A pump block, a pump, a reservoir, a pump node and an arc, written by the
// document's own record writers.
Documento reteDiProva() {
    Documento d;
    d.scriviIntestazione("Prova", "Ing", std::nullopt, "1");
    // Heads and flows are paired by position: the curve goes from 50 at flow 0 to 25 at flow 0,05.
    // The reader test checks both ends.
    d.aggiungiPompa("1", {"50", "48", "45", "40", "33", "25"},
                    {"0", "0,01", "0,02", "0,03", "0,04", "0,05"});
    d.aggiungiNodo({"1", "120", "-80", "0,00", true, std::nullopt, "55,5"});
    d.aggiungiNodo({"2", "200", "90", "0,004", false, std::string("1"), ""});
    d.aggiungiArco({"1", "1", "2", "350", "90", "150", 1});
    return d;
}

// The cast does no check, so the marker must be in the document: a negative result would turn into
// a huge index.
std::size_t indice(const Documento& d, std::string_view marca) {
    return static_cast<std::size_t>(d.cercaMarcatore(marca));
}

TEST(Tracciato, LettoriTrovanoQuelCheScriveIlDocumento) {
    const Documento d = reteDiProva();

    const RecordNodo serbatoio(d, static_cast<std::size_t>(d.cercaNodo("1")));
    EXPECT_EQ(serbatoio.numero(), "1");
    EXPECT_EQ(serbatoio.posizione(), (Punto{120, -80}));
    EXPECT_TRUE(serbatoio.serbatoio());
    EXPECT_EQ(serbatoio.pompa(), std::nullopt);
    EXPECT_EQ(serbatoio.carico(), "55,5");

    const RecordNodo conPompa(d, static_cast<std::size_t>(d.cercaNodo("2")));
    EXPECT_EQ(conPompa.portata(), "0,004");
    EXPECT_FALSE(conPompa.serbatoio());
    EXPECT_EQ(conPompa.pompa(), std::optional<std::string>("1"));

    const RecordArco arco(d, indice(d, marcatore::Arco));
    EXPECT_EQ(arco.nodoIniziale(), "1");
    EXPECT_EQ(arco.nodoFinale(), "2");
    EXPECT_EQ(arco.lunghezza(), "350");
    EXPECT_EQ(arco.scabrezza(), "90");
    EXPECT_EQ(arco.diametro(), "150");
    // reteDiProva passes no exponent text, so 1,82 is what aggiungiArco puts on that line by
    // itself.
    EXPECT_EQ(arco.esponente(), "1,82");

    const RecordPompa pompa(d, indice(d, marcatore::Pompa));
    EXPECT_EQ(pompa.carico(0), "50");
    EXPECT_EQ(pompa.carico(5), "25");
    EXPECT_EQ(pompa.portata(0), "0");
    EXPECT_EQ(pompa.portata(5), "0,05");

    EXPECT_EQ(numeroPompe(d.righe()), 1u);
}

TEST(Tracciato, SfondoDelBloccoAltriDati) {
    Documento d;
    d.scriviIntestazione("Rete", "", std::string_view("mappa.bmp"), "0");
    const RecordAltri altri(d, indice(d, marcatore::DatiAltri));
    EXPECT_TRUE(altri.conSfondo());
    EXPECT_EQ(altri.nomeSfondo(), "mappa.bmp");

    // Writing the header again on the same document must also take the image away. The block is
    // looked up afresh, as the rewrite may have moved it.
    d.scriviIntestazione("Rete", "", std::nullopt, "0");
    EXPECT_FALSE(RecordAltri(d, indice(d, marcatore::DatiAltri)).conSfondo());
}

TEST(Tracciato, RecordTroncoLeggeTestoVuoto) {
    // Values sit on odd offsets from the marker, each after its label. The start node at offset 3
    // is the last line here; the end node would be at 5 and the exponent at 13, past the end, and
    // both read as empty text instead of failing.
    const Righe righe{"---ARCO---", "1", "nodo iniziale", "4"};
    const RecordArco arco(righe, 0);
    EXPECT_EQ(arco.nodoIniziale(), "4");
    EXPECT_EQ(arco.nodoFinale(), "");
    EXPECT_EQ(arco.esponente(), "");
    // Coordinates are converted to integers, so here a missing line does throw. The message puts
    // the text between two pairs of apostrophes, which for empty text leaves four in a row.
    EXPECT_THAT([&] { (void)RecordNodo(righe, 0).posizione(); },
                ThrowsMessage<ErroreConversione>(StrEq("'''' is not a valid integer value")));
}

TEST(Tracciato, IlCaricoPiuRecenteDopoUnaSecondaCoppia) {
    Documento d = reteDiProva();
    // The index is taken before the insertion and still marks the start of the record after it.
    // The record already holds 55,5, and the reader must prefer 62.
    const auto i = static_cast<std::size_t>(d.cercaNodo("1"));
    d.inserisciCarico(i, "62");
    EXPECT_EQ(RecordNodo(d, i).carico(), "62");
}

// Lines of a document and the pump count expected from them. No block, a zero and a negative count
// all give 0; with two blocks the first one decides, so 2 wins over the later 1.
struct CasoNumeroPompe {
    Righe righe;
    std::size_t atteso;
};

class NumeroPompe : public testing::TestWithParam<CasoNumeroPompe> {};

TEST_P(NumeroPompe, DalPrimoBlocco) {
    EXPECT_EQ(numeroPompe(GetParam().righe), GetParam().atteso);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, NumeroPompe, testing::Values(
    CasoNumeroPompe{{},                                                           0},
    CasoNumeroPompe{{"***DATIPOMPE***", "numero", "0"},                           0},
    CasoNumeroPompe{{"***DATIPOMPE***", "numero", "-2"},                          0},
    CasoNumeroPompe{{"x", "***DATIPOMPE***", "numero", "3", "a"},                 3},
    CasoNumeroPompe{{"***DATIPOMPE***", "numero", "2", "***DATIPOMPE***", "n", "1"}, 2}));
// clang-format on

TEST(NumeroPompe, ConteggiImpossibiliSonoRifiutati) {
    // A count of 4 cannot fit in three lines, so it is refused rather than returned; the table's 3
    // in five lines passes.
    const Righe oltre{"***DATIPOMPE***", "numero", "4"};
    EXPECT_THAT([&] { numeroPompe(oltre); },
                ThrowsMessage<ErroreConversione>(StrEq("''4'' is not a valid integer value")));
    const Righe nonIntero{"***DATIPOMPE***", "numero", "1,5"};
    EXPECT_THAT([&] { numeroPompe(nonIntero); },
                ThrowsMessage<ErroreConversione>(StrEq("''1,5'' is not a valid integer value")));
}

// Each writer changes its own line of the record and nothing else.
TEST(Tracciato, ScrittoriCambianoSoloLaLoroRiga) {
    const Documento originale = reteDiProva();
    Documento d = originale;
    // Both indices stay good through all the writes below, because a writer replaces a line and
    // never adds or removes one.
    const auto nodo = static_cast<std::size_t>(d.cercaNodo("2"));
    const auto arco = indice(d, marcatore::Arco);

    scriviPortataNodo(d, nodo, "0,01");
    scriviSerbatoioNodo(d, nodo, true);
    scriviPompaNodo(d, nodo, std::nullopt);
    scriviNodiArco(d, arco, "2", "1");
    scriviLunghezzaArco(d, arco, "400");
    scriviScabrezzaArco(d, arco, "80");
    scriviDiametroArco(d, arco, "200");
    scriviEsponenteArco(d, arco, "2,00");

    // The expected text is the untouched copy with nine lines patched, so a write on a wrong line
    // shows up as a difference. The flag is stored as "si", and a missing pump as "no".
    Righe attese = originale.righe();
    attese[nodo + 7] = "0,01";
    attese[nodo + 9] = "si";
    attese[nodo + 11] = "no";
    attese[arco + 3] = "2";
    attese[arco + 5] = "1";
    attese[arco + 7] = "400";
    attese[arco + 9] = "80";
    attese[arco + 11] = "200";
    attese[arco + 13] = "2,00";
    EXPECT_EQ(d.righe(), attese);
    EXPECT_GT(d.revisione(), originale.revisione());

    // Node 1 is changed only after the full comparison, which would otherwise see these two lines
    // as well.
    const auto serbatoio = static_cast<std::size_t>(d.cercaNodo("1"));
    scriviCaricoNodo(d, serbatoio, "70");
    scriviPompaNodo(d, serbatoio, std::string("1"));
    EXPECT_EQ(d.riga(serbatoio + 13), "70");
    EXPECT_EQ(d.riga(serbatoio + 11), "1");
}

TEST(Tracciato, ScrittoreOltreLaFineNonAggiunge) {
    Documento d;
    d.sostituisciTutto({"---ARCO---", "1", "nodo iniziale", "4"}, false);
    // The diameter belongs at offset 11 of a four-line document: the write must be dropped, not
    // pad the document up to that line.
    scriviDiametroArco(d, 0, "100");
    EXPECT_EQ(d.conta(), 4u);
}

} // namespace
} // namespace bv
