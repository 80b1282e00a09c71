// The canvas: exact pixels of its operations and the state it keeps between them.
#include "disegno/tela.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <climits>
#include <optional>

#include "test_disegno_rete_aiuti.h"

namespace bv {
namespace {

using test::colore;
using test::riquadroDelColore;

TEST(Tela, StartsAsAWhitePictureWithABlackEightPointSansFont) {
    Tela tela;
    EXPECT_EQ(tela.immagine().size(), QSize(620, 540));
    EXPECT_EQ(tela.immagine().format(), QImage::Format_RGB32);
    EXPECT_TRUE(test::tuttoBianco(tela.immagine()));
    // QFontInfo reports the font actually matched, not the one requested, so this check needs
    // DejaVu Sans to be installed.
    EXPECT_EQ(QFontInfo(tela.carattere()).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(tela.carattere().pointSize(), 8);
    EXPECT_EQ(tela.coloreCarattere(), QColor(Qt::black));
}

TEST(Tela, EllipseOutlineSpansTheWholeBoxSymmetrically) {
    Tela tela;
    tela.impostaPenna(Qt::black, 1);
    tela.impostaPennelloPieno(Qt::red);
    // Both corners belong to the box: columns 90 to 110 and rows 190 to 210 make 21 x 21 pixels.
    tela.ellisse(90, 190, 110, 210);
    const QImage& img = tela.immagine();
    EXPECT_EQ(riquadroDelColore(img, Qt::black, QRect(0, 0, 620, 540)), QRect(90, 190, 21, 21));
    EXPECT_EQ(colore(img, 100, 200), QColor(Qt::red));
    EXPECT_EQ(colore(img, 91, 191), QColor(Qt::white)) << "corner outside the circle";
}

TEST(Tela, ClearBrushLeavesTheInsideOfAnEllipseAlone) {
    Tela tela;
    tela.impostaPennelloPieno(Qt::green);
    // The whole canvas is green first, so any filling of the ellipse, even in white, would show at
    // its centre.
    tela.riempiRettangolo(0, 0, 620, 540);
    tela.impostaPennelloTrasparente();
    tela.impostaPenna(Qt::red, 1);
    tela.ellisse(96, 96, 104, 104);
    EXPECT_EQ(colore(tela.immagine(), 100, 100), QColor(Qt::green));
    EXPECT_EQ(colore(tela.immagine(), 96, 100), QColor(Qt::red));
}

TEST(Tela, LineIsOnePixelWideAndReachesBothEnds) {
    Tela tela;
    tela.impostaPenna(Qt::blue, 1);
    tela.linea(QPoint(10, 20), QPoint(60, 20));
    // Both end points are painted, so columns 10 to 60 count 51 pixels.
    EXPECT_EQ(riquadroDelColore(tela.immagine(), Qt::blue, QRect(0, 0, 620, 540)),
              QRect(10, 20, 51, 1));
}

TEST(Tela, FilledRectangleLeavesItsRightAndBottomEdges) {
    Tela tela;
    tela.impostaPennelloPieno(Qt::red);
    // The right and bottom values are exclusive, unlike the corners of ellisse: columns 10 to 19
    // and rows 10 to 14 are filled, which is 10 x 5.
    tela.riempiRettangolo(10, 10, 20, 15);
    EXPECT_EQ(riquadroDelColore(tela.immagine(), Qt::red, QRect(0, 0, 620, 540)),
              QRect(10, 10, 10, 5));
}

TEST(Tela, TextHangsBelowAndRightOfItsTopLeftCorner) {
    Tela tela;
    tela.impostaAltezzaCarattere(11);
    tela.impostaColoreCarattere(Qt::red);
    tela.impostaPennelloTrasparente();
    tela.testo(QPoint(100, 100), QStringLiteral("H:88"));
    // The searched region starts 20 pixels above and left of the corner, so ink that strayed out
    // of the cell on those sides would be caught.
    const QRect inchiostro = riquadroDelColore(tela.immagine(), Qt::red, QRect(80, 80, 80, 40));
    // Without any ink the rectangle is empty and its edges mean nothing, so the test stops here
    // instead of comparing them.
    ASSERT_FALSE(inchiostro.isEmpty());
    EXPECT_GE(inchiostro.left(), 100);
    // The first glyph may start slightly right of the corner because of its own side bearing; two
    // pixels are allowed for it.
    EXPECT_LE(inchiostro.left(), 102);
    EXPECT_GE(inchiostro.top(), 100);
    EXPECT_LE(inchiostro.bottom(), 110) << "an 11-pixel cell ends at row 110";
    EXPECT_EQ(
        riquadroDelColore(tela.immagine(), Qt::white, inchiostro.adjusted(-2, -2, 2, 2)).isEmpty(),
        false)
        << "the background shows through";
}

TEST(Tela, TextOnASolidBrushFillsItsCell) {
    Tela tela;
    tela.impostaPennelloPieno(Qt::yellow);
    tela.testo(QPoint(200, 200), QStringLiteral("7"));
    // The region reaches beyond the cell on every side, so yellow spilling above or left of (200,
    // 200) would move the corner found.
    const QRect cella = riquadroDelColore(tela.immagine(), Qt::yellow, QRect(180, 180, 60, 60));
    EXPECT_EQ(cella.topLeft(), QPoint(200, 200));
}

// A label height is the height of the character cell, ascent and descent
// together, whatever the face.
TEST(Tela, FontHeightIsTheHeightOfTheCharacterCell) {
    for (const char* faccia : {"DejaVu Sans", "DejaVu Sans Mono"}) {
        for (const int altezza : {11, 16, 19}) {
            // A new canvas for each pair of face and height keeps one setting from carrying over
            // into the next.
            Tela tela;
            tela.impostaCarattere(QFont(QString::fromLatin1(faccia)));
            tela.impostaAltezzaCarattere(altezza);
            EXPECT_EQ(QFontMetrics(tela.carattere()).height(), altezza) << faccia;
        }
    }
}

TEST(Tela, FontHeightAndColourStayForLaterTexts) {
    Tela tela;
    tela.impostaAltezzaCarattere(20);
    tela.impostaColoreCarattere(Qt::red);
    tela.impostaPennelloPieno(Qt::white);
    tela.impostaCarattere(tela.carattere()); // the height survives a font reassignment
    tela.impostaPennelloTrasparente();
    tela.testo(QPoint(10, 10), QStringLiteral("8"));
    const QRect inchiostro = riquadroDelColore(tela.immagine(), Qt::red, QRect(0, 0, 60, 60));
    // The limit is below 20 because the cell also holds the descent and the space above the digit,
    // which carry no ink.
    EXPECT_GE(inchiostro.height(), 12) << "a 20-pixel digit, not the 8-point default";
}

TEST(Tela, ClearingWhitensEverythingAndLeavesASolidWhiteBrush) {
    Tela tela;
    tela.impostaPenna(Qt::red, 3);
    tela.linea(QPoint(0, 0), QPoint(619, 539));
    // The brush is made transparent first, so the solid white one found at the end must come from
    // pulisci.
    tela.impostaPennelloTrasparente();
    tela.pulisci();
    EXPECT_TRUE(test::tuttoBianco(tela.immagine()));
    EXPECT_TRUE(tela.pennelloPieno());
    EXPECT_EQ(tela.colorePennello(), QColor(Qt::white));
}

// A background of any size: the drawing stays 620 x 540, the picture sits at
// the top-left corner unscaled, and what it does not cover is white and drawable.
TEST(Tela, BackgroundPictureNeverChangesTheDrawingSize) {
    struct Caso {
        QSize sfondo;
    };
    // One picture smaller than the drawing, one of the same size and one larger, so that
    // uncovered, exact and cropped cases are all tried.
    for (const Caso caso : {Caso{{40, 30}}, Caso{{620, 540}}, Caso{{800, 700}}}) {
        SCOPED_TRACE(caso.sfondo.width());
        Tela tela;
        // The source has an alpha channel on purpose: the canvas must still be RGB32 after taking
        // it.
        QImage sfondo(caso.sfondo, QImage::Format_ARGB32);
        sfondo.fill(Qt::red);
        tela.impostaImmagine(sfondo);
        EXPECT_EQ(tela.immagine().size(), QSize(620, 540));
        EXPECT_EQ(tela.immagine().format(), QImage::Format_RGB32);
        // The visible part of the picture: 40 x 30 stays whole, while 800 x 700 is cut to 620 x
        // 540.
        const QRect coperto = QRect(QPoint(0, 0), caso.sfondo).intersected(QRect(0, 0, 620, 540));
        EXPECT_EQ(riquadroDelColore(tela.immagine(), Qt::red, QRect(0, 0, 620, 540)), coperto);
        tela.impostaPenna(Qt::blue, 1);
        // Row 500 lies below the 40 x 30 picture, so in that case the line shows that the
        // uncovered area can be drawn on.
        tela.linea(QPoint(0, 500), QPoint(619, 500));
        EXPECT_EQ(colore(tela.immagine(), 600, 500), QColor(Qt::blue));
    }
}

// Labels and node circles are stamped from glyphs and shapes prepared once;
// on the picture they must be exactly what Qt paints for each text and
// ellipse on its own, also cut by the picture's edges, in any face and
// height, for texts the shortcut covers and for those it leaves to Qt.
TEST(Tela, TextsAndEllipsesArePaintedExactlyAsQtPaintsThem) {
    // The last text leaves plain digits and signs behind: "ffi" may be joined into a ligature, and
    // the Chinese character may have to come from another font.
    const QString testi[] = {QStringLiteral("q:1,23"),    QStringLiteral("v:-,05"),
                             QStringLiteral("H:1234,56"), QStringLiteral("7471"),
                             QStringLiteral("1.1 +11:"),  QStringLiteral("Nodo ffi \u00e8 \u4e2d")};
    // The second point cuts shapes at the left edge, the third at the right and bottom. The fourth
    // is one pixel away from the first, so what is drawn there overlaps.
    const QPoint punti[] = {{300, 200}, {-4, 20}, {600, 533}, {301, 199}};
    QFont maiuscole(QStringLiteral("DejaVu Sans"));
    // With this setting the glyphs painted differ from the characters in the string, so they
    // cannot be looked up from the text as it stands.
    maiuscole.setCapitalization(QFont::AllUppercase);
    for (const QFont& faccia :
         {QFont(QStringLiteral("DejaVu Sans")), QFont(QStringLiteral("DejaVu Serif")), maiuscole}) {
        for (const int altezza : {11, 16}) {
            Tela tela;
            tela.impostaCarattere(faccia);
            tela.impostaAltezzaCarattere(altezza);
            tela.impostaColoreCarattere(Qt::darkBlue);
            tela.impostaPennelloTrasparente();
            // The reference picture: the same texts in the same order, painted directly by
            // QPainter on an equal white image.
            QImage attesa(tela.immagine().size(), QImage::Format_RGB32);
            attesa.fill(Qt::white);
            QPainter pittore(&attesa);
            // The comparison is exact, pixel by pixel, so smoothed glyph edges in the reference
            // would make it fail.
            pittore.setRenderHint(QPainter::TextAntialiasing, false);
            // Building the font for this image makes Qt use the image's resolution when it turns
            // the font into pixels.
            pittore.setFont(QFont(tela.carattere(), &attesa));
            pittore.setPen(QColor(Qt::darkBlue));
            // The object stays alive to the end of this pass, so all the texts are written, and
            // the canvas image is read, while it exists.
            const Tela::Serie serie(tela);
            for (const QString& testo : testi) {
                for (const QPoint punto : punti) {
                    tela.testo(punto, testo);
                    // drawText places the baseline while testo places the top of the cell, so the
                    // ascent is added to bring both to the same row.
                    pittore.drawText(punto + QPoint(0, pittore.fontMetrics().ascent()), testo);
                }
            }
            pittore.end();
            EXPECT_EQ(tela.immagine(), attesa) << faccia.family().toStdString() << " "
                                               << faccia.capitalization() << " " << altezza;
        }
    }

    struct Ellisse {
        QColor penna;
        int spessore;
        std::optional<QColor> pennello;
        int lato;
    };
    // The cases vary pen width, fill and size. The half-transparent blue pen mixes with what lies
    // beneath it, so the order of filling and outlining shows in the pixels; the last ellipse is
    // much larger than the rest.
    const Ellisse ellissi[] = {{Qt::black, 1, Qt::white, 20},
                               {Qt::blue, 2, Qt::cyan, 20},
                               {Qt::red, 1, std::nullopt, 8},
                               {QColor(0, 0, 255, 128), 1, Qt::green, 20},
                               {Qt::darkGreen, 2, Qt::yellow, 140}};
    // One canvas takes all the ellipses, so later ones land on earlier ones and the overlaps are
    // compared as well.
    Tela tela;
    QImage attesa(tela.immagine().size(), QImage::Format_RGB32);
    attesa.fill(Qt::white);
    QPainter pittore(&attesa);
    for (const Ellisse& e : ellissi) {
        tela.impostaPenna(e.penna, e.spessore);
        pittore.setPen(QPen(e.penna, e.spessore));
        if (e.pennello) {
            tela.impostaPennelloPieno(*e.pennello);
        } else {
            tela.impostaPennelloTrasparente();
        }
        pittore.setBrush(e.pennello ? QBrush(*e.pennello) : QBrush(Qt::NoBrush));
        for (const QPoint punto : punti) {
            // The two calls describe the same ellipse: ellisse includes its far corner, and
            // drawEllipse with a one-pixel pen reaches one pixel past the rectangle's size. With
            // lato 20 at (300, 200) both outlines run from column 300 to 320.
            tela.ellisse(punto.x(), punto.y(), punto.x() + e.lato, punto.y() + e.lato);
            pittore.drawEllipse(QRect(punto, QSize(e.lato, e.lato)));
        }
    }
    pittore.end();
    EXPECT_EQ(tela.immagine(), attesa);
}

// Coordinates from a file can reach the int range; the visible part of a line
// through the picture is still drawn, and shapes far away are simply not seen.
TEST(Tela, ExtremeCoordinatesDrawOnlyWhatIsVisible) {
    Tela tela;
    tela.impostaPenna(Qt::blue, 1);
    // The ends are 4000000000 apart, more than a 32-bit int can hold, so a plain int subtraction
    // of the two would overflow.
    tela.linea(QPoint(-2000000000, 100), QPoint(2000000000, 100));
    EXPECT_EQ(riquadroDelColore(tela.immagine(), Qt::blue, QRect(0, 0, 620, 540)),
              QRect(0, 100, 620, 1));
    tela.impostaPenna(Qt::red, 1);
    // On this diagonal x equals y, so it must pass through (300, 300) although both ends lie at
    // the limits of int.
    tela.linea(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
    EXPECT_EQ(colore(tela.immagine(), 300, 300), QColor(Qt::red));
    tela.impostaPenna(Qt::green, 1);
    tela.ellisse(INT_MAX - 20, INT_MAX - 20, INT_MAX, INT_MAX);
    tela.testo(QPoint(INT_MIN, INT_MAX), QStringLiteral("1"));
    // The bottom value 0 is exclusive, so the last row of this rectangle is -1, just above the
    // picture.
    tela.riempiRettangolo(INT_MIN, INT_MIN, INT_MAX, 0);
    // Green is the colour of the pen that outlined the ellipse, so this check speaks for that
    // shape.
    EXPECT_TRUE(riquadroDelColore(tela.immagine(), Qt::green, QRect(0, 0, 620, 540)).isEmpty());
}

} // namespace
} // namespace bv
