// The palette's pictures, painted at start-up: simple line drawings, one per tool.
#pragma once

#include <QPixmap>
#include <QString>

namespace bv {

// The 42 x 42 picture of the palette button with this object name
// ("NuovaReteIMG", "ApriReteIMG", ...); an empty tile for an unknown name.
QPixmap iconaPalette(const QString& nomePulsante);

} // namespace bv
