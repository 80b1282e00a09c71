// Finding the node image under a point: the square over each node's circle,
// the later node on top, nodes at the drawing's edges and far outside it.
#include "disegno/immagini_nodi.h"

#include <gtest/gtest.h>

#include <climits>

namespace bv {
namespace {

QString numeroIn(const ImmaginiNodi& immagini, QPoint punto) {
    const auto* immagine = immagini.in(punto);
    return immagine == nullptr ? QString() : immagine->numero;
}

class ImmaginiSulDisegno : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::pair<const char*, Punto> Nodi[] = {
            {"A", {100, 100}},
            {"B", {110, 100}}, // B overlaps A's right half
            {"C", {31, 31}},   // across four grid cells
            {"D", {0, 0}},
            {"E", {619, 539}}, // on the drawing's corners
            {"F", {INT_MAX, INT_MAX}},
            {"G", {-5000, 100}},
            {"H", {INT_MIN, INT_MIN}},
        };
        for (const auto& [numero, centro] : Nodi) {
            immagini.aggiungi(QString::fromLatin1(numero), centro);
        }
    }

    ImmaginiNodi immagini{QSize(620, 540)};
};

TEST_F(ImmaginiSulDisegno, QuadratoDi22PixelIlPiuRecenteSopra) {
    const struct {
        QPoint punto;
        const char* atteso;
    } Casi[] = {
        {{89, 89}, "A"},  {{98, 110}, "A"},  {{99, 100}, "B"},  {{120, 110}, "B"}, {{121, 100}, ""},
        {{100, 88}, ""},  {{100, 111}, ""},  {{20, 20}, "C"},   {{31, 31}, "C"},   {{32, 32}, "C"},
        {{41, 41}, "C"},  {{42, 41}, ""},    {{31, 19}, ""},    {{0, 0}, "D"},     {{10, 10}, "D"},
        {{11, 5}, ""},    {{608, 528}, "E"}, {{619, 539}, "E"}, {{607, 539}, ""},  {{-1, 0}, ""},
        {{620, 539}, ""}, {{0, 540}, ""},
    };
    for (const auto& caso : Casi) {
        EXPECT_EQ(numeroIn(immagini, caso.punto), QString::fromLatin1(caso.atteso))
            << caso.punto.x() << "," << caso.punto.y();
    }
    EXPECT_EQ(immagini.conta(), 8u) << "nodes off the drawing still have their image";
}

TEST_F(ImmaginiSulDisegno, SvuotataNonPrendePiuNullaERiparte) {
    immagini.svuota();
    EXPECT_EQ(immagini.conta(), 0u);
    EXPECT_EQ(numeroIn(immagini, {100, 100}), QString());
    immagini.aggiungi(QStringLiteral("1"), {300, 200});
    EXPECT_EQ(numeroIn(immagini, {300, 200}), QStringLiteral("1"));
    EXPECT_EQ(numeroIn(immagini, {110, 100}), QString());
}

} // namespace
} // namespace bv
