// The listing box on its own: which lines it shows, where a tab puts the
// text under the pointer, selection and copying.
#include "riquadro_listato.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bv {
namespace {

class RiquadroDiProva : public ::testing::Test {
  protected:
    RiquadroDiProva() {
        QFont carattere(QStringLiteral("DejaVu Sans Mono"));
        carattere.setPixelSize(12);
        riquadro.setFont(carattere);
        riquadro.resize(300, 200);
        riquadro.show();
    }

    // The middle of character `colonna` of a line whose text before it is
    // `prima` (tabs included), on the `riga`-th line in view.
    QPoint punto(int riga, const QString& prima) const {
        const QFontMetricsF metriche(riquadro.font());
        const qreal passo = metriche.horizontalAdvance(QLatin1Char('0'));
        qreal x = 0;
        for (const QChar c : prima) {
            x = c == QLatin1Char('\t') ? (std::floor(x / 80) + 1) * 80 : x + passo;
        }
        return QPoint(static_cast<int>(4 + x + passo / 2),
                      static_cast<int>(4 + (riga + 0.5) * metriche.lineSpacing()));
    }

    void doppioClic(QPoint dove) {
        QMouseEvent evento(QEvent::MouseButtonDblClick, dove,
                           riquadro.viewport()->mapToGlobal(dove), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(riquadro.viewport(), &evento);
    }

    void trascina(QPoint da, QPoint a) {
        const auto globale = [this](QPoint p) { return riquadro.viewport()->mapToGlobal(p); };
        QMouseEvent premuto(QEvent::MouseButtonPress, da, globale(da), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(riquadro.viewport(), &premuto);
        QMouseEvent mosso(QEvent::MouseMove, a, globale(a), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(riquadro.viewport(), &mosso);
    }

    void tasto(const QKeySequence& sequenza) {
        const QKeyCombination combinazione = sequenza[0];
        QKeyEvent evento(QEvent::KeyPress, combinazione.key(), combinazione.keyboardModifiers());
        QApplication::sendEvent(&riquadro, &evento);
    }

    RiquadroListato riquadro;
};

// Values sit at the tab stops: a double click on one selects that value.
TEST_F(RiquadroDiProva, UnDoppioClicSelezionaIlValoreSottoIlPuntatore) {
    riquadro.imposta({"1  :\t3\t1\t0,006", "velocità\t1,9098"});
    const struct {
        int riga;
        QString prima;
        QString atteso;
    } Casi[] = {
        {0, QStringLiteral("1  :\t3\t1\t"), QStringLiteral("0,006")},
        {0, QStringLiteral("1  :\t"), QStringLiteral("3")},
        {1, QStringLiteral("velocità\t1,"), QStringLiteral("1,9098")},
        {1, QStringLiteral("vel"), QStringLiteral("velocità")},
    };
    for (const auto& caso : Casi) {
        doppioClic(punto(caso.riga, caso.prima));
        EXPECT_EQ(riquadro.testoSelezionato(), caso.atteso) << caso.prima.toStdString();
    }
}

TEST_F(RiquadroDiProva, TrascinareSelezionaTraLeRigheECopiaLoCopia) {
    riquadro.imposta({"abc\tdef", "ghi\tlmn", "opq"});
    trascina(punto(0, QStringLiteral("abc\td")), punto(1, QStringLiteral("gh")));
    EXPECT_EQ(riquadro.testoSelezionato(), QStringLiteral("ef\ngh"));
    tasto(QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ef\ngh"));

    tasto(QKeySequence::SelectAll);
    EXPECT_EQ(riquadro.testoSelezionato(), QStringLiteral("abc\tdef\nghi\tlmn\nopq"));
}

// While a notice is up the box shows the listing down to its check: nothing
// below it can be scrolled to or selected.
TEST_F(RiquadroDiProva, MostraSoloLeRigheFinoAllaVerifica) {
    std::vector<std::string> righe;
    for (int i = 0; i < 500; ++i) {
        righe.push_back("riga " + std::to_string(i));
    }
    riquadro.imposta(ListatoCompatto(righe));
    riquadro.mostraFino(100);
    EXPECT_EQ(riquadro.righeMostrate(), 100U);
    riquadro.verticalScrollBar()->setValue(riquadro.verticalScrollBar()->maximum());
    EXPECT_EQ(riquadro.ultimaRigaInVista(), 99U);
    tasto(QKeySequence::SelectAll);
    EXPECT_TRUE(riquadro.testoSelezionato().endsWith(QStringLiteral("riga 99")));

    riquadro.mostraFino(righe.size());
    tasto(QKeySequence::MoveToEndOfDocument);
    EXPECT_EQ(riquadro.ultimaRigaInVista(), 499U);
    ASSERT_EQ(riquadro.righe().size(), righe.size());
    EXPECT_EQ(riquadro.righe().riga(499), righe[499]);
    tasto(QKeySequence::MoveToStartOfDocument);
    EXPECT_EQ(riquadro.primaRigaInVista(), 0U);
}

// A row wider than the box scrolls sideways as far as its last value: 40
// values, each after a tab, the last at the 40th stop of 80 pixels.
TEST_F(RiquadroDiProva, LaBarraOrizzontaleArrivaAllUltimoValore) {
    std::string riga;
    for (int c = 0; c < 40; ++c) {
        riga += "\t0,0123";
    }
    riquadro.imposta({riga});
    EXPECT_EQ(
        riquadro.horizontalScrollBar()->maximum() + riquadro.viewport()->width(),
        static_cast<int>(std::ceil(
            40 * 80 + 6 * QFontMetricsF(riquadro.font()).horizontalAdvance(QLatin1Char('0')) + 8)));
}

// A table row is measured from its packed form: as wide as the same row
// with one letter in it, which is kept as text and measured character by
// character. Values wider than a tab stop, runs of zeros and a row ending
// in a tab included.
TEST_F(RiquadroDiProva, UnaRigaImpacchettataELargaQuantoIlSuoTesto) {
    const auto larghezza = [this](const std::string& riga) {
        riquadro.imposta({riga});
        return riquadro.horizontalScrollBar()->maximum() + riquadro.viewport()->width();
    };
    const auto ripeti = [](const std::string& pezzo, int volte) {
        std::string testo;
        for (int i = 0; i < volte; ++i) {
            testo += pezzo;
        }
        return testo;
    };
    for (const auto& [numeri, conLettera] : std::vector<std::pair<std::string, std::string>>{
             {"\t-1234567,1234" + ripeti("\t-1234567,1234", 30),
              "\t-1234567,123x" + ripeti("\t-1234567,1234", 30)},
             {"\t5" + ripeti("\t0", 200) + "\t12345678901,5",
              "\tx" + ripeti("\t0", 200) + "\t12345678901,5"},
             {"1" + ripeti("\t0,5\t", 60), "x" + ripeti("\t0,5\t", 60)},
         }) {
        EXPECT_EQ(larghezza(numeri), larghezza(conLettera)) << numeri.substr(0, 20);
    }
}

} // namespace
} // namespace bv
