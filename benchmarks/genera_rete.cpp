// genera-rete: writes a generated looped network as a network file, for the
// whole-process comparisons of scripts/confronto_epanet.sh. Every pipe is cast
// iron, so that EPANET solves the same head loss law from the exported .inp.
#include "reti_generate.h"

#include "common/errori.h"
#include "document/file_rete.h"

#include <charconv>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

int intero(std::string_view testo) {
    int valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    if (errore != std::errc() || fine != testo.data() + testo.size() || valore < 2) {
        throw bv::Errore("numero non valido: " + std::string(testo));
    }
    return valore;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::cerr << "Uso: genera-rete NODI FILE.dri [SEME [NODI_PER_SERBATOIO]]\n";
        return 2;
    }
    try {
        const int nodi = intero(argv[1]);
        const auto seme = static_cast<unsigned>(argc > 3 ? intero(argv[3]) : 7);
        const int perSerbatoio = argc > 4 ? intero(argv[4]) : 500;
        bv::scriviFileTesto(argv[2], bv::reteIrregolare(nodi, seme, perSerbatoio, true));
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
