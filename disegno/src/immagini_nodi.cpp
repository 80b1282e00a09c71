#include "disegno/immagini_nodi.h"

#include <ranges>

namespace bv {
namespace {

// A patch covers the node's circle: from 11 pixels left of and above the centre.
constexpr long long MezzoLato = 11;
constexpr int Lato = 2 * MezzoLato;
// Cells a little larger than a patch: a patch touches at most four of them.
constexpr int LatoCella = 32;

} // namespace

ImmaginiNodi::ImmaginiNodi(QSize area)
    : area_(QPoint(0, 0), area), colonne_((area.width() + LatoCella - 1) / LatoCella),
      righe_((area.height() + LatoCella - 1) / LatoCella),
      celle_(static_cast<std::size_t>(colonne_) * static_cast<std::size_t>(righe_)) {}

void ImmaginiNodi::svuota() {
    immagini_.clear();
    for (auto& indici : celle_) {
        indici.clear();
    }
}

std::size_t ImmaginiNodi::cella(int colonna, int riga) const {
    return static_cast<std::size_t>(riga) * static_cast<std::size_t>(colonne_) +
           static_cast<std::size_t>(colonna);
}

// A node far outside the drawing still counts as an image, but no point of the
// drawing reaches it. The patch's corner is found in long long: a coordinate
// near the int limits must not wrap round into the drawing.
void ImmaginiNodi::aggiungi(const QString& numero, Punto centro) {
    const long long sinistra = centro.x - MezzoLato;
    const long long alto = centro.y - MezzoLato;
    const bool dentro = sinistra + Lato > area_.left() && sinistra <= area_.right() &&
                        alto + Lato > area_.top() && alto <= area_.bottom();
    const QRect riquadro =
        dentro ? QRect(static_cast<int>(sinistra), static_cast<int>(alto), Lato, Lato) & area_
               : QRect();
    const auto indice = static_cast<std::uint32_t>(immagini_.size());
    immagini_.push_back({numero, riquadro});
    if (riquadro.isEmpty()) {
        return;
    }
    for (int riga = riquadro.top() / LatoCella; riga <= riquadro.bottom() / LatoCella; ++riga) {
        for (int colonna = riquadro.left() / LatoCella; colonna <= riquadro.right() / LatoCella;
             ++colonna) {
            celle_[cella(colonna, riga)].push_back(indice);
        }
    }
}

const ImmaginiNodi::Immagine* ImmaginiNodi::in(QPoint punto) const {
    if (!area_.contains(punto)) {
        return nullptr;
    }
    for (const std::uint32_t indice :
         celle_[cella(punto.x() / LatoCella, punto.y() / LatoCella)] | std::views::reverse) {
        if (immagini_[indice].riquadro.contains(punto)) {
            return &immagini_[indice];
        }
    }
    return nullptr;
}

} // namespace bv
