// Windows open centred by their frame and always whole on the screen: the
// place worked out for a window, and a window moved off the screen, or larger
// than it, shown again.
#include "editor/centratura.h"
#include "editor/controlli.h"

#include "dialoghi_modali.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>

namespace bv::test {
namespace {

// The client area returned for a window and its frame in an available area
// (a screen whose panel takes its top 30 pixels, or a second screen at x 1024).
TEST(Centratura, LaCorniceStaAlCentroEMaiFuoriDalloSchermo) {
    const QMargins openbox(1, 21, 1, 5);
    const struct {
        const char* caso;
        QSize cliente;
        QMargins cornice;
        QRect disponibile;
        QRect attesa;
    } Casi[] = {
        {"centred by the frame", {590, 487}, openbox, {0, 0, 1024, 768}, {217, 148, 590, 487}},
        {"no frame", {590, 487}, {}, {0, 0, 1024, 768}, {217, 140, 590, 487}},
        {"below a panel", {400, 300}, openbox, {0, 30, 1024, 738}, {312, 257, 400, 300}},
        {"second screen", {400, 300}, {}, {1024, 0, 1280, 1024}, {1464, 362, 400, 300}},
        {"taller than the screen", {580, 760}, openbox, {0, 0, 1024, 768}, {222, 21, 580, 760}},
        {"wider and taller", {1100, 900}, openbox, {0, 30, 1024, 738}, {1, 51, 1100, 900}},
    };
    for (const auto& c : Casi) {
        SCOPED_TRACE(c.caso);
        const QRect ottenuta = posizioneCentrata(c.cliente, c.cornice, c.disponibile);
        EXPECT_EQ(ottenuta, c.attesa);
        const QRect cornice = ottenuta.marginsAdded(c.cornice);
        EXPECT_TRUE(c.disponibile.contains(cornice.topLeft()))
            << "title bar at " << cornice.x() << "," << cornice.y();
    }
}

// Moved far off the screen while shown, hidden, shown again: the frame is
// back in the middle; a window larger than the screen starts at its corner.
TEST(Centratura, FinestraSpostataFuoriSchermoRiappareIntera) {
    applicazioneWidget();
    QDialog finestra;
    const QRect disponibile = finestra.screen()->availableGeometry();
    for (const QSize lato : {QSize(300, 200), disponibile.size() + QSize(150, 100)}) {
        SCOPED_TRACE(lato.width());
        preparaFinestra(&finestra, QStringLiteral("Prova"), lato.width(), lato.height(), Qt::white);
        for (const QPoint altrove :
             {QPoint(-5000, -5000), QPoint(disponibile.right() - 10, 5000)}) {
            finestra.show();
            QApplication::processEvents();
            finestra.move(altrove);
            QApplication::processEvents();
            finestra.hide();
            finestra.show();
            QApplication::processEvents();
            const QRect cornice = finestra.frameGeometry();
            EXPECT_TRUE(disponibile.contains(cornice.topLeft()))
                << cornice.x() << "," << cornice.y();
            if (disponibile.contains(cornice)) {
                EXPECT_LE((cornice.center() - disponibile.center()).manhattanLength(), 1);
            } else {
                EXPECT_EQ(cornice.topLeft(), disponibile.topLeft());
            }
            finestra.hide();
        }
    }
}

} // namespace
} // namespace bv::test
