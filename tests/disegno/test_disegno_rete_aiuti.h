// Small networks and pixel probes shared by the drawing tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <optional>
#include <string>

#include "document/documento.h"

namespace bv::test {

// A network header (name, designer, background or none, no pumps) and the
// start of the network data, as a new network leaves it.
Documento reteVuota(std::optional<std::string> sfondo = std::nullopt);

// Appends a node record; pump "no" means none.
void aggiungiNodo(Documento& documento, int numero, int x, int y, bool serbatoio = false,
                  const std::string& pompa = "no");
// Appends an arc record from node da to node a.
void aggiungiArco(Documento& documento, int numero, const std::string& da, const std::string& a);

QColor colore(const QImage& immagine, int x, int y);

// The smallest rectangle holding every pixel of the given colour in the
// region, or an empty rectangle when there is none.
QRect riquadroDelColore(const QImage& immagine, const QColor& colore, const QRect& regione);

// Whether every pixel of the image is white.
bool tuttoBianco(const QImage& immagine);

} // namespace bv::test
