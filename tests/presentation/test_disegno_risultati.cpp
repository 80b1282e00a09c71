// Directions, verification marks and result labels on the network picture.
#include "presentation/disegno_risultati.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "common/errori.h"
#include "test_disegno_rete_aiuti.h"

namespace bv {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

using test::colore;
using test::riquadroDelColore;

// Pixels are compared with these tints exactly. Blue is a pipe within its limits and navy its dot
// and the labels; red is a failing pipe, ring or head label, and maroon the dot on a failing pipe.
const QColor Blu(0, 0, 255);
const QColor Rosso(255, 0, 0);
const QColor BluNotte(0, 0, 128);
const QColor Marrone(128, 0, 0);

struct Nodo {
    int x;
    int y;
    double carico;
    bool serbatoio = false;
};
struct Tubo {
    // Node numbers count from 1 in the order the nodes are listed, so {1, 2} joins the first node
    // to the second.
    int da;
    int a;
    // The default velocity lies between the fixture's limits of 0,5 and 2, so a pipe given only
    // its ends passes the check.
    double v = 1.0;
    double Q = 0.01;
};

// A network and a solver state that matches it, as a completed run leaves it.
class DisegnoRisultati : public ::testing::Test {
  protected:
    // Fills the document and the solver state side by side: item number n goes into matrix row n -
    // 1. Heads are appended and numbering restarts at 1, so a second call in one test needs a
    // fresh documento and stato first.
    void rete(std::initializer_list<Nodo> nodi, std::initializer_list<Tubo> tubi) {
        int numero = 0;
        stato.DatiNodi = Matrice(nodi.size(), nodo::colonne);
        for (const Nodo& n : nodi) {
            test::aggiungiNodo(documento, ++numero, n.x, n.y, n.serbatoio);
            stato.DatiNodi(static_cast<std::size_t>(numero - 1), nodo::Serb) = n.serbatoio;
            stato.CarichiH.push_back(n.carico);
        }
        numero = 0;
        stato.DatiTubazioni = Matrice(tubi.size(), tubo::colonne);
        stato.RisultatiTubazioni = Matrice(tubi.size(), risultato::colonne);
        for (const Tubo& t : tubi) {
            test::aggiungiArco(documento, ++numero, std::to_string(t.da), std::to_string(t.a));
            const auto riga = static_cast<std::size_t>(numero - 1);
            stato.DatiTubazioni(riga, tubo::NodoIn) = t.da;
            stato.DatiTubazioni(riga, tubo::NodoFn) = t.a;
            stato.RisultatiTubazioni(riga, risultato::v) = t.v;
            stato.RisultatiTubazioni(riga, risultato::Q) = t.Q;
        }
        numeroNodi = static_cast<int>(nodi.size());
        numeroArchi = static_cast<int>(tubi.size());
        stato.valido = true;
        // Taken after the last node and pipe are added, because the state counts as current only
        // while its revision equals the document's.
        stato.revisione = documento.revisione();
    }
    // Assembled again on each call, so a test can alter stato, limiti or the counts between two
    // drawings and the next one sees the change.
    DatiRisultati dati() const { return {documento, stato, limiti, numeroArchi, numeroNodi}; }
    bool versi() { return DisegnaVersi(tela, dati(), etichetta); }
    bool carichi() { return DisegnaCarichi(tela, dati(), etichetta, sfondo); }
    const QImage& img() const { return tela.immagine(); }
    // Gives the rectangle enclosing the pixels of exactly this tint, empty when there are none.
    // The default region is the whole canvas.
    QRect dove(const QColor& tinta, QRect regione = QRect(0, 0, 620, 540)) const {
        return riquadroDelColore(img(), tinta, regione);
    }

    // The pixels a label of that text leaves when written alone on a white
    // canvas with the labels' font, compared over the region.
    bool etichettaA(QPoint angolo, const QString& testo, const QColor& tinta,
                    const QRect& regione) const {
        // Font height, colour and transparent brush must match what the drawing uses for its
        // labels, or the glyph pixels differ.
        Tela sola;
        sola.impostaAltezzaCarattere(11);
        sola.impostaColoreCarattere(tinta);
        sola.impostaPennelloTrasparente();
        sola.testo(angolo, testo);
        for (int y = regione.top(); y <= regione.bottom(); ++y) {
            for (int x = regione.left(); x <= regione.right(); ++x) {
                // Only the question "is this pixel the label's tint" is compared, so a blue pipe
                // crossing a navy label does no harm. Other marks in the same tint must stay
                // outside the region.
                if ((colore(sola.immagine(), x, y) == tinta) != (colore(img(), x, y) == tinta)) {
                    return false;
                }
            }
        }
        return true;
    }

