// The drawing area with node images over it: which click belongs to a node and
// which to the drawing, and the pointer over the nodes.
#include "area_disegno.h"

#include "dialoghi_modali.h"
#include "disegno/tela.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace bv {
namespace {

class AreaConNodi : public ::testing::Test {
  protected:
    void SetUp() override {
        area.resize(Tela::Larghezza, Tela::Altezza);
        area.immaginiNodi().aggiungi(QStringLiteral("1"), {100, 100});
        area.immaginiNodi().aggiungi(QStringLiteral("2"), {110, 100}); // over 1's right half
    }

    QApplication& applicazione = test::applicazioneWidget();
    Tela tela;
    AreaDisegno area{tela, nullptr};
};

// A press that starts on a node belongs to that node to the end: released
// off its square it is no click at all, not even on the drawing.
TEST_F(AreaConNodi, ClickDelNodoSottoLaPressione) {
    const struct {
        const char* caso;
        QPoint premuto;
        QPoint rilasciato;
        QString nodo;
        QList<QPoint> disegno;
    } Casi[] = {
        {"nodo 1 solo", {95, 100}, {95, 100}, QStringLiteral("1"), {}},
        {"dove 2 copre 1", {105, 100}, {105, 100}, QStringLiteral("2"), {}},
        {"da 1 fin sotto 2", {95, 100}, {105, 100}, QStringLiteral("1"), {}},
        {"da 1 fuori", {95, 100}, {300, 300}, QString(), {}},
        {"dal disegno a 1", {300, 300}, {95, 100}, QString(), {QPoint(95, 100)}},
        {"disegno", {300, 300}, {301, 300}, QString(), {QPoint(301, 300)}},
    };
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.caso);
        QSignalSpy nodi(&area, &AreaDisegno::nodoCliccato);
        QSignalSpy disegno(&area, &AreaDisegno::cliccato);
        QTest::mousePress(&area, Qt::LeftButton, {}, caso.premuto);
        QTest::mouseRelease(&area, Qt::LeftButton, {}, caso.rilasciato);
        ASSERT_EQ(nodi.size(), caso.nodo.isEmpty() ? 0 : 1);
        if (!caso.nodo.isEmpty()) {
            EXPECT_EQ(nodi.front().front().toString(), caso.nodo);
        }
        QList<QPoint> clickDisegno;
        for (const auto& argomenti : disegno) {
            clickDisegno.append(argomenti.front().toPoint());
        }
        EXPECT_EQ(clickDisegno, caso.disegno);
    }
}

TEST_F(AreaConNodi, CursoreDeiNodiSoloSopraUnNodo) {
    area.impostaCursoreNodi(QCursor(Qt::PointingHandCursor));
    const std::pair<QPoint, Qt::CursorShape> Percorso[] = {
        {{300, 300}, Qt::ArrowCursor},
        {{89, 100}, Qt::PointingHandCursor},
        {{120, 100}, Qt::PointingHandCursor},
        {{121, 100}, Qt::ArrowCursor},
    };
    for (const auto& [punto, forma] : Percorso) {
        QMouseEvent mosso(QEvent::MouseMove, punto, area.mapToGlobal(punto), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&area, &mosso);
        EXPECT_EQ(area.cursor().shape(), forma) << punto.x();
    }
}

} // namespace
} // namespace bv
