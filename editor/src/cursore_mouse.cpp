// Reading a Windows cursor file. Qt's image reader decodes the picture; the
// hot spot sits in the first directory entry (bytes 10-13: x, y, little endian).
#include "cursore_mouse.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace bv {
namespace {

QPoint puntoCaldo(const QByteArray& intestazione) {
    if (intestazione.size() < 14) {
        return QPoint(0, 0);
    }
    const auto parola = [&](int i) {
        return static_cast<unsigned char>(intestazione[i]) |
               (static_cast<unsigned char>(intestazione[i + 1]) << 8);
    };
    return QPoint(parola(10), parola(12));
}

} // namespace

QCursor caricaCursore(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return QCursor(Qt::ArrowCursor);
    }
    const QPoint caldo = puntoCaldo(file.peek(14));
    QImageReader lettore(&file, "cur");
    const QImage immagine = lettore.read();
    if (immagine.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    return QCursor(QPixmap::fromImage(immagine), caldo.x(), caldo.y());
}

} // namespace bv
