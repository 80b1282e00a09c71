// The fuzzed EPANET path: import, export, import of the export, calculation.
#include "campione_inp.h"

#include "common/errori.h"
#include "document/file_rete.h"
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"
#include "solver/calcolo.h"

#include <stdexcept>

namespace bv {

namespace {

// EPANET reads at most 1,023 bytes of a line, CR LF included.
constexpr std::size_t ByteMassimiRigaEpanet = 1021;

std::string calcola(const std::vector<std::string>& rete) {
    ImpostazioniCalcolo impostazioni;
    impostazioni.IterazioniMax = "5";
    StatoCalcolo stato;
    return EseguiCalcolo(rete, impostazioni, stato, 0, ControlloCalcolo{}).errore;
}

} // namespace

std::string importaCampioneInp(std::string_view byte) {
    ReteImportata rete;
    InpEsportato inp;
    try {
        rete = importaInp(testoDaByte(byte).righe);
        inp = esportaInp(rete.righe);
    } catch (const Errore& e) {
        return e.what();
    }
    for (const std::string& riga : inp.righe) {
        if (aCp1252(riga).size() > ByteMassimiRigaEpanet) {
            throw std::logic_error("riga dell'esportazione troppo lunga per EPANET");
        }
    }
    ReteImportata riletta;
    try {
        riletta = importaInp(inp.righe);
    } catch (const Errore& e) {
        throw std::logic_error(std::string("esportazione non rileggibile: ") + e.what());
    }
    return calcola(riletta.righe);
}

} // namespace bv
