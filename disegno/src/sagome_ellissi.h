// Node circles and flow dots painted once and stamped: a drawing of a large
// network paints the same few ellipses thousands of times, and stamping a
// ready picture costs a fraction of rasterising the outline again.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>
#include <vector>

namespace bv {

class SagomeEllissi {
  public:
    // Space left around the ellipse's box for the half of the pen outside it.
    static int margine(int spessore) { return spessore + 2; }

    // The ellipse inscribed in a box of the size given, outlined with the pen
    // and filled with the brush (none: clear), on a transparent picture whose
    // point (margine, margine) is the box's top-left corner. Null for what is
    // not kept: a large box, or a translucent colour, whose blending would
    // not be the same.
    const QImage* sagoma(const QColor& penna, int spessore, const std::optional<QColor>& pennello,
                         QSize riquadro);

  private:
    struct Sagoma {
        QRgb penna;
        int spessore;
        std::optional<QRgb> pennello;
        QSize riquadro;
        QImage immagine;
    };
    std::vector<Sagoma> sagome_;
};

} // namespace bv
