// The table of a design of diameters in its three forms.
#include "esporta/tabella_progetto.h"

#include "common/numeri.h"
#include "document/file_rete.h"
#include "document/tracciato.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

namespace bv {
namespace {

// Two decimals are what a designer reads of a velocity or a cost.
std::string dueDecimali(double valore) {
    // std::round takes halves away from zero: 0.125 becomes 12.5, then 13, then 0.13.
    return TestoDaValore(std::round(valore * 100.0) / 100.0);
}

// Euro to the cent, always with both decimals.
std::string euro(double valore, Cifre cifre) {
    // Whole cents let a carry reach the euros: 1.999 becomes 200 cents and prints as 2,00.
    const long long centesimi = std::llround(valore * 100.0);
    const std::string interi = std::to_string(std::llabs(centesimi) / 100);
    // The sign is written apart from the digits because -0.50 has 0 whole euros, which would lose
    // it. An amount that rounds to 0 cents gets no minus.
    std::string testo = centesimi < 0 ? "-" : "";
    for (std::size_t k = 0; k < interi.size(); ++k) {
        // A dot goes before a digit when the digits left are a multiple of three: 1234567 gets one
        // at k = 1 (six left) and k = 4 (three left), giving 1.234.567. The k > 0 test keeps 123
        // from starting with a dot.
        if (cifre == Cifre::Lettura && k > 0 && (interi.size() - k) % 3 == 0) {
            testo += '.';
        }
        testo += interi[k];
    }
    // Two separate digits keep the leading zero, so 5 cents print as ,05.
    const long long resto = std::llabs(centesimi) % 100;
    return testo + ',' + static_cast<char>('0' + resto / 10) + static_cast<char>('0' + resto % 10);
}

std::string nomeMateriale(const std::string& esponente) {
    const auto m = tracciato::materialeDaEsponente(esponente);
    // An exponent that matches no known material is shown as it is.
    return m ? std::string(tracciato::Materiali[*m].nome) : esponente;
}

std::string elenco(const std::vector<int>& numeri) {
    std::string testo;
    for (const int n : numeri) {
        // Numbers are printed unchanged, without the + 1 that the table applies to tubazione.
        testo += (testo.empty() ? "" : ", ") + std::to_string(n);
    }
    return testo;
}

} // namespace

std::vector<RigaTabella> TabellaProgetto(const EsitoProgetto& esito, Cifre cifre) {
    // The heading is always the first row, even when no pipe changed. Its ten cells fix the order
    // of the cells pushed below.
    std::vector<RigaTabella> righe{{"Tubazione", "Materiale prima", "DN prima", "Di prima mm",
                                    "Materiale dopo", "DN dopo", "Di dopo mm", "v prima m/s",
                                    "v dopo m/s", "Costo euro"}};
    for (const TuboProgettato& t : esito.tubi) {
        if (!t.cambiato()) {
            continue;
        }
        // tubazione counts from 0 and is shown from 1. Without a previous catalogue entry in
        // prima, the material comes from the old exponent and the DN is a dash. The catalogue cost
        // is multiplied by the pipe's length, and only the result is rounded to cents.
        righe.push_back({std::to_string(t.tubazione + 1),
                         t.prima ? t.prima->materiale : nomeMateriale(t.esponentePrima),
                         t.prima ? t.prima->DN : "-", t.diametroPrima, t.dopo.materiale, t.dopo.DN,
                         TestoDaValore(t.dopo.diametro), dueDecimali(t.velocitaPrima),
                         dueDecimali(t.velocitaDopo), euro(t.dopo.costo * t.lunghezza, cifre)});
    }
    return righe;
}

std::vector<std::string> NoteProgetto(const EsitoProgetto& esito, const LimitiProgetto& limiti,
                                      Cifre cifre) {
    std::vector<std::string> note;
    std::size_t cambiate = 0;
    for (const TuboProgettato& t : esito.tubi) {
        // The same test as in TabellaProgetto, so this count equals the table's rows below the
        // heading.
        cambiate += t.cambiato() ? 1 : 0;
    }
    note.push_back("Tubazioni dimensionate: " + std::to_string(esito.tubi.size()) +
                   ", cambiate: " + std::to_string(cambiate));
    // costoPrima may hold no value, and then the note says so in place of an amount.
    note.push_back("Costo totale prima: " +
                   (esito.costoPrima ? euro(*esito.costoPrima, cifre) + " euro"
                                     : std::string("non calcolabile (tubazioni fuori catalogo)")));
    note.push_back("Costo totale dopo: " + euro(esito.costoDopo, cifre) + " euro");
    // The lists of unserved nodes and of fast pipes are reported only for a design that fails the
    // limits, each only if it has entries.
    if (!esito.fattibile) {
        note.push_back("Nessuna scelta del catalogo rispetta i limiti: i diametri sono i più grandi");
        if (!esito.nodiNonServiti.empty()) {
            note.push_back("Nodi non serviti (carico < " + TestoDaValore(limiti.Hmin) +
                           " m): " + elenco(esito.nodiNonServiti));
        }
        if (!esito.tubiVeloci.empty()) {
            note.push_back("Tubazioni troppo veloci (v > " + TestoDaValore(limiti.Vmax) +
                           " m/s): " + elenco(esito.tubiVeloci));
        }
    }
    // Reported whether or not the design is feasible, as are the nodes with too high a head below.
    if (!esito.tubiLenti.empty()) {
        note.push_back("Tubazioni sotto la velocità minima con ogni diametro (v < " +
                       TestoDaValore(limiti.Vmin) + " m/s): " + elenco(esito.tubiLenti));
    }
    // Left out for an infeasible design, although ScriviJsonProgetto writes this list in every
    // case.
    if (esito.fattibile && !esito.tubiLentiRimediabili.empty()) {
        note.push_back("Tubazioni sotto la velocità minima che un diametro minore alzerebbe, "
                       "lasciate più grandi per i carichi (v < " +
                       TestoDaValore(limiti.Vmin) + " m/s): " + elenco(esito.tubiLentiRimediabili));
    }
    if (!esito.nodiAlti.empty()) {
        note.push_back("Nodi con carico troppo alto, che i diametri non abbassano (> " +
                       TestoDaValore(limiti.Hmax) + " m): " + elenco(esito.nodiAlti));
    }
    return note;
}

namespace {

// The table's rows with their cells joined by the separator, then the notes.
std::vector<std::string> righeUnite(const EsitoProgetto& esito, const LimitiProgetto& limiti,
                                    std::string_view separatore, Cifre cifre) {
    std::vector<std::string> righe;
    for (const RigaTabella& riga : TabellaProgetto(esito, cifre)) {
        std::string testo;
        for (const std::string& cella : riga) {
            // An empty testo stands for the first cell, so that cell must never be empty or its
            // separator would be lost. The heading and the pipe numbers satisfy this.
            testo += (testo.empty() ? "" : std::string(separatore)) + cella;
        }
        righe.push_back(std::move(testo));
    }
    // An empty line parts the table from the notes.
    righe.emplace_back();
    // The returned vector lives until the loop ends, so its strings can be moved out.
    for (std::string& nota : NoteProgetto(esito, limiti, cifre)) {
        righe.push_back(std::move(nota));
    }
    return righe;
}

} // namespace

std::vector<std::string> TestoProgetto(const EsitoProgetto& esito, const LimitiProgetto& limiti) {
    return righeUnite(esito, limiti, "\t", Cifre::Lettura);
}

void ScriviCsvProgetto(const std::filesystem::path& percorso, const EsitoProgetto& esito,
                       const LimitiProgetto& limiti) {
    // The semicolon leaves the comma free for the decimals that euro writes, and Cifre::Foglio
    // leaves out the thousands dots: 1234.5 becomes 1234,50.
    scriviFileTesto(percorso, righeUnite(esito, limiti, ";", Cifre::Foglio));
}

void ScriviJsonProgetto(std::ostream& uscita, const EsitoProgetto& esito) {
    // The ordered type keeps the keys in the order they are assigned here.
    nlohmann::ordered_json json;
    json["fattibile"] = esito.fattibile;
    // The explicit wrapping gives both branches one type; a missing cost is written as null.
    json["costo_prima"] = esito.costoPrima ? nlohmann::ordered_json(*esito.costoPrima) : nullptr;
    json["costo_dopo"] = esito.costoDopo;
    // Set before the loop so that a design without pipes still has the key, with an empty array.
    json["tubazioni"] = nlohmann::ordered_json::array();
    for (const TuboProgettato& t : esito.tubi) {
        // Unlike the table, this takes in unchanged pipes too, marked by cambiata, and keeps
        // velocities and costs unrounded. A list of pairs that each start with a string becomes a
        // JSON object.
        json["tubazioni"].push_back({{"numero", t.tubazione + 1},
                                     {"cambiata", t.cambiato()},
                                     {"lunghezza", t.lunghezza},
                                     {"dn_prima", t.prima ? nlohmann::ordered_json(t.prima->DN) : nullptr},
                                     {"diametro_prima", t.diametroPrima},
                                     {"esponente_prima", t.esponentePrima},
                                     {"materiale", t.dopo.materiale},
                                     {"esponente", t.dopo.esponente},
                                     {"dn", t.dopo.DN},
                                     {"diametro", t.dopo.diametro},
                                     {"K", t.dopo.K},
                                     {"velocita_prima", t.velocitaPrima},
                                     {"velocita_dopo", t.velocitaDopo},
                                     {"costo", t.dopo.costo * t.lunghezza}});
    }
    json["nodi_non_serviti"] = esito.nodiNonServiti;
    json["tubazioni_troppo_veloci"] = esito.tubiVeloci;
    json["tubazioni_lente"] = esito.tubiLenti;
    json["tubazioni_lente_rimediabili"] = esito.tubiLentiRimediabili;
    json["nodi_troppo_alti"] = esito.nodiAlti;
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw. Accented letters stay unescaped because the third argument is false.
    uscita << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace bv
