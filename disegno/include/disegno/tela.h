// The drawing's canvas: one QImage with the pen, brush and font state that
// drawing operations leave behind for the next one, as a paint canvas keeps it.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

class QPainter;

namespace bv {

class Tela {
  public:
    static constexpr int Larghezza = 620;
    static constexpr int Altezza = 540;

    Tela(); // a white 620 x 540 picture
    ~Tela();
    Tela(const Tela&) = delete;
    Tela& operator=(const Tela&) = delete;

    // A series of operations (a whole network drawing) painted through one
    // painter instead of one per operation, which is most of the cost of a
    // small shape. The pixels are the same. The picture must be neither read
    // nor replaced while the series is open; an inner series adds nothing.
    class Serie {
      public:
        explicit Serie(Tela& tela);
        ~Serie();
        Serie(const Serie&) = delete;
        Serie& operator=(const Serie&) = delete;

      private:
        Tela& tela_;
        std::unique_ptr<QPainter> pittore_;
    };

    const QImage& immagine() const { return immagine_; }
    // Paints a background picture unscaled at the top-left corner of a white
    // drawing; the drawing stays 620 x 540.
    void impostaImmagine(const QImage& immagine);

    // Pen
    void impostaPenna(const QColor& colore, int spessore);
    QColor colorePenna() const { return colorePenna_; }
    int spessorePenna() const { return spessorePenna_; }
    // Brush: solid with a colour, or clear (transparent)
    void impostaPennelloPieno(const QColor& colore);
    void impostaPennelloTrasparente();
    bool pennelloPieno() const { return pennelloPieno_; }
    QColor colorePennello() const { return colorePennello_; }
    // Font: the face is kept unless changed. The height is that of the
    // character cell (ascent + descent) in pixels, for the current face.
    void impostaCarattere(const QFont& carattere);
    void impostaAltezzaCarattere(int pixel);
    void impostaColoreCarattere(const QColor& colore);
    const QFont& carattere() const { return carattere_; }
    QColor coloreCarattere() const { return coloreCarattere_; }

    // Operations
    void linea(QPoint da, QPoint a);
    // Ellipse inscribed in the rectangle from (x1, y1) to (x2, y2), filled with the
    // brush when solid, outlined with the pen.
    void ellisse(int x1, int y1, int x2, int y2);
    void riempiRettangolo(int x1, int y1, int x2, int y2); // with the brush colour
    void testo(QPoint angoloAltoSinistra, const QString& testo);
    // The whole picture white; the brush stays solid white.
    void pulisci();

  private:
    // Whether a box lies within the band around the picture that Qt can paint safely.
    bool entroMargine(long long x1, long long y1, long long x2, long long y2) const;

    void carattereCambiato();

    QPainter* pittoreSerie_ = nullptr;
    // The series' painter that holds carattere_ as its font.
    QPainter* pittoreColCarattere_ = nullptr;

    QImage immagine_;
    QColor colorePenna_{Qt::black};
    int spessorePenna_ = 1;
    bool pennelloPieno_ = true;
    QColor colorePennello_{Qt::white};
    QFont carattere_;
    QColor coloreCarattere_{Qt::black};
    int cellaChiesta_ = 0; // the last height asked for, 0 after a change of face
    std::optional<QFontMetrics> metriche_;
    // The glyphs and ready-painted ellipses that repeated operations reuse.
    struct Riuso;
    std::unique_ptr<Riuso> riuso_;
};

} // namespace bv
