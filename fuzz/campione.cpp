// The fuzzed path from file bytes to JSON results.
#include "campione.h"

#include "document/documento.h"
#include "document/file_rete.h"
#include "esporta/esito_json.h"
#include "solver/calcolo.h"

#include <sstream>

namespace bv {

namespace {

// A message quotes at most 80 characters of a value, each of at most 4
// bytes (a stray byte is shown as 4), around a fixed text.
constexpr std::size_t MessaggioMassimo = 1024;

} // namespace

std::string calcolaCampione(std::string_view byte) {
    TestoLetto letto = testoDaByte(byte);
    Documento documento;
    documento.sostituisciTutto(std::move(letto.righe), letto.ultimaSenzaACapo);

    // Few iterations keep each sample fast; every path of the loop is still run.
    const ImpostazioniCalcolo impostazioni{.IterazioniMax = "5", .MostraIterazioni = true};
    StatoCalcolo stato;
    const EsitoCalcolo esito =
        EseguiCalcolo(documento.righe(), impostazioni, stato, 0, ControlloCalcolo{});
    if (esito.completato) {
        std::ostringstream json;
        scriviEsitoJson(json, esito, stato);
    }
    return esito.errore;
}

bool messaggioPulito(std::string_view messaggio) {
    if (messaggio.size() > MessaggioMassimo) {
        return false;
    }
    for (const char c : messaggio) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == '\x7F') {
            return false;
        }
    }
    return true;
}

} // namespace bv
