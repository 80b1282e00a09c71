// The fuzzed EPANET path: import, export, import of the export, calculation.
#include "campione_inp.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "document/file_rete.h"
#include "document/tracciato.h"
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"
#include "solver/calcolo.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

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

// The values of every pump curve, point by point: heads, then flows.
std::vector<double> valoriPompe(const std::vector<std::string>& rete) {
    std::vector<double> valori;
    for (std::size_t i = 0; i < rete.size(); ++i) {
        if (rete[i] == marcatore::Pompa) {
            const RecordPompa pompa(rete, i);
            for (std::size_t punto = 0; punto < tracciato::pompa::Punti; ++punto) {
                valori.push_back(ValoreDaTesto(pompa.carico(punto)));
                valori.push_back(ValoreDaTesto(pompa.portata(punto)));
            }
        }
    }
    return valori;
}

// Pumps come back through the export, unless it said that a curve could only
// be a comment.
bool pompePerse(const ReteImportata& prima, const InpEsportato& inp, const ReteImportata& dopo) {
    const bool soloCommento = std::any_of(inp.avvisi.begin(), inp.avvisi.end(), [](const auto& a) {
        return a.find("scritta solo come commento") != std::string::npos;
    });
    return !soloCommento && valoriPompe(prima.righe) != valoriPompe(dopo.righe);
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
    if (pompePerse(rete, inp, riletta)) {
        throw std::logic_error("curve delle pompe cambiate dall'esportazione");
    }
    return calcola(riletta.righe);
}

} // namespace bv