    Documento documento = test::reteVuota();
    StatoCalcolo stato;
    // Limits are text with a decimal comma, in the order minimum and maximum velocity, then
    // minimum and maximum head.
    LimitiVerifica limiti{"0,5", "2", "10", "60"};
    // Kept apart from the document so that a test can make the counts disagree with the solver
    // state.
    int numeroArchi = 0;
    int numeroNodi = 0;
    Tela tela;
    PuntoEtichetta etichetta;
    SfondoRete sfondo;
};

// ---- whether there is anything to draw ----

TEST_F(DisegnoRisultati, OnlyACompletedRunOfTheCurrentDocumentIsDrawn) {
    rete({{100, 100, 50}, {100, 300, 40}}, {{1, 2}});
    EXPECT_TRUE(risultatiDisegnabili(dati()));

    // Spoils one condition of a drawable state, checks that both drawings refuse, then restores
    // what was saved so the next case starts from a good state.
    const auto prova = [&](const char* caso, auto&& guasta) {
        SCOPED_TRACE(caso);
        StatoCalcolo buono = stato;
        const int archi = numeroArchi;
        const int nodi = numeroNodi;
        guasta();
        // A green canvas shows whether a refused drawing still cleared or painted something, which
        // white would hide.
        tela.impostaPennelloPieno(Qt::green);
        tela.riempiRettangolo(0, 0, 620, 540);
        EXPECT_FALSE(risultatiDisegnabili(dati()));
        EXPECT_FALSE(carichi());
        EXPECT_FALSE(versi());
        EXPECT_EQ(dove(Qt::green), img().rect()) << "drawing unchanged";
        stato = buono;
        numeroArchi = archi;
        numeroNodi = nodi;
    };
    prova("nessun calcolo", [&] { stato = StatoCalcolo{}; });
    prova("calcolo fallito", [&] { stato.valido = false; });
    // Moving the state's revision has the same effect as editing the document: the two no longer
    // match.
    prova("documento cambiato", [&] { ++stato.revisione; });
    prova("nodo aggiunto", [&] { ++numeroNodi; });
    prova("arco aggiunto", [&] { ++numeroArchi; });
}

// ---- directions and marks ----

struct CasoVerso {
    const char* nome;
    Nodo primo;
    Nodo secondo;
    QPoint centroPunto;
};

class VersoDelFlusso : public DisegnoRisultati, public ::testing::WithParamInterface<CasoVerso> {};

// Downstream is the end with the lower head, and equal heads count as flowing to the final node.
// From (100, 300) back towards (100, 100) the dot lands at (100, 280). The 30-40-50 pipe pins a
// rounding: 20 pixels back from (30, 40) is (18, 24) on paper, but the expected centre is (19,
// 24), so rearranging the arithmetic can shift the dot by a pixel.
TEST_P(VersoDelFlusso, DotLiesTwentyPixelsFromTheDownstreamEnd) {
    rete({GetParam().primo, GetParam().secondo}, {{1, 2}});
    ASSERT_TRUE(versi());
    // the navy inside of the dot; its outline takes the pipe's pen
    const QPoint c = GetParam().centroPunto;
    // The fill reaches 3 pixels either side of the centre, 7 in all, and the outline sits on the
    // fourth.
    EXPECT_EQ(dove(BluNotte), QRect(c.x() - 3, c.y() - 3, 7, 7));
    EXPECT_EQ(colore(img(), c.x() - 4, c.y()), Blu);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, VersoDelFlusso,
    ::testing::Values(
        CasoVerso{"ValleAllaFine", {100, 100, 50}, {100, 300, 40}, {100, 280}},
        CasoVerso{"ValleAllInizio", {100, 100, 40}, {100, 300, 50}, {100, 120}},
        CasoVerso{"CarichiUgualiVersoNodoFinale", {100, 100, 45}, {100, 300, 45}, {100, 280}},
        CasoVerso{"PrecisioneEstesa", {0, 0, 50}, {30, 40, 40}, {19, 24}}),
    [](const auto& riga) { return std::string(riga.param.nome); });
// clang-format on

struct CasoVelocita {
    const char* nome;
    double v;
    bool fuori;
};

class ControlloVelocita : public DisegnoRisultati,
                          public ::testing::WithParamInterface<CasoVelocita> {};

// Both limits are inclusive: 2.0 and 0.5 pass, while 2.00001 and 0.49999 fail. The samples are the
// pipe's middle, x = 200, and the dot's centre, 20 pixels before the downstream end at x = 300.
TEST_P(ControlloVelocita, PipeAndDotTakeTheColourOfTheCheck) {
    rete({{100, 100, 50}, {300, 100, 40}}, {{1, 2, GetParam().v}});
    ASSERT_TRUE(versi());
    EXPECT_EQ(colore(img(), 200, 100), GetParam().fuori ? Rosso : Blu);
    EXPECT_EQ(colore(img(), 280, 100), GetParam().fuori ? Marrone : BluNotte);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Casi, ControlloVelocita,
                         ::testing::Values(CasoVelocita{"UgualeAlMassimo", 2.0, false},
                                           CasoVelocita{"SopraIlMassimo", 2.00001, true},
                                           CasoVelocita{"UgualeAlMinimo", 0.5, false},
                                           CasoVelocita{"SottoIlMinimo", 0.49999, true}),
                         [](const auto& riga) { return std::string(riga.param.nome); });
// clang-format on

TEST_F(DisegnoRisultati, FailingOrdinaryNodeIsRingedButAReservoirNever) {
    // With a maximum head of 60 the first two nodes both exceed it at 70, and only the reservoir
    // flag on the first tells them apart.
    rete({{100, 100, 70, true}, {300, 100, 70}, {500, 100, 30}}, {});
    ASSERT_TRUE(versi());
    EXPECT_TRUE(dove(Rosso, QRect(50, 50, 100, 100)).isEmpty()) << "reservoir";
    // 21 pixels from 290 to 310 make a ring of radius 10 centred on the node at (300, 100).
    EXPECT_EQ(dove(Rosso, QRect(250, 50, 100, 100)), QRect(290, 90, 21, 21)) << "above Hmax";
    // A point inside the ring but off the node's centre stays white, so the ring is an outline and
    // not a filled disc.
    EXPECT_EQ(colore(img(), 306, 105), QColor(Qt::white));
    EXPECT_TRUE(dove(Rosso, QRect(450, 50, 100, 100)).isEmpty()) << "within the limits";
}

TEST_F(DisegnoRisultati, ChangedLimitRecoloursWithoutANewCalculation) {
    rete({{100, 100, 50}, {300, 100, 40}}, {{1, 2, 1.5}});
    ASSERT_TRUE(carichi());
    EXPECT_EQ(colore(img(), 200, 100), Blu);
    // The velocity of 1.5 passes under a maximum of 2 and fails under 1,2. The solver state is
    // untouched, so the check must be made while drawing.
    limiti.VmaxTXT = "1,2";
    ASSERT_TRUE(carichi());
    EXPECT_EQ(colore(img(), 200, 100), Rosso);
}

TEST_F(DisegnoRisultati, LimitThatIsNotANumberStopsWithItsText) {
    rete({{100, 100, 50}, {300, 100, 40}}, {{1, 2}});
    // The decimal separator is a comma, so a point makes the text unreadable as a number and the
    // exception leaves the drawing call.
    limiti.VminTXT = "0.5";
    EXPECT_THAT([&] { versi(); }, ThrowsMessage<ErroreConversione>(
                                      StrEq("'0.5' is not a valid floating point value")));
}

// Which limit fields each drawing reads, told by a field that is not a number:
// the marks read the velocity fields per pipe and the head fields per
// ordinary node; the head labels read Hmax for every node, reservoirs
// included, then Hmin unless Hmax already made the label red.
TEST_F(DisegnoRisultati, EachDrawingReadsItsLimitFields) {
    const struct {
        const char* caso;
        bool etichette;
        Nodo nodo;
        // Points to the limit that is replaced with unreadable text; letto then says whether the
        // drawing must throw, which shows whether it read that field.
        std::string LimitiVerifica::*campo;
        bool letto;
    } Casi[] = {
        {"no pipes, marks", false, {100, 100, 50}, &LimitiVerifica::VminTXT, false},
        {"reservoir, marks", false, {100, 100, 50, true}, &LimitiVerifica::HmaxTXT, false},
        {"reservoir, labels, Hmax", true, {100, 100, 50, true}, &LimitiVerifica::HmaxTXT, true},
        {"reservoir, labels, Hmin", true, {100, 100, 50, true}, &LimitiVerifica::HminTXT, true},
        {"above Hmax, labels, Hmin", true, {100, 100, 70}, &LimitiVerifica::HminTXT, false},
        {"within, labels, Hmin", true, {100, 100, 50}, &LimitiVerifica::HminTXT, true},
    };
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.caso);
        // Document, state and limits all start afresh, since rete appends heads and the previous
        // case left one limit unreadable.
        documento = test::reteVuota();
        stato = StatoCalcolo{};
        limiti = LimitiVerifica{"0,5", "2", "10", "60"};
        rete({caso.nodo}, {});
        limiti.*caso.campo = "x";
        const auto disegna = [&] { caso.etichette ? carichi() : versi(); };
        if (caso.letto) {
            EXPECT_THROW(disegna(), ErroreConversione);
        } else {
            EXPECT_NO_THROW(disegna());
        }
    }
}

