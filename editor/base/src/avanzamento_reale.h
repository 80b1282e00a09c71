// The progress window of the running program.
#pragma once

#include "editor/servizi_piattaforma.h"

namespace bv {

std::unique_ptr<Avanzamento> creaAvanzamentoReale(QWidget* genitore, const QString& titolo);

} // namespace bv
