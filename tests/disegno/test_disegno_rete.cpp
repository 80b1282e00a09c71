// Painting the network from the document, and the point along a pipe.
#include "disegno/disegno_rete.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "common/errori.h"
#include "test_disegno_rete_aiuti.h"

namespace bv {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

using test::aggiungiArco;
using test::aggiungiNodo;
using test::colore;
using test::riquadroDelColore;

const QColor Blu(0, 0, 255);
const QColor AzzurroSerbatoio(79, 167, 255);
const QColor VerdePompa(0, 128, 0);
const QColor VerdeChiaroPompa(193, 255, 132);

// ---- puntoSuSegmento ----

struct CasoSegmento {
    const char* nome;
    // The distance d runs from the first end towards the second. For (100, 100) to (130, 140), 50
    // long, d = 26 gives offsets 15.6 and 20.8, cut to 15 and 20 before they are added: (115,
    // 120). With d = -26 the cut is again towards zero, hence (85, 80) and not (84, 79).
    int x0, y0, x1, y1, d;
    PuntoEtichetta atteso;
};

class PuntoSuSegmento : public ::testing::TestWithParam<CasoSegmento> {};

TEST_P(PuntoSuSegmento, GivesThePointAlongThePipe) {
    const CasoSegmento& caso = GetParam();
    // An unlikely starting value shows whether the point was written at all: a pipe of no length
    // has no direction and must leave (-7, -8) in place.
    PuntoEtichetta etichetta{-7, -8};
    puntoSuSegmento(etichetta, caso.x0, caso.y0, caso.x1, caso.y1, caso.d);
    // In the case with the farthest ends the coordinates differ by 4 000 000 000, more than a
    // 32-bit int holds, so the difference cannot be taken in int. The offset is 20 / √2 = 14.1,
    // cut to 14.
    EXPECT_EQ(etichetta, caso.atteso);
}

// (19, 24): the stored angle lies just below arctan(0,75), so 20 sin a in
// extended precision stays under 12; products rounded to double give 18.
// The quotient under the arctangent is taken in extended precision as well.
INSTANTIATE_TEST_SUITE_P(
    Casi, PuntoSuSegmento,
    ::testing::Values(CasoSegmento{"Orizzontale", 100, 100, 200, 100, 30, {130, 100}},
                      CasoSegmento{"Obliquo", 100, 100, 130, 140, 26, {115, 120}},
                      CasoSegmento{"PrecisioneEstesa", 30, 40, 0, 0, 20, {19, 24}},
                      CasoSegmento{"PrecisioneEstesaInAvanti", 0, 0, 30, 40, 20, {11, 16}},
                      CasoSegmento{"DistanzaNegativa", 100, 100, 130, 140, -26, {85, 80}},
                      // 5/12 divided in double rounds up and the angle with it, giving (105, 111).
                      CasoSegmento{
                          "QuozienteInPrecisioneEstesa", 100, 100, 105, 112, 13, {104, 112}},
                      CasoSegmento{"SuEGiu", 100, 100, 130, 60, 26, {115, 80}},
                      CasoSegmento{"GiuEIndietro", 100, 100, 70, 140, 26, {85, 120}},
                      CasoSegmento{"VersoIlBasso", 100, 100, 100, 300, 20, {100, 120}},
                      CasoSegmento{"VersoLAlto", 100, 300, 100, 100, 20, {100, 280}},
                      CasoSegmento{"VersoSinistra", 100, 100, 50, 100, 10, {90, 100}},
                      CasoSegmento{"LunghezzaNulla", 100, 100, 100, 100, 20, {-7, -8}},
                      CasoSegmento{"EstremiLontanissimi",
                                   -2000000000,
                                   -2000000000,
                                   2000000000,
                                   2000000000,
                                   20,
                                   {-1999999986, -1999999986}}),
    [](const auto& riga) { return std::string(riga.param.nome); });

TEST(PuntoSuSegmentoFuoriScala, APointBeyondTheIntRangeIsAnInvalidOperation) {
    PuntoEtichetta etichetta{1, 2};
    // The point would lie at INT_MAX + 15. The error has to come before either coordinate is
    // stored, as the unchanged (1, 2) confirms.
    EXPECT_THAT([&] { puntoSuSegmento(etichetta, INT_MAX - 5, 0, INT_MAX, 0, 20); },
                ThrowsMessage<ErroreAritmetico>(StrEq("Invalid floating point operation")));
    EXPECT_EQ(etichetta, (PuntoEtichetta{1, 2}));
}

// ---- node styles ----

struct CasoStile {
    const char* serbatoio;
    const char* pompa;
    StileNodo atteso;
};

class StileDelRecord : public ::testing::TestWithParam<CasoStile> {};

// The pump text decides first: with anything but "no", even an empty text, the node is a pump
// although the reservoir text says "si". The reservoir text is matched by case, so "Si" is neither
// yes nor no and gives no style.
TEST_P(StileDelRecord, FollowsLinesNineAndEleven) {
    EXPECT_EQ(stileNodo(GetParam().serbatoio, GetParam().pompa), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, StileDelRecord,
                         ::testing::Values(CasoStile{"no", "no", StileNodo::Ordinario},
                                           CasoStile{"si", "no", StileNodo::Serbatoio},
                                           CasoStile{"no", "2", StileNodo::Pompa},
                                           CasoStile{"si", "1", StileNodo::Pompa},
                                           CasoStile{"no", "", StileNodo::Pompa},
                                           CasoStile{"Si", "no", StileNodo::Nessuno}));

// ---- the network ----

class DisegnoRete : public ::testing::Test {
  protected:
    void disegna() { disegnaRete(tela, documento, etichetta); }
    const QImage& img() const { return tela.immagine(); }

    Tela tela;
    Documento documento = test::reteVuota();
    // Not the default value, so that a test can tell a label point set afresh from one left alone.
    PuntoEtichetta etichetta{5, 5};
};

TEST_F(DisegnoRete, EachNodeKindHasItsRingAndDisc) {
    aggiungiNodo(documento, 1, 100, 100, true);
    aggiungiNodo(documento, 2, 200, 100, false, "1");
    aggiungiNodo(documento, 3, 300, 100);
    disegna();

    struct Atteso {
        int x;
        QColor anello;
        QColor disco;
        int spessore;
    };
    for (const Atteso& nodo :
         {Atteso{100, Blu, AzzurroSerbatoio, 2}, Atteso{200, VerdePompa, VerdeChiaroPompa, 2},
          Atteso{300, Qt::black, Qt::white, 1}}) {
        SCOPED_TRACE(nodo.x);
        // a 2-pixel ring may spill one pixel beyond the box x - 10 ... x + 10
        const QRect anello = riquadroDelColore(img(), nodo.anello, QRect(nodo.x - 15, 85, 31, 31));
        EXPECT_TRUE(anello.contains(QRect(nodo.x - 10, 90, 21, 21)))
            << anello.x() << "," << anello.y();
        // At most 22 pixels for a ring of 2 and 21 for a ring of 1; together with the check above,
        // the thin ring must be exactly 21 wide.
        EXPECT_LE(anello.width(), 20 + nodo.spessore);
        // the ring's thickness on the horizontal through the centre
        int spessore = 0;
        // Walks inwards from the left edge and ends at the disc, whose colour differs from the
        // ring's.
        for (int x = anello.left(); colore(img(), x, 100) == nodo.anello; ++x) {
            ++spessore;
        }
        EXPECT_EQ(spessore, nodo.spessore);
        // This point is about 7.8 pixels from the centre: inside the ring, and to the lower right,
        // away from the number.
        EXPECT_EQ(colore(img(), nodo.x + 6, 100 + 5), nodo.disco);
        EXPECT_EQ(colore(img(), nodo.x - 12, 100), QColor(Qt::white)) << "outside the circle";
    }
}

TEST_F(DisegnoRete, NodeNumberIsWrittenInTheCanvasFontAtItsCorner) {
    aggiungiNodo(documento, 7, 100, 100);
    tela.impostaAltezzaCarattere(11);
    // Red occurs in neither the ring nor the disc of an ordinary node, so every red pixel found
    // belongs to the number.
    tela.impostaColoreCarattere(Qt::red);
    disegna();
    const QRect numero = riquadroDelColore(img(), Qt::red, QRect(80, 80, 40, 40));
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_GE(numero.left(), 100 - 6);
    EXPECT_LE(numero.left(), 100 - 4);
    EXPECT_GE(numero.top(), 100 - 7);
    EXPECT_EQ(colore(img(), 100 + 6, 100 + 5), QColor(Qt::white)) << "a clear brush for the text";
    EXPECT_FALSE(tela.pennelloPieno());
}

TEST_F(DisegnoRete, PipesAreBlueLinesUnderTheCircles) {
    aggiungiNodo(documento, 1, 100, 300);
    aggiungiNodo(documento, 2, 300, 300);
    aggiungiArco(documento, 1, "1", "2");
    disegna();
    EXPECT_EQ(colore(img(), 200, 300), Blu);
    // The circle reaches 10 pixels from the centre, so x = 111 is the first pixel where the pipe
    // shows.
    EXPECT_EQ(colore(img(), 111, 300), Blu);
    EXPECT_EQ(colore(img(), 108, 303), QColor(Qt::white)) << "the disc covers the pipe's end";
    EXPECT_EQ(etichetta, PuntoEtichetta{}) << "the label point starts afresh";
}

// The ends are looked up in the whole document, so a pipe does not depend on its nodes having been
// read before it.
TEST_F(DisegnoRete, PipeBeforeItsNodesInTheDocumentIsDrawn) {
    aggiungiArco(documento, 1, "1", "2");
    aggiungiNodo(documento, 1, 100, 300);
    aggiungiNodo(documento, 2, 300, 300);
    disegna();
    EXPECT_EQ(colore(img(), 200, 300), Blu);
}

// Start and end each keep their own last point. Pipe 2 finds its start at (100, 300) but not its
// end, and takes pipe 1's end (300, 400); the order in which the two pipes are added therefore
// matters.
TEST_F(DisegnoRete, PipeWithAMissingNodeGoesToTheLastPointFound) {
    aggiungiNodo(documento, 1, 100, 300);
    aggiungiNodo(documento, 2, 300, 400);
    aggiungiArco(documento, 1, "9", "2"); // from (0, 0), nothing found before
    aggiungiArco(documento, 2, "1", "8"); // to node 2, the end before
    disegna();
    EXPECT_EQ(colore(img(), 30, 40), Blu) << "on (0, 0)-(300, 400)";
    EXPECT_EQ(colore(img(), 200, 350), Blu) << "on (100, 300)-(300, 400)";
}

TEST_F(DisegnoRete, APipeEndIsTheLastRecordWithItsNumber) {
    aggiungiNodo(documento, 1, 100, 300);
    aggiungiNodo(documento, 2, 300, 100);
    aggiungiArco(documento, 1, "1", "2");
    aggiungiNodo(documento, 1, 100, 100); // the same number again, further on
    disegna();
    EXPECT_EQ(colore(img(), 200, 100), Blu) << "on (100, 100)-(300, 100)";
    // The middle of (100, 300)-(300, 100), where the line would pass if the first record with
    // number 1 were used.
    EXPECT_EQ(colore(img(), 200, 200), QColor(Qt::white)) << "not from the first record";
}

TEST_F(DisegnoRete, ABadCoordinateOfAPipeEndStopsAtThatPipe) {
    aggiungiNodo(documento, 1, 100, 300);
    aggiungiNodo(documento, 2, 300, 300);
    aggiungiNodo(documento, 3, 200, 200);
    // The x is found by counting back from the end of the document, so this must follow directly
    // on adding node 3. The text has two letters O in place of zeros.
    documento.sostituisci(documento.conta() - 9, "2OO"); // node 3's x
    // The last record with a number gives the pipe's end, yet the earlier ones are converted too,
    // so the bad x is still met.
    aggiungiNodo(documento, 3, 200, 100);                // a later good record does not mend it
    aggiungiArco(documento, 1, "1", "2");
    aggiungiArco(documento, 2, "2", "3");
    aggiungiArco(documento, 3, "1", "2");
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared as well.
    try {
        disegna();
        ADD_FAILURE() << "no conversion error";
    } catch (const ErroreConversione& e) {
        EXPECT_STREQ(e.what(), "''2OO'' is not a valid integer value");
    }
    EXPECT_EQ(colore(img(), 150, 300), Blu) << "the pipe before was drawn";
    // The middle of the line from node 2 to (200, 100), which pipe 2 would have drawn with the
    // later record.
    EXPECT_EQ(colore(img(), 250, 200), QColor(Qt::white)) << "no line to node 3's later record";
    // The top of node 1's ring. It is still white because the pipes are drawn in a pass of their
    // own, before any node.
    EXPECT_EQ(colore(img(), 100, 290), QColor(Qt::white)) << "no node drawn yet";
}

TEST_F(DisegnoRete, FiveLinesOrFewerDrawNothing) {
    Documento corto;
    for (const char* riga : {"---NODO---", "1", "X", "100", "Y"}) {
        corto.aggiungi(riga);
    }
    disegnaRete(tela, corto, etichetta);
    EXPECT_TRUE(test::tuttoBianco(img()));
    // The label point keeps its value as well: a document this short is turned away before the
    // point is cleared.
    EXPECT_EQ(etichetta, (PuntoEtichetta{5, 5}));
}

// No pipe ends at node 3 here, so the pass over the pipes completes and the bad x is met only when
// the nodes are painted, in document order.
TEST_F(DisegnoRete, BadCoordinateStopsWithAConversionErrorKeepingWhatWasPainted) {
    aggiungiNodo(documento, 1, 100, 300);
    aggiungiNodo(documento, 2, 300, 300);
    aggiungiArco(documento, 1, "1", "2");
    aggiungiNodo(documento, 3, 200, 200);
    documento.sostituisci(documento.conta() - 9, "2OO"); // node 3's x
    EXPECT_THROW(disegna(), ErroreConversione);
    EXPECT_EQ(colore(img(), 150, 300), Blu);
    EXPECT_EQ(colore(img(), 300, 290), QColor(Qt::black)) << "node 2 painted before node 3";
}

TEST_F(DisegnoRete, NodesAtTheEdgeOfTheIntRangeDrawCleanly) {
    aggiungiNodo(documento, 1, 2000000000, 100);
    aggiungiNodo(documento, 2, -2000000000, 100);
    aggiungiArco(documento, 1, "1", "2");
    disegna();
    // Both circles lie far off the canvas, so the only blue is the pipe, cut to the canvas: one
    // row of 620 pixels.
    EXPECT_EQ(riquadroDelColore(img(), Blu, img().rect()), QRect(0, 100, 620, 1));

    // The circle's box extends beyond the centre, and from INT_MAX its right side no longer fits
    // in an int; at 2 000 000 000 there was still room.
    aggiungiNodo(documento, 3, INT_MAX, 0);
    EXPECT_THROW(disegna(), ErroreAritmetico);
}

TEST_F(DisegnoRete, SinglePipeAndNodeUseTheSameStyles) {
    disegnaTubazione(tela, {100, 100}, {200, 100});
    disegnaNodo(tela, {100, 100}, StileNodo::Serbatoio, "1");
    EXPECT_EQ(colore(img(), 150, 100), Blu);
    EXPECT_EQ(colore(img(), 100 + 6, 100 + 5), AzzurroSerbatoio);
    // The node comes second, so the pen left on the canvas is the 2-pixel one of the reservoir's
    // ring.
    EXPECT_EQ(tela.spessorePenna(), 2);
}

} // namespace
} // namespace bv
