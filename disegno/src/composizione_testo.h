// The glyphs of the drawing's short labels and node numbers, placed without
// shaping each text: a drawing of a large network writes some 20 000 of them,
// and shaping every one was most of its time. A text is composed from the
// glyph and advance of each character and the kerning of each pair, both
// taken once per face from Qt's own shaping, so the glyphs land on the same
// pixels as a drawText of the whole text.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <optional>

namespace bv {

class ComposizioneTesto {
  public:
    // The face every later text is composed in.
    void impostaCarattere(const QFont& carattere);

    // The glyphs of the text with their positions from the start of its
    // baseline, or false for a text the shortcut does not cover (characters
    // other than digits, signs and the labels' letters, whose shaping may
    // join or reorder them); the caller then draws it through Qt's layout.
    bool componi(const QString& testo, QGlyphRun& glifi);

  private:
    // The glyph of a character in the face, or none when the face lacks it.
    std::optional<quint32> glifo(QChar c);
    // Where the second character starts, from the start of the first.
    qreal passo(QChar primo, QChar secondo);

    QFont carattere_;
    QRawFont grezzo_;
    QHash<char16_t, quint32> glifi_;
    QHash<quint32, qreal> passi_;
    QList<quint32> indici_;
    QList<QPointF> posizioni_;
};

} // namespace bv
