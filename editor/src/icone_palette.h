// The main window's artwork, painted at start-up: the palette's pictures
// (simple line drawings, one per tool) and the window's background.
#pragma once

#include <QPixmap>
#include <QString>

namespace bv {

// The 42 x 42 picture of the palette button with this object name
// ("NuovaReteIMG", "ApriReteIMG", ...); an empty tile for an unknown name.
QPixmap iconaPalette(const QString& nomePulsante);

// The main window's background picture: its green, lighter towards the top
// left, behind the palette and around the drawing.
QPixmap sfondoMenu(int larghezza, int altezza);

} // namespace bv
