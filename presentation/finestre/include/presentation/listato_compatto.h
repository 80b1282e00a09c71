// The lines of a results listing held compactly. The two n x n tables of a
// large network are nearly all of it: their rows hold only digits, commas,
// minus signs and tabs, and the rows of C are mostly "\t0". Such a row is
// kept as four bits a character, with a run of "\t0" in a few nibbles; any
// other line is kept as written. A line's text is produced when it is asked
// for (painted, copied, saved or printed).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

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

  private:
    // Each line begins with a byte that says how the rest is kept.
    std::vector<std::string> righe_;
    std::string scrittura_; // reused while a line is packed
};

} // namespace bv
