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
    void chiave(std::string_view nome);
    // An element of an array (a member's value follows its key directly).
    void elemento();

    void valore(double numero);
    void valore(long long numero);
    void valore(bool verita);

    // Member shorthands: key and value.
    template <typename T> void membro(std::string_view nome, T numero) {
        chiave(nome);
        valore(numero);
    }

    void scarica();

  private:
    void apri(char parentesi);
    void chiudi(char parentesi);
    void aCapo();
    // Room for `caratteri` more characters at the end of the text.
    char* spazio(std::size_t caratteri);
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
