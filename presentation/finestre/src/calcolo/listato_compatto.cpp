// Four bits a character: the digits are 0-9, then the comma, the minus sign
// and the tab; one nibble stands for "\t0", another opens a run of "\t0"
// whose length follows in four nibbles, and the last pads a line of an odd
// number of nibbles.
#include "presentation/listato_compatto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace bv {
namespace {

enum Forma : char { Chiara = 0, Impacchettata = 1 };

constexpr std::uint8_t Virgola = 10;
constexpr std::uint8_t Meno = 11;
constexpr std::uint8_t Tab = 12;
constexpr std::uint8_t TabZero = 13;
constexpr std::uint8_t Serie = 14;
constexpr std::uint8_t Riempimento = 15;
// Shorter runs of "\t0" cost less as single nibbles.
constexpr std::size_t SerieMinima = 6;
constexpr std::size_t SerieMassima = 0xFFFF;
constexpr std::size_t NibbleConteggio = 4;

constexpr std::array<char, 13> Caratteri = {'0', '1', '2', '3', '4', '5', '6',
                                            '7', '8', '9', ',', '-', '\t'};

std::optional<std::uint8_t> nibbleDi(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    switch (c) {
    case ',':
        return Virgola;
    case '-':
        return Meno;
    case '\t':
        return Tab;
    default:
        return std::nullopt;
    }
}

// Nibbles packed two a byte, the first in the high half.
class Nibble {
  public:
    explicit Nibble(std::string& uscita) : uscita_(uscita) {}
    void metti(std::uint8_t n) {
        if (meta_) {
            uscita_.back() = static_cast<char>(static_cast<std::uint8_t>(uscita_.back()) | n);
        } else {
            uscita_.push_back(static_cast<char>(n << 4));
        }
        meta_ = !meta_;
    }
    void chiudi() {
        if (meta_) {
            metti(Riempimento);
        }
    }

  private:
    std::string& uscita_;
    bool meta_ = false;
};

// Packs `riga` after the form byte; false when it holds a character without
// a nibble.
bool impacchetta(std::string_view riga, std::string& uscita) {
    uscita.assign(1, Impacchettata);
    Nibble nibble(uscita);
    std::size_t i = 0;
    while (i < riga.size()) {
        std::size_t coppie = 0;
        while (coppie < SerieMassima && i + 2 * coppie + 1 < riga.size() &&
               riga[i + 2 * coppie] == '\t' && riga[i + 2 * coppie + 1] == '0') {
            ++coppie;
        }
        if (coppie >= SerieMinima) {
            nibble.metti(Serie);
            for (std::size_t k = NibbleConteggio; k-- > 0;) {
                nibble.metti(static_cast<std::uint8_t>((coppie >> (4 * k)) & 0xF));
            }
            i += 2 * coppie;
        } else if (coppie > 0) {
            nibble.metti(TabZero);
            i += 2;
        } else if (const auto n = nibbleDi(riga[i])) {
            nibble.metti(*n);
            ++i;
        } else {
            return false;
        }
    }
    nibble.chiudi();
    return true;
}

// The two characters of a byte whose nibbles are both plain characters; 0
// for a byte with a nibble that needs more than a table look-up.
constexpr std::array<std::array<char, 2>, 256> CoppieDiCaratteri = [] {
    std::array<std::array<char, 2>, 256> coppie{};
    for (std::size_t b = 0; b < 256; ++b) {
        if ((b >> 4) < Caratteri.size() && (b & 0xF) < Caratteri.size()) {
            coppie[b] = {Caratteri[b >> 4], Caratteri[b & 0xF]};
        }
    }
    return coppie;
}();

void spacchetta(std::string_view byte, std::string& uscita) {
    uscita.clear();
    const auto nibble = [&](std::size_t p) {
        const auto b = static_cast<std::uint8_t>(byte[p / 2]);
        return static_cast<std::uint8_t>(p % 2 == 0 ? b >> 4 : b & 0xF);
    };
    const std::size_t fine = 2 * byte.size();
    std::size_t p = 0;
    while (p < fine) {
        if (p % 2 == 0) {
            const auto& coppia = CoppieDiCaratteri[static_cast<std::uint8_t>(byte[p / 2])];
            if (coppia[0] != 0) {
                uscita.append(coppia.data(), 2);
                p += 2;
                continue;
            }
        }
        const std::uint8_t n = nibble(p++);
        if (n < Caratteri.size()) {
            uscita.push_back(Caratteri[n]);
        } else if (n == TabZero) {
            uscita.append("\t0");
        } else if (n == Serie) {
            std::size_t coppie = 0;
            for (std::size_t k = 0; k < NibbleConteggio; ++k) {
                coppie = (coppie << 4) | nibble(p++);
            }
            for (std::size_t k = 0; k < coppie; ++k) {
                uscita.append("\t0");
            }
        }
    }
}

} // namespace

ListatoCompatto::ListatoCompatto(std::initializer_list<std::string_view> righe) {
    for (const std::string_view riga : righe) {
        aggiungi(riga);
    }
}

ListatoCompatto::ListatoCompatto(const std::vector<std::string>& righe) {
    for (const std::string& riga : righe) {
        aggiungi(riga);
    }
}

void ListatoCompatto::aggiungi(std::string_view riga) {
    if (impacchetta(riga, scrittura_) && scrittura_.size() < riga.size() + 1) {
        righe_.emplace_back(scrittura_);
        return;
    }
    std::string chiara;
    chiara.reserve(riga.size() + 1);
    chiara.push_back(Chiara);
    chiara.append(riga);
    righe_.push_back(std::move(chiara));
}

void ListatoCompatto::aggiungiBlocco(std::string_view blocco) {
    while (!blocco.empty()) {
        const std::size_t capo = std::min(blocco.find('\n'), blocco.size());
        aggiungi(blocco.substr(0, capo));
        blocco.remove_prefix(std::min(capo + 1, blocco.size()));
    }
}

std::string_view ListatoCompatto::riga(std::size_t i, std::string& appoggio) const {
    const std::string_view tenuta = std::string_view(righe_.at(i)).substr(1);
    if (righe_[i].front() == Chiara) {
        return tenuta;
    }
    spacchetta(tenuta, appoggio);
    return appoggio;
}

std::string ListatoCompatto::riga(std::size_t i) const {
    std::string appoggio;
    return std::string(riga(i, appoggio));
}

} // namespace bv
