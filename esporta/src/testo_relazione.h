// A report text grown by two kinds of step: plain additions, and rows that
// always become a paragraph of their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bv {

class TestoRelazione {
  public:
    static constexpr char FineParagrafo = '\r';

    // Appends the pieces in order, joined with nothing between them.
    template <typename... Pezzi> void aggiungi(const Pezzi&... pezzi) {
        (testo_.append(pezzi), ...);
    }

    // A row starts a paragraph: after an ended paragraph (or at the start) it
    // is appended and ended; otherwise the open paragraph is ended before it
    // and the row stays open.
    void aggiungiRiga(std::string_view riga);

    // The text split at every paragraph end; a final end leaves an empty
    // last paragraph.
    std::vector<std::string> paragrafi() const;

  private:
    std::string testo_;
};

} // namespace bv
