// The drawing saved as a Windows bitmap file.
#include "disegno/disegno_rete.h"

#include <QBuffer>
#include <QImageWriter>

#include "common/errori.h"
#include "document/file_rete.h"

namespace bv {

// The bytes are made in memory first and then go through the safe replacement
// of an existing file, so a failed save leaves the old picture whole.
void scriviBitmap(const QString& percorso, const QImage& immagine) {
    QByteArray byte;
    QBuffer memoria(&byte);
    memoria.open(QIODevice::WriteOnly);
    QImageWriter scrittore(&memoria, "bmp");
    if (!scrittore.write(immagine)) {
        throw Errore("Impossibile scrivere il file " + percorso.toStdString() + ": " +
                     scrittore.errorString().toStdString());
    }
    scriviFileByte(percorso.toStdString(), std::string_view(byte.constData(), byte.size()));
}

} // namespace bv
