// Reading the catalogue of commercial pipe sizes.
#include "dimensiona/catalogo.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "document/tracciato.h"
#include "messaggi_dimensiona.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bv {
namespace {

// The fields of a catalogue row in file order: materiale, esponente, DN, diametro, K, costo.
// leggiRiga reads them by position and messaggioColonneCatalogo repeats the 6 in its text, so a
// new column touches all three places.
constexpr std::size_t Colonne = 6;

// Also strips '\r', so a file with CRLF line ends reads like one with LF. The result is a view
// into `testo` and lives no longer than it.
std::string_view senzaSpazi(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(" \t\r");
    if (inizio == std::string_view::npos) {
        return {};
    }
    const auto fine = testo.find_last_not_of(" \t\r");
    return testo.substr(inizio, fine - inizio + 1);
}

// Empty cells are kept: "a;;b;" gives four cells, the second and the last empty. A row with a
// trailing ';' therefore has one column too many and leggiRiga refuses it.
std::vector<std::string_view> celle(std::string_view riga) {
    std::vector<std::string_view> risultato;
    std::size_t inizio = 0;
    while (true) {
        const auto fine = riga.find(';', inizio);
        // For the last cell `fine` is npos; the count is then still larger than the row, and
        // substr clips it at the end.
        risultato.push_back(senzaSpazi(riga.substr(inizio, fine - inizio)));
        if (fine == std::string_view::npos) {
            return risultato;
        }
        inizio = fine + 1;
    }
}

double numeroPositivo(std::string_view testo, std::size_t riga, std::string_view colonna,
                      bool zeroAmmesso) {
    double valore = 0.0;
    // A conversion error knows nothing of the file, so it is turned into an Errore that names the
    // row and the column.
    try {
        valore = ValoreDaTesto(testo);
    } catch (const ErroreConversione&) {
        throw Errore(messaggioNumeroCatalogo(riga, colonna, testo));
    }
    if (valore < 0.0 || (valore == 0.0 && !zeroAmmesso)) {
        throw Errore(messaggioPositivoCatalogo(riga, colonna, zeroAmmesso));
    }
    return valore;
}

// The column count is checked before anything else, since the reads of c[0] to c[5] rely on it.
TuboCommerciale leggiRiga(std::string_view testo, std::size_t riga) {
    const std::vector<std::string_view> c = celle(testo);
    if (c.size() != Colonne) {
        throw Errore(messaggioColonneCatalogo(riga, c.size()));
    }
    // Only whether the exponent is known matters here; the pipe keeps it as text, the form in
    // which networks and designs compare and write it.
    if (!tracciato::materialeDaEsponente(c[1])) {
        throw Errore(messaggioEsponenteCatalogo(riga, c[1]));
    }
    TuboCommerciale tubo;
    tubo.materiale = c[0];
    tubo.esponente = c[1];
    tubo.DN = c[2];
    tubo.diametro = numeroPositivo(c[3], riga, "il diametro interno", false);
    tubo.K = numeroPositivo(c[4], riga, "il K di Strickler", false);
    tubo.costo = numeroPositivo(c[5], riga, "il costo", true);
    return tubo;
}

} // namespace

// The first row that is neither blank nor a '#' comment is taken as the heading and dropped
// without a look at its content, so a catalogue must have one.
Catalogo LeggiCatalogo(std::string_view testo) {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (testo.starts_with(Bom)) {
        testo.remove_prefix(Bom.size());
    }
    Catalogo catalogo;
    bool intestazione = true;
    std::size_t numero = 0;
    std::size_t inizio = 0;
    // Text without a final newline ends with `inizio` at size + 1; text with one gives a last
    // empty row, which is skipped.
    while (inizio <= testo.size()) {
        auto fine = testo.find('\n', inizio);
        if (fine == std::string_view::npos) {
            fine = testo.size();
        }
        const std::string_view riga = senzaSpazi(testo.substr(inizio, fine - inizio));
        // Counted before the skips, so messages give the row as an editor shows it: with a comment
        // in row 1 and the heading in row 2, the first pipe is row 3.
        ++numero;
        inizio = fine + 1;
        if (riga.empty() || riga.front() == '#') {
            continue;
        }
        if (intestazione) {
            intestazione = false;
            continue;
        }
        catalogo.push_back(leggiRiga(riga, numero));
    }
    if (catalogo.empty()) {
        throw Errore(MessaggioCatalogoVuoto);
    }
    return catalogo;
}

Catalogo LeggiFileCatalogo(const std::filesystem::path& percorso) {
    std::error_code errore;
    std::ifstream file;
    if (std::filesystem::is_regular_file(percorso, errore)) {
        file.open(percorso, std::ios::binary);
    }
    std::ostringstream testo;
    // Inserting a buffer that yields no characters sets failbit, so a path that was not opened
    // ends in this error too.
    if (!file || !(testo << file.rdbuf())) {
        throw Errore(messaggioCatalogoIlleggibile(percorso.string()));
    }
    return LeggiCatalogo(testo.str());
}

// The match is exact, and the rows are copied in catalogue order; the result is never empty.
Catalogo SerieCatalogo(const Catalogo& catalogo, std::string_view materiale) {
    Catalogo serie;
    std::copy_if(catalogo.begin(), catalogo.end(), std::back_inserter(serie),
                 [materiale](const TuboCommerciale& t) { return t.materiale == materiale; });
    if (serie.empty()) {
        throw Errore(MessaggioSerieVuota);
    }
    return serie;
}

// Materials come in order of first appearance, each once; Dimensiona designs the series in this
// order.
std::vector<std::string> MaterialiCatalogo(const Catalogo& catalogo) {
    std::vector<std::string> materiali;
    for (const TuboCommerciale& t : catalogo) {
        if (std::find(materiali.begin(), materiali.end(), t.materiale) == materiali.end()) {
            materiali.push_back(t.materiale);
        }
    }
    return materiali;
}

} // namespace bv
