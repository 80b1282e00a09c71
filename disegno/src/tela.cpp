// The drawing's canvas. Every operation opens a short-lived QPainter on the
// picture without antialiasing, so that each call sets exactly the pixels a
// bitmap canvas would and the result can be checked pixel by pixel.
#include "disegno/tela.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

#include "composizione_testo.h"
#include "sagome_ellissi.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace bv {

namespace {

QFont carattereIniziale() {
    // An 8-point sans face whose metrics match the usual Windows dialog face.
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setPointSize(8);
    carattere.setStyleStrategy(QFont::NoAntialias);
    return carattere;
}

} // namespace

struct Tela::Riuso {
    ComposizioneTesto composizione;
    bool composizioneDelCarattere = false; // whether composizione holds carattere_
    QGlyphRun glifi;
    SagomeEllissi sagome;
};

Tela::Tela()
    : immagine_(Larghezza, Altezza, QImage::Format_RGB32), carattere_(carattereIniziale()),
      riuso_(std::make_unique<Riuso>()) {
    immagine_.fill(Qt::white);
}

Tela::~Tela() = default;

// The drawing keeps its size whatever the picture's: a smaller one leaves the
// rest white, so nodes placed there stay visible; a larger one is cut.
void Tela::impostaImmagine(const QImage& immagine) {
    immagine_.fill(Qt::white);
    QPainter pittore(&immagine_);
    pittore.drawImage(QPoint(0, 0), immagine);
}

void Tela::impostaPenna(const QColor& colore, int spessore) {
    colorePenna_ = colore;
    spessorePenna_ = spessore;
}

void Tela::impostaPennelloPieno(const QColor& colore) {
    pennelloPieno_ = true;
    colorePennello_ = colore;
}

void Tela::impostaPennelloTrasparente() {
    pennelloPieno_ = false;
}

void Tela::impostaCarattere(const QFont& carattere) {
    carattere_ = carattere;
    carattere_.setStyleStrategy(QFont::NoAntialias);
    carattereCambiato();
}

// Labels set the same height thousands of times in a drawing: the face's
// metrics are looked up again only when the face changes.
void Tela::carattereCambiato() {
    cellaChiesta_ = 0;
    metriche_.reset();
    riuso_->composizioneDelCarattere = false;
    pittoreColCarattere_ = nullptr;
}

// Qt's pixel size is the em height, smaller than the cell that ascent and
// descent span (11 asks for a 13-pixel cell in the usual sans faces): take the
// largest pixel size whose cell fits the height.
void Tela::impostaAltezzaCarattere(int pixel) {
    const int cella = std::max(pixel, 1);
    if (cella == cellaChiesta_) {
        return;
    }
    carattereCambiato();
    cellaChiesta_ = cella;
    for (int dimensione = cella; dimensione > 1; --dimensione) {
        carattere_.setPixelSize(dimensione);
        if (QFontMetrics(carattere_).height() <= cella) {
            return;
        }
    }
    carattere_.setPixelSize(1);
}

void Tela::impostaColoreCarattere(const QColor& colore) {
    coloreCarattere_ = colore;
}

namespace {

// A painter on the picture with antialiasing off.
class Pittore : public QPainter {
  public:
    explicit Pittore(QImage& immagine) : QPainter(&immagine) {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
    }
};

// The painter of one operation: the open series' painter, or one of its own.
// Every operation sets the pen, brush and font it uses, so nothing one
// operation leaves in a shared painter changes the next.
class PittoreOperazione {
  public:
    PittoreOperazione(QImage& immagine, QPainter* serie) : pittore_(serie) {
        if (pittore_ == nullptr) {
            proprio_.emplace(immagine);
            pittore_ = &*proprio_;
        }
    }
    QPainter* operator->() { return pittore_; }
    // The series' painter this operation uses, or null for one of its own.
    QPainter* condiviso() const { return proprio_ ? nullptr : pittore_; }

