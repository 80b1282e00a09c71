// Warnings about values typed in the pipe panel and the node dialog. The
// values are stored as typed all the same (network files rely on it); the
// warning only tells the user at once what the calculation will refuse.
#pragma once

#include <QString>

#include "document/documento.h"

namespace bv {

// Whether empty fields count as values that are not numbers: not while the
// user is still typing, yes once the values have been stored.
enum class Vuoti { Ignorati, Segnalati };

// "<campo>: non è un numero", or the empty text.
QString avvisoNumero(const std::string& testo, const QString& campo, Vuoti vuoti);

// The first problem of a pipe: an end node that the document does not hold,
// or a length, roughness or diameter that is not a number; or the empty text.
QString avvisoArco(const Documento& documento, const DatiNuovoArco& arco, Vuoti vuoti);

} // namespace bv