// ---- labels ----

TEST_F(DisegnoRisultati, FlowAndVelocityLabelsStandTenPixelsEitherSideOfTheMiddle) {
    // The pipe is 200 pixels long with its downstream end at y = 300, so the flow label goes to
    // 300 - 90 = 210 and the velocity label to 300 - 110 = 190. Values show at most two decimals
    // without the leading zero: 0.0123 becomes ,01 and 0.5 becomes ,5.
    rete({{100, 100, 50}, {100, 300, 40}}, {{1, 2, 0.5, 0.0123}});
    ASSERT_TRUE(carichi());
    // half = 100: flow at 90 and velocity at 110 pixels from the downstream end
    EXPECT_TRUE(etichettaA({100, 210}, "q:,01", BluNotte, QRect(95, 205, 60, 20)));
    EXPECT_TRUE(etichettaA({100, 190}, "v:,5", BluNotte, QRect(95, 185, 60, 20)));
    EXPECT_EQ(etichetta, (PuntoEtichetta{100, 190})) << "left at the last velocity label";
}

TEST_F(DisegnoRisultati, HorizontalPipeLabelsStartAt160And140) {
    rete({{100, 100, 50}, {200, 100, 40}}, {{1, 2, 0.0, 0.0}});
    // A velocity of 0 is under the usual minimum of 0,5; lowering the limit to 0 keeps this pipe
    // within the check.
    limiti.VminTXT = "0";
    ASSERT_TRUE(carichi());
    // Half the length is 50, so the velocity label starts 60 pixels back from x = 200, at 140, and
    // the flow label 40 back, at 160.
    EXPECT_EQ(etichetta, (PuntoEtichetta{140, 100}));
    const QRect scritte = dove(BluNotte, QRect(120, 100, 100, 14));
    // One pixel of slack allows for the blank column a glyph may have on its left.
    EXPECT_GE(scritte.left(), 140);
    EXPECT_LE(scritte.left(), 141);
    EXPECT_GT(scritte.right(), 175) << "the flow label from 160 on";
}