  private:
    std::optional<Pittore> proprio_;
    QPainter* pittore_;
};

// Qt's rasteriser works in fixed point and misbehaves far beyond about 2^25
// pixels, while node coordinates from a file may reach the int range. Shapes
// are kept within this margin around the picture.
constexpr int Margine = 1 << 20;

// Liang-Barsky clipping of the segment to [xMin, xMax] x [yMin, yMax]:
// the part inside, or nothing when the segment misses the box.
std::optional<std::pair<QPointF, QPointF>> ritaglia(QPointF da, QPointF a, double xMin, double yMin,
                                                    double xMax, double yMax) {
    const double dx = a.x() - da.x();
    const double dy = a.y() - da.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {da.x() - xMin, xMax - da.x(), da.y() - yMin, yMax - da.y()};
    for (int lato = 0; lato < 4; ++lato) {
        if (p[lato] == 0.0) {
            if (q[lato] < 0.0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[lato] / p[lato];
        if (p[lato] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) {
        return std::nullopt;
    }
    return std::pair{QPointF(da.x() + t0 * dx, da.y() + t0 * dy),
                     QPointF(da.x() + t1 * dx, da.y() + t1 * dy)};
}

} // namespace

Tela::Serie::Serie(Tela& tela) : tela_(tela) {
    if (tela_.pittoreSerie_ == nullptr) {
        pittore_ = std::make_unique<Pittore>(tela_.immagine_);
        tela_.pittoreSerie_ = pittore_.get();
    }
}

Tela::Serie::~Serie() {
    if (pittore_) {
        tela_.pittoreSerie_ = nullptr;
        tela_.pittoreColCarattere_ = nullptr;
    }
}

bool Tela::entroMargine(long long x1, long long y1, long long x2, long long y2) const {
    return x1 >= -Margine && y1 >= -Margine && x2 <= immagine_.width() + Margine &&
           y2 <= immagine_.height() + Margine;
}

// A segment inside the margin is drawn as given, so that its pixels are exactly
// Qt's; a longer one is first cut to the margin, which changes nothing visible.
void Tela::linea(QPoint da, QPoint a) {
    PittoreOperazione pittore(immagine_, pittoreSerie_);
    pittore->setPen(QPen(colorePenna_, spessorePenna_));
    if (entroMargine(std::min(da.x(), a.x()), std::min(da.y(), a.y()), std::max(da.x(), a.x()),
                     std::max(da.y(), a.y()))) {
        pittore->drawLine(da, a);
        return;
    }
    const auto parte = ritaglia(da, a, -Margine, -Margine, immagine_.width() + Margine,
                                immagine_.height() + Margine);
    if (parte) {
        pittore->drawLine(parte->first.toPoint(), parte->second.toPoint());
    }
}

// Qt outlines a QRect(x, y, w, h) from x to x + w, so the rectangle of width
// x2 - x1 puts the outline of a node at (x, y) on columns x - 10 … x + 10,
// symmetric around the centre.
// Ellipses reaching beyond the margin are not painted (none that the program
// draws is larger than a node circle).
void Tela::ellisse(int x1, int y1, int x2, int y2) {
    if (!entroMargine(x1, y1, x2, y2)) {
        return;
    }
    PittoreOperazione pittore(immagine_, pittoreSerie_);
    const std::optional<QColor> pennello =
        pennelloPieno_ ? std::optional<QColor>(colorePennello_) : std::nullopt;
    if (const QImage* sagoma = riuso_->sagome.sagoma(colorePenna_, spessorePenna_, pennello,
                                                     QSize(x2 - x1, y2 - y1))) {
        const int m = SagomeEllissi::margine(spessorePenna_);
        pittore->drawImage(QPoint(x1 - m, y1 - m), *sagoma);
        return;
    }
    pittore->setPen(QPen(colorePenna_, spessorePenna_));
    pittore->setBrush(pennelloPieno_ ? QBrush(colorePennello_) : QBrush(Qt::NoBrush));
    pittore->drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
}

// Like a bitmap canvas, the right and bottom edges are not filled.
void Tela::riempiRettangolo(int x1, int y1, int x2, int y2) {
    x1 = std::clamp(x1, 0, immagine_.width());
    y1 = std::clamp(y1, 0, immagine_.height());
    x2 = std::clamp(x2, 0, immagine_.width());
    y2 = std::clamp(y2, 0, immagine_.height());
    PittoreOperazione pittore(immagine_, pittoreSerie_);
    pittore->fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), colorePennello_);
}

// The point is the top-left corner of the text cell; with a solid brush the
// cell is filled with the brush colour first.
void Tela::testo(QPoint angoloAltoSinistra, const QString& testo) {
    if (!entroMargine(angoloAltoSinistra.x(), angoloAltoSinistra.y(), angoloAltoSinistra.x(),
                      angoloAltoSinistra.y())) {
        return;
    }
    PittoreOperazione pittore(immagine_, pittoreSerie_);
    // The font stays in a series' painter until it changes.
    if (pittore.condiviso() == nullptr || pittore.condiviso() != pittoreColCarattere_) {
        pittore->setFont(carattere_);
        pittoreColCarattere_ = pittore.condiviso();
    }
    if (!metriche_) {
        metriche_.emplace(carattere_, &immagine_);
    }
    if (!riuso_->composizioneDelCarattere) {
        riuso_->composizione.impostaCarattere(QFont(carattere_, &immagine_));
        riuso_->composizioneDelCarattere = true;
    }
    const QFontMetrics& metriche = *metriche_;
    if (pennelloPieno_) {
        pittore->fillRect(
            QRect(angoloAltoSinistra, QSize(metriche.horizontalAdvance(testo), metriche.height())),
            colorePennello_);
    }
    pittore->setPen(coloreCarattere_);
    const QPoint lineaDiBase = angoloAltoSinistra + QPoint(0, metriche.ascent());
    if (riuso_->composizione.componi(testo, riuso_->glifi)) {
        pittore->drawGlyphRun(lineaDiBase, riuso_->glifi);
    } else {
        pittore->drawText(lineaDiBase, testo);
    }
}

void Tela::pulisci() {
    immagine_.fill(Qt::white);
    impostaPennelloPieno(Qt::white);
}

} // namespace bv
