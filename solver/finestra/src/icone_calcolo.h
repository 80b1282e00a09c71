// Pictures of the calculation window's five tools, painted at start-up.
#pragma once

#include <QPixmap>
#include <QString>

namespace bv {

// The 42 x 42 picture, on a transparent ground, of the tool with this object name
// ("CalcolaReteIMG", "SalvaRisultatiIMG", "DisegnaCarichiIMG", "StampaIMG", "CreaRelazioneIMG"); an
// empty picture for any other name.
QPixmap iconaCalcolo(const QString& nomePulsante);

// The window's background: its green with a lighter band behind the tools.
QPixmap sfondoCalcolo(int larghezza, int altezza);

} // namespace bv
