// Windows open in the middle of their screen, counting the frame the window
// manager draws around them, every time they are shown.
#pragma once

class QWidget;

namespace bv {

// From now on every showing of finestra (a top-level window) places its frame
// at the centre of the screen's available area.
void centraAdOgniApertura(QWidget* finestra);

} // namespace bv
