// Tags are written and read by this file only: a tag that does not follow the
// pattern exactly is someone else's and is left alone.
#include "inp_etichette.h"

#include "common/numeri.h"
#include "document/tracciato.h"
#include "inp_numeri.h"

#include <algorithm>
#include <cctype>

namespace bv::inp {
namespace {

// Starts both the tags and the curve ids, and the readers match it exactly, so changing it makes
// files written earlier unrecognizable.
constexpr std::string_view Prefisso = "brennvale:";
constexpr std::string_view Pompa = "pompa";
constexpr std::string_view Strickler = "K";

// A number written as this program writes it: digits, no leading zero.
std::optional<std::size_t> numeroScritto(std::string_view testo) {
    // At most nine digits, so std::stoul cannot overflow. Refusing a leading zero also refuses 0
    // itself and leaves each number a single spelling.
    const bool cifre =
        !testo.empty() && testo.size() < 10 && testo.front() != '0' &&
        std::all_of(testo.begin(), testo.end(), [](unsigned char c) { return std::isdigit(c); });
    return cifre ? std::optional(std::stoul(std::string(testo))) : std::nullopt;
}

// Splits "brennvale:a:b" into its fields after the prefix, and reads the
// number; none when the tag is not this program's.
std::optional<std::pair<std::size_t, std::vector<std::string_view>>>
campiEtichetta(std::string_view etichetta) {
    if (!etichetta.starts_with(Prefisso)) {
        return std::nullopt;
    }
    etichetta.remove_prefix(Prefisso.size());
    std::vector<std::string_view> campi;
    // Adds at least one field, even an empty one, so campi.front() below is valid. At the last
    // field fine is npos, and substr cuts the oversized length at the end of the text.
    for (std::size_t inizio = 0;;) {
        const std::size_t fine = etichetta.find(':', inizio);
        campi.push_back(etichetta.substr(inizio, fine - inizio));
        if (fine == std::string_view::npos) {
            break;
        }
        inizio = fine + 1;
    }
    const std::optional<std::size_t> numero = numeroScritto(campi.front());
    if (!numero) {
        return std::nullopt;
    }
    // The number goes out separately, leaving only the optional fields. They are views into the
    // caller's tag and must not outlive it.
    campi.erase(campi.begin());
    return std::pair{*numero, std::move(campi)};
}

// A pump number the calculation reads as a number other than 0.
bool numeroPompa(std::string_view testo) {
    const std::optional<double> numero = valoreDocumento(testo);
    return numero && *numero != 0.0;
}

// Accepts the number alone or with one pump field: "brennvale:3:pompa1" gives numero 3 and pompa
// "1", while a second extra field makes the tag foreign.
std::optional<EtichettaNodo> leggiNodo(std::string_view etichetta) {
    const auto campi = campiEtichetta(etichetta);
    if (!campi || campi->second.size() > 1) {
        return std::nullopt;
    }
    EtichettaNodo nodo{campi->first, std::nullopt};
    if (!campi->second.empty()) {
        const std::string_view pompa = campi->second.front();
        if (!pompa.starts_with(Pompa) || !numeroPompa(pompa.substr(Pompa.size()))) {
            return std::nullopt;
        }
        // Keeps the text after the word, not its value, so the pump number returns as it was
        // written.
        nodo.pompa = std::string(pompa.substr(Pompa.size()));
    }
    return nodo;
}

// The match is exact, case included; the result is an index into tracciato::Materiali, the same
// one etichettaTubazione takes.
std::optional<std::size_t> materiale(std::string_view nome) {
    for (std::size_t i = 0; i < std::size(tracciato::Materiali); ++i) {
        if (tracciato::Materiali[i].nome == nome) {
            return i;
        }
    }
    return std::nullopt;
}

// The material and the K, each at most once.
std::optional<EtichettaTubazione> leggiTubazione(std::string_view etichetta) {
    const auto campi = campiEtichetta(etichetta);
    if (!campi) {
        return std::nullopt;
    }
    EtichettaTubazione tubazione{campi->first, std::nullopt, std::nullopt};
    for (const std::string_view campo : campi->second) {
        // The fields may come in either order: "brennvale:12:ghisa:K94,5" gives number 12, the
        // entry for ghisa and K 94.5. A repeated material or K, or an unknown field, reaches the
        // last branch and rejects the whole tag.
        if (const auto m = materiale(campo); m && !tubazione.materiale) {
            tubazione.materiale = m;
        } else if (const auto K = campo.starts_with(Strickler) ? valoreDocumento(campo.substr(1))
                                                               : std::nullopt;
                   K && *K > 0.0 && !tubazione.K) {
            tubazione.K = K;
        } else {
            return std::nullopt;
        }
    }
    return tubazione;
}

std::string numero(std::size_t n) {
    return TestoDaIntero(static_cast<long long>(n));
}

} // namespace

std::string etichettaNodo(std::size_t n, const std::optional<std::string>& pompa) {
    std::string etichetta = std::string(Prefisso) + numero(n);
    if (pompa) {
        etichetta += ":" + std::string(Pompa) + *pompa;
    }
    return etichetta;
}

std::string etichettaTubazione(std::size_t n, std::optional<std::size_t> materiale, double K) {
    std::string etichetta = std::string(Prefisso) + numero(n);
    // An exponent that matches no material leaves this field out, giving for example
    // "brennvale:3:K94,5", which leggiTubazione still accepts.
    if (materiale) {
        etichetta += ":" + std::string(tracciato::Materiali[*materiale].nome);
    }
    etichetta += ":" + std::string(Strickler) + TestoDaValore(K);
    return etichetta;
}

// Has no colon between the word and the number, so campiEtichetta finds no number in its first
// field and cannot take a curve id for a tag.
std::string idCurvaPompa(std::size_t pompa) {
    return std::string(Prefisso) + std::string(Pompa) + numero(pompa);
}

// Undoes idCurvaPompa: "brennvale:pompa2" gives 2, while "brennvale:pompa02" gives none, so two
// different ids cannot name the same pump.
std::optional<std::size_t> pompaDaIdCurva(std::string_view id) {
    const std::string inizio = std::string(Prefisso) + std::string(Pompa);
    return id.starts_with(inizio) ? numeroScritto(id.substr(inizio.size())) : std::nullopt;
}

// Sorts each row by element type and id first, and only then reads its tag. Every row needs at
// least one field, since the first is read unchecked.
EtichetteLette leggiEtichette(const std::vector<RigaDati>& righe,
                              const std::map<std::string, std::size_t>& nodi,
                              const std::map<std::string, std::size_t>& tubazioni,
                              const std::set<std::string>& altriCollegamenti) {
    EtichetteLette lette;
    for (const RigaDati& riga : righe) {
        const std::string tipo = maiuscolo(riga.campi[0]);
        // A row with a single field has no id, so it is reported under that field.
        const std::string& id = riga.campi.size() > 1 ? riga.campi[1] : riga.campi[0];
        // A missing tag becomes an empty view, which lacks the prefix and so counts as foreign on
        // a known node or pipe.
        const std::string_view etichetta =
            riga.campi.size() > 2 ? std::string_view(riga.campi[2]) : std::string_view();
        if (tipo == "NODE" && nodi.contains(id)) {
            if (const auto nodo = leggiNodo(etichetta)) {
                // When a node has several readable tags the last one wins; a foreign tag adds the
                // id to estranee but does not remove one already read.
                lette.nodi[nodi.at(id)] = *nodo;
            } else {
                lette.estranee.push_back(id);
            }
        } else if (tipo == "LINK" && tubazioni.contains(id)) {
            if (const auto tubazione = leggiTubazione(etichetta)) {
                lette.tubazioni[tubazioni.at(id)] = *tubazione;
            } else {
                // Tags that do not follow the pattern are reported by id, and the pipe gets no
                // entry from them.
                lette.estranee.push_back(id);
            }
        } else if (!(tipo == "LINK" && altriCollegamenti.contains(id))) {
            // Takes rows with another type word as well as unknown ids. Tags of links in
            // altriCollegamenti are passed over without a report.
            lette.sconosciute.push_back(id);
        }
    }
    return lette;
}

} // namespace bv::inp
