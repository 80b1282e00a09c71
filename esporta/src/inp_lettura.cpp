// Splitting an .inp file into sections and fields. A ';' starts a comment;
// fields are separated by blanks or tabs and may be quoted with '"'.
#include "inp_lettura.h"

#include "common/errori.h"
#include "inp_messaggi.h"
#include "inp_righe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace bv::inp {
namespace {

// The names are in upper case because leggiSezioni upper-cases a header before looking it up here,
// so a name added in mixed case would never match. END is not among them: it is handled before the
// lookup.
constexpr std::array<std::string_view, 29> SezioniNote{
    "TITLE",     "JUNCTIONS", "RESERVOIRS", "TANKS",   "PIPES",     "PUMPS",
    "VALVES",    "CONTROLS",  "RULES",      "DEMANDS", "SOURCES",   "EMITTERS",
    "PATTERNS",  "CURVES",    "QUALITY",    "STATUS",  "ROUGHNESS", "ENERGY",
    "REACTIONS", "MIXING",    "REPORT",     "TIMES",   "OPTIONS",   "COORDINATES",
    "VERTICES",  "LABELS",    "BACKDROP",   "TAGS",    "LEAKAGE"};

bool spazio(char c) {
    return c == ' ' || c == '\t';
}

// Walks the line once and stops at the first ';' outside quotes, so a line that is blank or only a
// comment gives no fields. The line P1 "a; b" 12 ; note gives P1, a; b and 12.
std::vector<std::string> campi(std::string_view riga) {
    std::vector<std::string> risultato;
    std::size_t i = 0;
    while (i < riga.size() && riga[i] != ';') {
        if (spazio(riga[i])) {
            ++i;
        } else if (riga[i] == '"') {
            const std::size_t fine = riga.find('"', i + 1);
            // A quote that is never closed takes the rest of the line, ';' included. Two quotes
            // side by side give an empty field, which still counts as a field.
            const std::size_t stop = fine == std::string_view::npos ? riga.size() : fine;
            risultato.emplace_back(riga.substr(i + 1, stop - i - 1));
            // After an unclosed quote i ends one past the size; the loop tests i < size first, so
            // the line is not read there.
            i = stop + 1;
        } else {
            const std::size_t inizio = i;
            // A quote inside a word does not open a quoted field: ab"c d" gives ab"c and d".
            while (i < riga.size() && !spazio(riga[i]) && riga[i] != ';') {
                ++i;
            }
            risultato.emplace_back(riga.substr(inizio, i - inizio));
        }
    }
    return risultato;
}

std::string_view senzaSpaziAiLati(std::string_view testo) {
    while (!testo.empty() && spazio(testo.front())) {
        testo.remove_prefix(1);
    }
    while (!testo.empty() && spazio(testo.back())) {
        testo.remove_suffix(1);
    }
    return testo;
}

} // namespace

std::string maiuscolo(std::string_view testo) {
    std::string m(testo);
    // The lambda takes unsigned char because toupper is undefined for the negative values that a
    // plain char can hold.
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return std::toupper(c); });
    return m;
}

FileInp leggiSezioni(const std::vector<std::string>& righe) {
    FileInp file;
    std::string sezione;
    std::string commento;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const std::string_view riga = senzaSpaziAiLati(righe[i]);
        if (riga.starts_with('[')) {
            const std::size_t chiusa = riga.find(']');
            // A header without ']' is accepted, its name running to the end of the line; text
            // after a ']' is ignored.
            const std::string nome = maiuscolo(
                riga.substr(1, chiusa == std::string_view::npos ? riga.npos : chiusa - 1));
            if (nome == "END") {
                break;
            }
            if (std::find(SezioniNote.begin(), SezioniNote.end(), nome) == SezioniNote.end()) {
                throw Errore(
                    erroreRiga(i + 1, motivoSezioneSconosciuta(chiusa == std::string_view::npos
                                                                   ? riga
                                                                   : riga.substr(0, chiusa + 1))));
            }
            sezione = nome;
            commento.clear();
            continue;
        }
        // Title lines go round campi, so their quotes, semicolons and inner blanks survive; empty
        // ones are dropped.
        if (sezione == "TITLE") {
            if (!riga.empty()) {
                file.titolo.emplace_back(titoloLetto(riga));
            }
            continue;
        }
        std::vector<std::string> valori = campi(riga);
        // A blank line lands here too and empties commento, so a comment separated from its data
        // by a blank line is not attached.
        if (valori.empty()) {
            const std::size_t inizio = riga.find(';');
            commento = inizio == std::string_view::npos ? "" : riga.substr(inizio + 1);
            continue;
        }
        // Checked only once there are fields, so comments and blank lines may come before the
        // first section.
        if (sezione.empty()) {
            throw Errore(erroreRiga(i + 1, motivoFuoriSezione()));
        }
        file.sezioni[sezione].push_back({i + 1, std::move(valori), std::move(commento)});
        // commento has just been moved from, so clear() gives it a known empty value before the
        // next line.
        commento.clear();
    }
    return file;
}

} // namespace bv::inp
