#include "composizione_testo.h"

#include <QFontMetricsF>

namespace bv {

namespace {

// Characters that shape one by one in the drawing's faces: no ligature or
// reordering joins them, only the advance and the pair kerning place them.
bool semplice(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u',' || u == u'.' || u == u'-' || u == u'+' ||
           u == u':' || u == u' ' || u == u'q' || u == u'v' || u == u'H';
}

} // namespace

void ComposizioneTesto::impostaCarattere(const QFont& carattere) {
    carattere_ = carattere;
    // A face that changes the letters (capitals, small capitals) is left to Qt.
    grezzo_ = carattere_.capitalization() == QFont::MixedCase ? QRawFont::fromFont(carattere_)
                                                              : QRawFont();
    glifi_.clear();
    passi_.clear();
}

std::optional<quint32> ComposizioneTesto::glifo(QChar c) {
    const auto trovato = glifi_.constFind(c.unicode());
    if (trovato != glifi_.constEnd()) {
        return *trovato;
    }
    // A character the face lacks is drawn by Qt from a fallback face.
    if (!grezzo_.isValid() || !grezzo_.supportsCharacter(c)) {
        return std::nullopt;
    }
    const QList<quint32> indici = grezzo_.glyphIndexesForString(QString(c));
    if (indici.size() != 1) {
        return std::nullopt;
    }
    glifi_.insert(c.unicode(), indici.front());
    return indici.front();
}

qreal ComposizioneTesto::passo(QChar primo, QChar secondo) {
    const quint32 chiave = (quint32(primo.unicode()) << 16) | secondo.unicode();
    const auto trovato = passi_.constFind(chiave);
    if (trovato != passi_.constEnd()) {
        return *trovato;
    }
    const QChar coppia[2] = {primo, secondo};
    const qreal passo = QFontMetricsF(carattere_).horizontalAdvance(QString(coppia, 2)) -
                        QFontMetricsF(carattere_).horizontalAdvance(secondo);
    passi_.insert(chiave, passo);
    return passo;
}

bool ComposizioneTesto::componi(const QString& testo, QGlyphRun& glifi) {
    indici_.clear();
    posizioni_.clear();
    qreal x = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        const std::optional<quint32> indice = semplice(c) ? glifo(c) : std::nullopt;
        if (!indice) {
            return false;
        }
        if (i > 0) {
            x += passo(testo.at(i - 1), c);
        }
        indici_.append(*indice);
        posizioni_.append(QPointF(x, 0));
    }
    glifi.setRawFont(grezzo_);
    glifi.setGlyphIndexes(indici_);
    glifi.setPositions(posizioni_);
    return true;
}

} // namespace bv
