// Windows open in the middle of their screen, counting the frame the window
// manager draws around them, every time they are shown, and always whole on
// the screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace bv {

// From now on every showing of finestra (a top-level window) places its frame
// at the centre of the screen's available area.
void centraAdOgniApertura(QWidget* finestra);

// The client area of a window of the size given whose frame (the margins)
// is centred in the available area; a frame larger than the area, or one
// that would start outside it, is moved so that its top-left corner, where
// the title bar and the window's own controls are, lies inside the area.
QRect posizioneCentrata(QSize cliente, QMargins cornice, QRect disponibile);

} // namespace bv
