// Common frame of the tool pictures: size, antialiasing, tile and stroke.
#include "editor/icone.h"

#include <QPainter>

namespace bv {

// Paints the optional tile first and the named picture over it. A name without an entry is no
// error: the result is the bare tile, or a fully transparent pixmap.
QPixmap iconaStrumento(const QHash<QString, PitturaIcona>& pitture, const QString& nome,
                       FondoIcona fondo) {
    QPixmap icona(42, 42);
    icona.fill(Qt::transparent);
    QPainter pittore(&icona);
    pittore.setRenderHint(QPainter::Antialiasing);
    if (fondo == FondoIcona::Tessera) {
        pittore.setPen(QPen(QColor(110, 170, 60), 1));
        pittore.setBrush(QColor(235, 255, 215));
        // The half-pixel inset keeps the one-pixel outline wholly inside the 42-pixel square.
        pittore.drawRoundedRect(QRectF(0.5, 0.5, 41, 41), 6, 6);
    }
    const auto pittura = pitture.constFind(nome);
    if (pittura != pitture.constEnd()) {
        pittore.setPen(QPen(TrattoIcone, fondo == FondoIcona::Tessera ? 1.5 : 1.0));
        (*pittura)(pittore);
    }
    return icona;
}

} // namespace bv
