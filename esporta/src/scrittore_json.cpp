// JSON text written element by element.
#include "scrittore_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace bv {

namespace {
// Text gathers in blocco_ up to fine_ and reaches the stream when the next piece would not fit or
// scarica is called. Writers ask spazio for a place, fill it, then advance fine_. Counters in
// elementi_, one per open level, decide commas and indentation.
constexpr std::size_t DimensioneBlocco = 1 << 16;
}

ScrittoreJson::ScrittoreJson(std::ostream& uscita) : uscita_(uscita), blocco_(DimensioneBlocco, '\0') {}

void ScrittoreJson::faiSpazio(std::size_t caratteri) {
    scarica();
    // After the flush fine_ is 0, so only a piece longer than the whole block makes it grow.
    if (caratteri > blocco_.size()) {
        blocco_.resize(caratteri);
    }
}

void ScrittoreJson::scarica() {
    uscita_.write(blocco_.data(), static_cast<std::streamsize>(fine_));
    fine_ = 0;
}

void ScrittoreJson::aCapoProfondo() {
    const std::size_t rientro = 2 * elementi_.size();
    char* testo = spazio(1 + rientro);
    *testo = '\n';
    std::fill_n(testo + 1, rientro, ' ');
    fine_ += 1 + rientro;
}

void ScrittoreJson::apri(char parentesi) {
    *spazio(1) = parentesi;
    ++fine_;
    elementi_.push_back(0);
}

void ScrittoreJson::chiudi(char parentesi) {
    // Read the count before the pop, and break the line after it, so the bracket lines up with its
    // parent level.
    const bool vuoto = elementi_.back() == 0;
    elementi_.pop_back();
    if (!vuoto) {
        aCapo();
    }
    *spazio(1) = parentesi;
    ++fine_;
}

void ScrittoreJson::valore(double numero) {
    if (!std::isfinite(numero)) {
        scrivi("null"); // JSON has no infinity or NaN
        return;
    }
    // The JSON library's own shortest round-trip form ("50.0", "1e-05").
    constexpr std::size_t Massimo = 64;
    char* testo = spazio(Massimo);
    fine_ += static_cast<std::size_t>(nlohmann::detail::to_chars(testo, testo + Massimo, numero) - testo);
}

void ScrittoreJson::valore(long long numero) {
    constexpr std::size_t Massimo = 24;
    // The longest value, the minimum long long, takes 20 characters.
    char* testo = spazio(Massimo);
    fine_ += static_cast<std::size_t>(std::to_chars(testo, testo + Massimo, numero).ptr - testo);
}

void ScrittoreJson::valore(bool verita) {
    scrivi(verita ? "true" : "false");
}

} // namespace bv
