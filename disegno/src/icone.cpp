// Common frame of the tool pictures: size, antialiasing, tile and stroke.
#include "disegno/icone.h"

#include <QLinearGradient>
#include <QPainter>

#include "disegno/aspetto.h"

namespace bv {

// Sets brushes but no pen: outlines use whatever pen the painter arrives with, which
// iconaStrumento sets just before the call.
void calcolatrice(QPainter& p) {
    p.setBrush(QColor(225, 230, 235));
    p.drawRoundedRect(10, 5, 22, 32, 3, 3);
    p.setBrush(QColor(200, 240, 200));
    p.drawRect(13, 8, 16, 8);
    p.setBrush(TrattoIcone);
    for (int riga = 0; riga < 3; ++riga) {
        for (int colonna = 0; colonna < 3; ++colonna) {
            // Keys start at x 13, 19, 25 and y 20, 25, 30, so the last ends at (28, 32), inside
            // the body's (32, 37).
            p.drawRect(13 + colonna * 6, 20 + riga * 5, 3, 2);
        }
    }
}

void salvataggio(QPainter& p) {
    // A sheet of results sliding into a disk.
    p.setBrush(QColor(70, 110, 170));
    p.drawRect(8, 14, 26, 22);
    p.setBrush(FoglioIcone);
    p.drawRect(13, 14, 16, 9);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(14, 29, 14, 7);
    p.setBrush(FoglioIcone);
    p.drawRect(15, 4, 12, 8);
}

void stampante(QPainter& p) {
    // A printer with a sheet coming out.
    p.setBrush(FoglioIcone);
    p.drawRect(13, 5, 16, 12);
    p.setBrush(QColor(190, 195, 205));
    // Painted after the rear sheet, so the body hides that sheet's lower edge (y 16 to 17); the
    // front sheet then goes over the body.
    p.drawRoundedRect(6, 16, 30, 13, 2, 2);
    p.setBrush(FoglioIcone);
    p.drawRect(12, 25, 18, 12);
    p.drawLine(15, 30, 27, 30);
    p.drawLine(15, 33, 24, 33);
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
        // The half-pixel inset centres the 1-pixel outline on the outermost pixels, keeping its
        // straight sides sharp under antialiasing.
        pittore.drawRoundedRect(QRectF(0.5, 0.5, 41, 41), 6, 6);
    }
    const auto pittura = pitture.constFind(nome);
    // An unknown name leaves the background alone. A painting function inherits the tile's brush,
    // or none without a tile, so it must set its own.
    if (pittura != pitture.constEnd()) {
        pittore.setPen(QPen(TrattoIcone, fondo == FondoIcona::Tessera ? 1.5 : 1.0));
        (*pittura)(pittore);
    }
    return icona;
}

QPixmap sfondoConBanda(int larghezza, int altezza, const QColor& cimaBanda) {
    QPixmap sfondo(larghezza, altezza);
    sfondo.fill(aspetto::VerdeFinestra);
    QPainter p(&sfondo);
    QLinearGradient banda(0, 0, 0, 62);
    banda.setColorAt(0, cimaBanda);
    // Ending on the window's green lets the band merge without an edge at y 62.
    banda.setColorAt(1, aspetto::VerdeFinestra);
    p.fillRect(0, 0, larghezza, 62, banda);
    return sfondo;
}

} // namespace bv
