// The node images: a 22 x 22 patch over each node's circle, in the drawing's
// pixels, that takes the clicks falling on it and shows the node's number.
// Where patches overlap, the one added later lies on top. A uniform grid of
// cells over the drawing lists the patches touching each cell, so finding the
// patch under the pointer looks at a few dozen nodes, not at the whole network.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "document/documento.h"

namespace bv {

class ImmaginiNodi {
  public:
    struct Immagine {
        QString numero; // the number text as the node record holds it
        QRect riquadro; // the patch within the drawing; empty for a node outside it
    };

    explicit ImmaginiNodi(QSize area);

    void svuota();
    // The image of a node centred on centro, on top of those added before.
    void aggiungi(const QString& numero, Punto centro);
    std::size_t conta() const { return immagini_.size(); }
    // The image on top at punto, or nullptr where no patch lies.
    const Immagine* in(QPoint punto) const;

  private:
    std::size_t cella(int colonna, int riga) const;

    QRect area_;
    int colonne_;
    int righe_;
    std::vector<Immagine> immagini_;
    std::vector<std::vector<std::uint32_t>> celle_; // indexes into immagini_, in order added
};

} // namespace bv
