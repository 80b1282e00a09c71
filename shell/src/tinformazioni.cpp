// About window. The artwork is painted here: a rounded card with a water
// drop; every pixel left white lets the screen behind show through.
#include "shell/tinformazioni.h"

#include "editor/centratura.h"
#include "esporta/relazione.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace bv {
namespace {

// Builds a frameless About dialog whose shape comes from its own pictures. The card and the drop
// are painted on white, the white is turned into masks, and the two pictures merged give the
// outline of the window. The text labels are then laid over the card at fixed pixel positions, so
// the sizes, the drawing coordinates and the label positions must change together. A left click on
// the background picture runs its stored callback, which closes the dialog.
constexpr int Larghezza = 719;
constexpr int Altezza = 737;
// Place of the drop in window coordinates. Its size is also the size of the drop's picture, whose
// path is drawn relative to this corner.
const QRect RiquadroGoccia(0, 392, 193, 225);

// A picture that closes its window when clicked.
class ImmagineCliccabile : public QLabel {
  public:
    using QLabel::QLabel;
    // May be left empty: the release handler tests it before calling.
    std::function<void()> click;

  protected:
    // Accepting the press keeps it from passing up to the dialog; the click itself is decided on
    // release.
    void mousePressEvent(QMouseEvent* evento) override { evento->accept(); }
    void mouseReleaseEvent(QMouseEvent* evento) override {
        // Dragging off the picture before letting go cancels the click. The test is on pixels, so
        // at a width of 719 the last x accepted is 718.
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) &&
            click) {
            click();
        }
    }
};

QImage disegnaSfondo() {
    QImage immagine(Larghezza, Altezza, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing, false); // hard edges keep the outline crisp
    // Neither end of the gradient is pure white, so the mask made from this picture opens no hole
    // inside the card.
    QLinearGradient acqua(0, 150, 0, 640);
    acqua.setColorAt(0, QColor(214, 236, 255));
    acqua.setColorAt(1, QColor(160, 210, 250));
    pittore.setPen(QPen(QColor(0, 64, 0), 4));
    pittore.setBrush(acqua);
    pittore.drawRoundedRect(QRect(150, 150, 540, 480), 40, 40);
    pittore.setPen(QPen(QColor(0, 0, 255), 3));
    for (int onda = 0; onda < 3; ++onda) {
        QPainterPath linea;
        // The three waves lie at y 616, 607 and 598, above the card's lower edge at 630.
        const int y = 616 - onda * 9;
        linea.moveTo(190, y);
        // Each step draws one crest and one trough, 40 pixels in all. The last starts at x 630 and
        // ends at 670, inside the card's right edge at 690.
        for (int x = 190; x < 650; x += 40) {
            linea.quadTo(x + 10, y - 8, x + 20, y);
            linea.quadTo(x + 30, y + 8, x + 40, y);
        }
        pittore.strokePath(linea, pittore.pen());
    }
    return immagine;
}

// The drop on white, which lets the screen show through around it.
QImage disegnaGoccia() {
    QImage immagine(RiquadroGoccia.size(), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    QPainterPath goccia;
    goccia.moveTo(96, 20);
    goccia.cubicTo(150, 100, 170, 140, 160, 170);
    goccia.cubicTo(145, 215, 50, 215, 35, 170);
    goccia.cubicTo(25, 140, 45, 100, 96, 20);
    pittore.setPen(QPen(QColor(0, 64, 128), 4));
    pittore.setBrush(QColor(79, 167, 255));
    pittore.drawPath(goccia);
    return immagine;
}

// Everything of a picture but its white pixels.
QBitmap senzaIlBianco(const QImage& immagine) {
    // Only exact white matches, so a blended edge pixel would stay visible as a pale fringe.
    // MaskInColor marks the white pixels, and in the resulting QBitmap those marked are the
    // transparent ones.
    return QBitmap::fromImage(
        immagine.createMaskFromColor(QColor(Qt::white).rgb(), Qt::MaskInColor));
}

QLabel* testo(QWidget* genitore, const QString& contenuto, int x, int y, const QFont& carattere,
              const QColor& colore) {
    auto* etichetta = new QLabel(contenuto, genitore);
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setFont(carattere);
    QPalette tavolozza = etichetta->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(tavolozza);
    etichetta->move(x, y);
    // No layout sizes these labels, so the size is taken from the text, once the font is set.
    etichetta->adjustSize();
    return etichetta;
}

QFont carattere(const QString& famiglia, int pixel, bool corsivo = false) {
    QFont risultato(famiglia);
    // A size in pixels, not points, keeps the text in step with the artwork at any screen
    // resolution.
    risultato.setPixelSize(pixel);
    risultato.setItalic(corsivo);
    return risultato;
}

} // namespace

