// UTF-8 and UTF-16 code points for the text conversions of the file reader
// and writer. Malformed input never fails: it becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bv::utf8 {

inline constexpr char32_t Sostituzione = 0xFFFD;

// Appends the UTF-8 bytes of one code point.
void aggiungiCodice(std::string& uscita, char32_t codice);

// Decodes the code point starting at pos and moves pos past it. A malformed,
// overlong or truncated sequence yields U+FFFD and consumes one byte.
char32_t leggiCodice(std::string_view testo, std::size_t& pos);

// The same text with every malformed sequence replaced by U+FFFD.
std::string valido(std::string_view testo);

// UTF-16 bytes (without byte-order mark) to UTF-8; lone surrogates and an
// odd final byte become U+FFFD.
std::string daUtf16(std::string_view byte, bool bigEndian);

} // namespace bv::utf8
