// One fuzzing sample: the bytes of a network file taken through reading,
// the document, the whole calculation and the JSON results, as the
// command-line tool takes a file.
#pragma once

#include <string>
#include <string_view>

namespace bv {

// Runs the sample; returns the calculation's error message, empty when it
// completed. Any other failure escapes as an exception.
std::string calcolaCampione(std::string_view byte);

// A message fit to show: short, one or two lines, no control characters
// that could cut it or drive a terminal.
bool messaggioPulito(std::string_view messaggio);

} // namespace bv
