// JSON text written element by element.
#include "scrittore_json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace bv {

namespace {
constexpr std::size_t DimensioneBlocco = 1 << 16;
}

void ScrittoreJson::scrivi(std::string_view testo) {
    blocco_.append(testo);
    if (blocco_.size() >= DimensioneBlocco) {
        scarica();
    }
}

void ScrittoreJson::scarica() {
    uscita_.write(blocco_.data(), static_cast<std::streamsize>(blocco_.size()));
    blocco_.clear();
}

void ScrittoreJson::aCapo() {
    blocco_ += '\n';
    blocco_.append(2 * elementi_.size(), ' ');
}

void ScrittoreJson::elemento() {
    if (elementi_.empty()) {
        return; // the outermost value
    }
    if (elementi_.back()++ > 0) {
        blocco_ += ',';
    }
    aCapo();
}

void ScrittoreJson::chiave(std::string_view nome) {
    elemento();
    blocco_ += '"';
    blocco_.append(nome);
    scrivi("\": ");
}

void ScrittoreJson::apri(char parentesi) {
    blocco_ += parentesi;
    elementi_.push_back(0);
}

void ScrittoreJson::chiudi(char parentesi) {
    const bool vuoto = elementi_.back() == 0;
    elementi_.pop_back();
    if (!vuoto) {
        aCapo();
    }
    blocco_ += parentesi;
}

void ScrittoreJson::valore(double numero) {
    if (!std::isfinite(numero)) {
        scrivi("null"); // JSON has no infinity or NaN
        return;
    }
    // The JSON library's own shortest round-trip form ("50.0", "1e-05").
    char testo[64];
    const char* fine = nlohmann::detail::to_chars(testo, testo + sizeof testo, numero);
    scrivi({testo, static_cast<std::size_t>(fine - testo)});
}

void ScrittoreJson::valore(long long numero) {
    char testo[24];
    const auto fine = std::to_chars(testo, testo + sizeof testo, numero).ptr;
    scrivi({testo, static_cast<std::size_t>(fine - testo)});
}

void ScrittoreJson::valore(bool verita) {
    scrivi(verita ? "true" : "false");
}

} // namespace bv