TEST_F(DisegnoRisultati, HeadLabelsAboveRightOfTheNodeInTheColourOfTheCheck) {
    // Labels start 10 pixels right of and 15 above the node. The head -3.456 rounds to -3,46 and
    // is red for being under 10. The reservoirs at 0 and 70 are outside the limits too, yet stay
    // navy. Zero is written 0,0 while a whole 70 has no decimals.
    rete({{100, 100, -3.456}, {300, 100, 0.0, true}, {500, 100, 70, true}, {100, 300, 70}}, {});
    ASSERT_TRUE(carichi());
    // regions right of the circles, whose red rings would mix with red labels
    EXPECT_TRUE(etichettaA({110, 85}, "H:-3,46", Rosso, QRect(111, 80, 70, 16)));
    EXPECT_TRUE(etichettaA({310, 85}, "H:0,0", BluNotte, QRect(311, 80, 70, 16)));
    EXPECT_TRUE(etichettaA({510, 85}, "H:70", BluNotte, QRect(511, 80, 70, 16)));
    EXPECT_TRUE(etichettaA({110, 285}, "H:70", Rosso, QRect(111, 280, 70, 16)));
    EXPECT_FALSE(etichettaA({110, 285}, "H:71", Rosso, QRect(111, 280, 70, 16)))
        << "the comparison tells texts apart";
}

TEST_F(DisegnoRisultati, RepaintStartsFromWhiteAndLeavesTheLabelFont) {
    rete({{100, 100, 50}, {100, 300, 40}}, {{1, 2}});
    // The green line stands for an earlier picture; it must be gone after the drawing.
    tela.impostaPenna(Qt::green, 5);
    tela.linea({0, 500}, {600, 500});
    ASSERT_TRUE(carichi());
    EXPECT_TRUE(dove(Qt::green).isEmpty());
    EXPECT_EQ(QFontMetrics(tela.carattere()).height(), 11) << "an 11-pixel character cell";
    // Both heads, 50 and 40, lie within 10 to 60, so the colour left behind is the navy of a
    // passing label.
    EXPECT_EQ(tela.coloreCarattere(), BluNotte);
}

} // namespace
} // namespace bv
