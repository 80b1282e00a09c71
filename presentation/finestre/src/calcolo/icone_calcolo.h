// Pictures of the calculation window's five tools, painted at start-up.
#pragma once

#include <QPixmap>
#include <QString>

namespace bv {

// The 42 x 42 picture, on a transparent ground, of the tool with this object name
// ("CalcolaReteIMG", "SalvaRisultatiIMG", "DisegnaCarichiIMG", "StampaIMG", "CreaRelazioneIMG"); an
// empty picture for any other name.
QPixmap iconaCalcolo(const QString& nomePulsante);

} // namespace bv
