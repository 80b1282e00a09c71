// Growth of the report text and its split into paragraphs.
#include "testo_relazione.h"

namespace bv {

// One string holds the whole text with '\r' as paragraph end; its last character decides how a row
// joins, and paragrafi cuts at each mark.
void TestoRelazione::aggiungiRiga(std::string_view riga) {
    if (testo_.empty() || testo_.back() == FineParagrafo) {
        testo_.append(riga);
        testo_ += FineParagrafo;
    } else {
        testo_ += FineParagrafo;
        testo_.append(riga);
    }
}

std::vector<std::string> TestoRelazione::paragrafi() const {
    std::vector<std::string> paragrafi;
    std::size_t inizio = 0;
    for (std::size_t fine; (fine = testo_.find(FineParagrafo, inizio)) != std::string::npos;
         inizio = fine + 1) {
        paragrafi.emplace_back(testo_, inizio, fine - inizio);
    }
    // Runs even when no mark was found, so an empty text gives one empty paragraph.
    paragrafi.emplace_back(testo_, inizio);
    return paragrafi;
}

} // namespace bv
