// The lines of a results listing held compactly. The two n x n tables of a
// large network are nearly all of it: their rows hold only digits, commas,
// minus signs and tabs, and the rows of C are mostly "\t0". Such a row is
// kept as four bits a character, with a run of "\t0" in a few nibbles, and
// with how its characters fall between its tabs, which measures it in a
// fixed-pitch font without unpacking it; any other line is kept as written.
// A line's text is produced when it is asked for (painted, copied, saved or
// printed).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

// The characters of a line between its tabs: how many of the runs ended by
// a tab have each length, and the length of the run after the last tab.
struct CampiRiga {
    static constexpr std::size_t LunghezzaMassima = 32;
    std::array<std::uint32_t, LunghezzaMassima> primaDiTab{};
    std::uint32_t ultimo = 0;
};

class ListatoCompatto {
  public:
    ListatoCompatto() = default;
    ListatoCompatto(std::initializer_list<std::string_view> righe);
    explicit ListatoCompatto(const std::vector<std::string>& righe);

    void aggiungi(std::string_view riga);
    // Whole lines, each ended by "\n", as a listing's destination receives them.
    void aggiungiBlocco(std::string_view blocco);

    std::size_t size() const { return righe_.size(); }
    bool empty() const { return righe_.empty(); }

    // Line `i`: a view of the line as kept, or of `appoggio` into which a
    // packed line is unpacked (valid until `appoggio` changes).
    std::string_view riga(std::size_t i, std::string& appoggio) const;
    std::string riga(std::size_t i) const;
    // The runs between tabs of a packed line; none for a line kept as written.
    std::optional<CampiRiga> campi(std::size_t i) const;

  private:
    // Each line begins with a byte that says how the rest is kept.
    std::vector<std::string> righe_;
    std::string scrittura_;            // reused while a line is packed
    std::vector<std::uint8_t> nibble_; // the same, a nibble a byte
};

} // namespace bv
