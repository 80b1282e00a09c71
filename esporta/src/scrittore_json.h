// A JSON text written as it is produced, indented by two blanks per level:
// an element per line, "[]" and "{}" when empty. Composed in a block of
// fixed size that goes to the stream whenever it fills.
#pragma once

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

class ScrittoreJson {
  public:
    explicit ScrittoreJson(std::ostream& uscita);
    ScrittoreJson(const ScrittoreJson&) = delete;
    ScrittoreJson& operator=(const ScrittoreJson&) = delete;
    ~ScrittoreJson() { scarica(); }

    void apriOggetto() { apri('{'); }
    void chiudiOggetto() { chiudi('}'); }
    void apriVettore() { apri('['); }
    void chiudiVettore() { chiudi(']'); }

    // The key of the next member; it must need no escaping.
    void chiave(std::string_view nome) {
        elemento();
        char* testo = spazio(nome.size() + 4);
        *testo = '"';
        std::memcpy(testo + 1, nome.data(), nome.size());
        std::memcpy(testo + 1 + nome.size(), "\": ", 3);
        fine_ += nome.size() + 4;
    }
    // An element of an array (a member's value follows its key directly).
    void elemento() {
        if (elementi_.empty()) {
            return; // the outermost value
        }
        if (elementi_.back()++ > 0) {
            *spazio(1) = ',';
            ++fine_;
        }
        aCapo();
    }

    void valore(double numero);
    void valore(long long numero);
    void valore(bool verita);

    // Member shorthands: key and value. A key written as a literal has its
    // length known where it is copied.
    template <std::size_t N, typename T> void membro(const char (&nome)[N], T numero) {
        chiave(std::string_view(nome, N - 1));
        valore(numero);
    }

    void scarica();

  private:
    void apri(char parentesi);
    void chiudi(char parentesi);
    // A new line indented to the open levels.
    void aCapo() {
        constexpr std::string_view Rientro = "\n                ";
        const std::size_t lunghezza = 1 + 2 * elementi_.size();
        if (lunghezza > Rientro.size()) {
            aCapoProfondo();
            return;
        }
        std::memcpy(spazio(Rientro.size()), Rientro.data(), Rientro.size());
        fine_ += lunghezza;
    }
    void aCapoProfondo();
    // Room for `caratteri` more characters at the end of the text.
    char* spazio(std::size_t caratteri) {
        if (fine_ + caratteri > blocco_.size()) [[unlikely]] {
            faiSpazio(caratteri);
        }
        return blocco_.data() + fine_;
    }
    void faiSpazio(std::size_t caratteri);
    void scrivi(std::string_view testo) {
        std::memcpy(spazio(testo.size()), testo.data(), testo.size());
        fine_ += testo.size();
    }

    std::ostream& uscita_;
    std::string blocco_; // the text not yet written in [0, fine_)
    std::size_t fine_ = 0;
    std::vector<std::size_t> elementi_; // elements written so far, per open level
};

} // namespace bv