Tinformazioni::Tinformazioni(QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Tinformazioni"));
    setFixedSize(Larghezza, Altezza);
    centraAdOgniApertura(this);
    creaControlli();
}

void Tinformazioni::creaControlli() {
    const QImage artwork = disegnaSfondo();
    // Created first, so the drop and the texts, its later siblings, are stacked above it.
    auto* sfondo = new ImmagineCliccabile(this);
    sfondo->setObjectName(QStringLiteral("sfondo"));
    sfondo->setPixmap(QPixmap::fromImage(artwork));
    sfondo->setGeometry(0, 0, Larghezza, Altezza);
    sfondo->setCursor(Qt::PointingHandCursor);
    sfondo->click = [this] { sfondoClick(); };

    // The drop's white lets the card under it show, and both pictures'
    // white lets the screen show: the window takes the outline of the two.
    const QImage disegnoGoccia = disegnaGoccia();
    QPixmap immagineGoccia = QPixmap::fromImage(disegnoGoccia);
    immagineGoccia.setMask(senzaIlBianco(disegnoGoccia));
    auto* goccia = new QLabel(this);
    goccia->setObjectName(QStringLiteral("Image1"));
    goccia->setPixmap(immagineGoccia);
    goccia->setGeometry(RiquadroGoccia);

    // The drop overhangs the card, whose left edge is near x 150, so a mask from the card alone
    // would cut it off. It is painted with its own mask, or its white corners would blank part of
    // the card.
    QImage insieme = artwork;
    QPainter(&insieme).drawPixmap(RiquadroGoccia.topLeft(), immagineGoccia);
    setMask(senzaIlBianco(insieme));

    const QColor verdeScuro(0, 64, 0);
    const QFont titolo = carattere(QStringLiteral("Lucida Calligraphy"), 45);
    testo(this, QStringLiteral("Modellizzatore"), 255, 195, titolo, verdeScuro);
    testo(this, QStringLiteral("di Reti Idriche"), 255, 259, titolo, verdeScuro);

    const QStringList autore{
        QStringLiteral("Brennvale"),
        QStringLiteral("Studio di ingegneria idraulica"),
        QStringLiteral("Via dell'Acquedotto 1"),
        QStringLiteral("00000 Città"),
        QStringLiteral("www.brennvale.example"),
        QStringLiteral("info@brennvale.example"),
    };
    const QFont caratteriAutore = carattere(QStringLiteral("Calibri"), 22);
    for (int riga = 0; riga < autore.size(); ++riga) {
        // Lines are 39 pixels apart: the first at y 336, the sixth at 336 + 5 * 39 = 531, just
        // above the version at 558.
        testo(this, autore[riga], 255, 336 + riga * 39, caratteriAutore, QColor(0, 32, 64));
    }
    versioneTXT_ = testo(
        this, QString::fromUtf8(TestoVersione.data(), static_cast<qsizetype>(TestoVersione.size())),
        316, 558, carattere(QStringLiteral("Calibri"), 24, true), QColor(128, 64, 0));
    versioneTXT_->setObjectName(QStringLiteral("versioneTXT"));
}

QString Tinformazioni::versione() const {
    return versioneTXT_->text();
}

void Tinformazioni::sfondoClick() {
    // Ends the exec() that the main window's callback started.
    accept();
}

} // namespace bv
