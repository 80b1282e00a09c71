// Qt's own file dialog as an Italian user reads it: sizes in kB and MB as the
// usual file managers write them, columns and the side list wide enough for
// their texts.
#pragma once

class QFileDialog;

namespace bv {

// Applies the look to a dialog just created (Qt's widget dialog, not the
// desktop's native one).
void adattaDialogoFile(QFileDialog* dialogo);

} // namespace bv
