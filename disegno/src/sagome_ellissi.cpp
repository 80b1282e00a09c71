/*
 * Finds an ellipse picture by pen, brush and box size, or paints and stores it on a miss. The
 * returned pointer leads into the vector, so it must be used before the next call, which may erase
 * or reallocate elements.
 */
#include "sagome_ellissi.h"

#include <QPainter>

#include <algorithm>

namespace bv {

namespace {

// Larger than any node circle; larger boxes are painted directly.
constexpr int LatoMassimo = 64;
// A drawing uses a handful of styles; beyond this the oldest are dropped.
constexpr std::size_t SagomeMassime = 32;

} // namespace

const QImage* SagomeEllissi::sagoma(const QColor& penna, int spessore,
                                    const std::optional<QColor>& pennello, QSize riquadro) {
    // The keys below hold rgb() values, which drop alpha, so only opaque colours may reach them.
    const bool opachi = penna.alpha() == 255 && (!pennello || pennello->alpha() == 255);
    if (!opachi || spessore < 0 || spessore > LatoMassimo || riquadro.width() < 0 ||
        riquadro.height() < 0 || riquadro.width() > LatoMassimo ||
        riquadro.height() > LatoMassimo) {
        return nullptr;
    }
    const std::optional<QRgb> rgbPennello =
        pennello ? std::optional<QRgb>(pennello->rgb()) : std::nullopt;
    const auto trovata = std::find_if(sagome_.begin(), sagome_.end(), [&](const Sagoma& s) {
        return s.penna == penna.rgb() && s.spessore == spessore && s.pennello == rgbPennello &&
               s.riquadro == riquadro;
    });
    if (trovata != sagome_.end()) {
        return &trovata->immagine;
    }
    // A hit does not reorder entries, so even one just used can be dropped.
    if (sagome_.size() == SagomeMassime) {
        sagome_.erase(sagome_.begin());
    }
    const int m = margine(spessore);
    // The extra 1 holds the outline's far edge: a 20 by 20 box with pen 1 has m = 3 and gets 27 by
    // 27 pixels.
    QImage immagine(riquadro + QSize(2 * m + 1, 2 * m + 1), QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing, false);
    pittore.setPen(QPen(penna, spessore));
    pittore.setBrush(pennello ? QBrush(*pennello) : QBrush(Qt::NoBrush));
    pittore.drawEllipse(QRect(QPoint(m, m), riquadro));
    // The painter must release the picture before it is moved.
    pittore.end();
    sagome_.push_back({penna.rgb(), spessore, rgbPennello, riquadro, std::move(immagine)});
    return &sagome_.back().immagine;
}

} // namespace bv
