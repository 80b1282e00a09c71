// Four bits a character: the digits are 0-9, then the comma, the minus sign
// and the tab; one nibble stands for "\t0", another opens a run of "\t0"
// whose length follows in four nibbles, and the last pads a line of an odd
// number of nibbles. A packed line is its form byte, its CampiRiga, then the
// nibbles two a byte, the first in the high half.
#include "presentation/listato_compatto.h"

#include <algorithm>
#include <cstring>

namespace bv {
namespace {

enum Forma : char { Chiara = 0, Impacchettata = 1 };

constexpr std::uint8_t Virgola = 10;
constexpr std::uint8_t Meno = 11;
constexpr std::uint8_t Tab = 12;
constexpr std::uint8_t TabZero = 13;
constexpr std::uint8_t Serie = 14;
constexpr std::uint8_t Riempimento = 15;
constexpr std::uint8_t Nessuno = 0xFF; // a character without a nibble
// Shorter runs of "\t0" cost less as single nibbles.
constexpr std::size_t SerieMinima = 6;
constexpr std::size_t SerieMassima = 0xFFFF;
constexpr std::size_t NibbleConteggio = 4;
constexpr std::size_t Intestazione = 1 + sizeof(CampiRiga);

constexpr std::array<char, 13> Caratteri = {'0', '1', '2', '3', '4', '5', '6',
                                            '7', '8', '9', ',', '-', '\t'};

constexpr std::array<std::uint8_t, 256> NibbleDi = [] {
    std::array<std::uint8_t, 256> nibble{};
    nibble.fill(Nessuno);
    for (std::size_t n = 0; n < Caratteri.size(); ++n) {
        nibble[static_cast<unsigned char>(Caratteri[n])] = static_cast<std::uint8_t>(n);
    }
    return nibble;
}();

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

// The nibbles of `riga`, one a byte, and its runs between tabs; false when
// it holds a character without a nibble or a run too long to count.
bool nibbleDellaRiga(std::string_view riga, std::vector<std::uint8_t>& nibble, CampiRiga& campi) {
    nibble.resize(riga.size());
    std::uint8_t* n = nibble.data();
    std::size_t campo = 0;
    std::size_t i = 0;
    while (i < riga.size()) {
        const char c = riga[i];
        if (c != '\t') {
            const std::uint8_t v = NibbleDi[static_cast<unsigned char>(c)];
            if (v == Nessuno) {
                return false;
            }
            *n++ = v;
            ++campo;
            ++i;
            continue;
        }
        if (campo >= CampiRiga::LunghezzaMassima) {
            return false;
        }
        ++campi.primaDiTab[campo];
        if (i + 1 == riga.size() || riga[i + 1] != '0') {
            *n++ = Tab;
            campo = 0;
            ++i;
            continue;
        }
        std::size_t coppie = 1;
        std::size_t j = i + 2;
        while (coppie < SerieMassima && j + 1 < riga.size() && riga[j] == '\t' &&
               riga[j + 1] == '0') {
            ++coppie;
            j += 2;
        }
        if (coppie >= SerieMinima) {
            *n++ = Serie;
            for (std::size_t k = NibbleConteggio; k-- > 0;) {
                *n++ = static_cast<std::uint8_t>((coppie >> (4 * k)) & 0xF);
            }
        } else {
            n = std::fill_n(n, coppie, TabZero);
        }
        campi.primaDiTab[1] += static_cast<std::uint32_t>(coppie - 1);
        campo = 1;
        i = j;
    }
    nibble.resize(static_cast<std::size_t>(n - nibble.data()));
    campi.ultimo = static_cast<std::uint32_t>(campo);
    return true;
}

void impacchetta(const std::vector<std::uint8_t>& nibble, const CampiRiga& campi,
                 std::string& uscita) {
    uscita.resize(Intestazione + (nibble.size() + 1) / 2);
    uscita[0] = Impacchettata;
    std::memcpy(uscita.data() + 1, &campi, sizeof campi);
    auto* byte = reinterpret_cast<unsigned char*>(uscita.data() + Intestazione);
    const std::size_t coppie = nibble.size() / 2;
    for (std::size_t k = 0; k < coppie; ++k) {
        byte[k] = static_cast<unsigned char>((nibble[2 * k] << 4) | nibble[2 * k + 1]);
    }
    if (nibble.size() % 2 != 0) {
        byte[coppie] = static_cast<unsigned char>((nibble.back() << 4) | Riempimento);
    }
}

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
    CampiRiga campi;
    // A short line gains nothing from packing.
    if (riga.size() > 2 * Intestazione && nibbleDellaRiga(riga, nibble_, campi)) {
        impacchetta(nibble_, campi, scrittura_);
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
    const std::string& tenuta = righe_.at(i);
    if (tenuta.front() == Chiara) {
        return std::string_view(tenuta).substr(1);
    }
    spacchetta(std::string_view(tenuta).substr(Intestazione), appoggio);
    return appoggio;
}

std::string ListatoCompatto::riga(std::size_t i) const {
    std::string appoggio;
    return std::string(riga(i, appoggio));
}

std::optional<CampiRiga> ListatoCompatto::campi(std::size_t i) const {
    const std::string& tenuta = righe_.at(i);
    if (tenuta.front() == Chiara) {
        return std::nullopt;
    }
    CampiRiga campi;
    std::memcpy(&campi, tenuta.data() + 1, sizeof campi);
    return campi;
}

} // namespace bv
