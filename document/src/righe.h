// Splitting a text into lines, shared by the document and the file reader.
#pragma once

#include <string_view>

#include "document/file_rete.h"

namespace bv {

// CR, LF and CR LF each end a line; a final line break starts no empty line,
// and its absence is reported so that a save can keep the shape.
TestoLetto dividiInRighe(std::string_view testo);

} // namespace bv
