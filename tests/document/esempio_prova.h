// The small three-node network used as a worked example, built through the
// same writers the new-network dialog and the editor use.
#pragma once

#include "document/documento.h"

namespace bv::prova {

Documento reteProva();

} // namespace bv::prova
