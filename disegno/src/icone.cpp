// Common frame of the tool pictures: size, antialiasing, tile and stroke.
#include "disegno/icone.h"

#include <QPainter>

namespace bv {

void calcolatrice(QPainter& p) {
    p.setBrush(QColor(225, 230, 235));
    p.drawRoundedRect(10, 5, 22, 32, 3, 3);
    p.setBrush(QColor(200, 240, 200));
    p.drawRect(13, 8, 16, 8);
    p.setBrush(TrattoIcone);
    for (int riga = 0; riga < 3; ++riga) {
        for (int colonna = 0; colonna < 3; ++colonna) {
            p.drawRect(13 + colonna * 6, 20 + riga * 5, 3, 2);
        }
    }
}

QPixmap iconaStrumento(const QHash<QString, PitturaIcona>& pitture, const QString& nome,
                       FondoIcona fondo) {
    QPixmap icona(42, 42);
    icona.fill(Qt::transparent);
    QPainter pittore(&icona);
    pittore.setRenderHint(QPainter::Antialiasing);
    if (fondo == FondoIcona::Tessera) {
        pittore.setPen(QPen(QColor(110, 170, 60), 1));
        pittore.setBrush(QColor(235, 255, 215));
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
