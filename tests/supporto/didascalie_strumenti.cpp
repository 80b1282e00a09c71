// Ink of tool captions: every label is painted on its own and scanned column
// by column for dark pixels (the captions are dark text on a light window).
#include "didascalie_strumenti.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace bv::test {
namespace {

struct Inchiostro {
    int primo;
    int ultimo;
};

// The first and last inked columns of a label, in its parent's coordinates.
std::optional<Inchiostro> inchiostro(QLabel& etichetta) {
    const QImage immagine = etichetta.grab().toImage();
    std::optional<Inchiostro> trovato;
    for (int x = 0; x < immagine.width(); ++x) {
        for (int y = 0; y < immagine.height(); ++y) {
            if (qGray(immagine.pixel(x, y)) < 128) {
                const int colonna = etichetta.x() + x;
                trovato = Inchiostro{trovato ? trovato->primo : colonna, colonna};
                break;
            }
        }
    }
    return trovato;
}

QLabel* etichettaColTesto(QWidget& finestra, const QString& testo) {
    for (QLabel* etichetta : finestra.findChildren<QLabel*>()) {
        if (etichetta->text() == testo) {
            return etichetta;
        }
    }
    return nullptr;
}

} // namespace

void verificaFilaDiDidascalie(QWidget& finestra, const FilaDiStrumenti& fila) {
    // Less than this many blank columns and two captions read as one word.
    constexpr int DistaccoMinimo = 4;
    std::optional<int> fineDellaPrecedente;
    for (const StrumentoConDidascalia& voce : fila) {
        SCOPED_TRACE(voce.didascalia);
        const auto* strumento =
            finestra.findChild<QToolButton*>(QString::fromLatin1(voce.strumento));
        QLabel* didascalia = etichettaColTesto(finestra, QString::fromLatin1(voce.didascalia));
        ASSERT_NE(strumento, nullptr);
        ASSERT_NE(didascalia, nullptr);
        EXPECT_LE(didascalia->sizeHint().width(), didascalia->width()) << "testo tagliato";
        const auto segno = inchiostro(*didascalia);
        ASSERT_TRUE(segno.has_value());

        const QRect sotto = strumento->geometry();
        EXPECT_GE(segno->primo, sotto.left());
        EXPECT_LE(segno->ultimo, sotto.right());
        // Centred to within a pixel and a half: glyphs have uneven side bearings.
        EXPECT_LE(std::abs(segno->primo + segno->ultimo - sotto.left() - sotto.right()), 3)
            << segno->primo << ".." << segno->ultimo;
        if (fineDellaPrecedente) {
            EXPECT_GT(segno->primo - *fineDellaPrecedente, DistaccoMinimo)
                << *fineDellaPrecedente << " / " << segno->primo;
        }
        fineDellaPrecedente = segno->ultimo;
    }
}

} // namespace bv::test
