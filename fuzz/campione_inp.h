// One fuzzing sample of the EPANET path: the bytes of an .inp file imported,
// the network exported again, the export imported back and calculated, as
// brennvale-importa and brennvale-calcola take them.
#pragma once

#include <string>
#include <string_view>

namespace bv {

// Runs the sample; returns the first error message met (the import's, the
// export's or the calculation's), empty when every step completed. A file
// this program exported that its own importer refuses, or a line of an
// export that EPANET would not read whole, or pump curves that the export
// changed without saying so, is a finding: it escapes as
// std::logic_error, as any other failure escapes as an exception.
std::string importaCampioneInp(std::string_view byte);

} // namespace bv
