// The tool pictures of the windows: 42 x 42 line drawings painted at start-up,
// in one stroke colour, so that every window's tools look alike.
#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>

#include <functional>

class QPainter;

namespace bv {

using PitturaIcona = std::function<void(QPainter&)>;

inline const QColor TrattoIcone(20, 60, 90);
inline const QColor FoglioIcone(250, 250, 245);

// The calculate tool, the same in the palette and in the calculation window:
// a calculator with its display and keys.
void calcolatrice(QPainter& p);

// Saving: a sheet sliding into a disk. Printing: a printer with a sheet coming out.
void salvataggio(QPainter& p);
void stampante(QPainter& p);

enum class FondoIcona { Trasparente, Tessera };

// The picture painted for `nome` by its entry in `pitture`, on a transparent
// picture or on a light rounded tile; an empty picture for an unknown name.
QPixmap iconaStrumento(const QHash<QString, PitturaIcona>& pitture, const QString& nome,
                       FondoIcona fondo);

// The background of a window with tools along its top edge: the windows'
// green with a band behind the tools that fades from the colour given.
QPixmap sfondoConBanda(int larghezza, int altezza, const QColor& cimaBanda);

} // namespace bv
