// Builds grid networks with the record layout of the network file.
#include "reti_generate.h"

#include <cmath>

namespace bv {
namespace {

void nodo(std::vector<std::string>& righe, int numero, bool serbatoio) {
    const std::string n = std::to_string(numero);
    righe.insert(righe.end(),
                 {"---NODO---", n, "X", "0", "Y", "0", "Port. Usc", serbatoio ? "0" : "0,002",
                  "Serbatoio", serbatoio ? "si" : "no", "Pompa", "no"});
    if (serbatoio) {
        righe.insert(righe.end(), {"Carico", "120"});
    }
}

void arco(std::vector<std::string>& righe, int numero, int da, int a) {
    righe.insert(righe.end(),
                 {"---ARCO---", std::to_string(numero), "nodo iniziale", std::to_string(da),
                  "nodo finale", std::to_string(a), "Lunghezz mtr", "150", "scabrezza", "90",
                  "diametro mm", "300", "materiale m", "2,00"});
}

} // namespace

std::vector<std::string> reteAMaglie(int nNodi) {
    std::vector<std::string> righe{"---Brennvale---", "-Modellizzator-", "-Reti  Idriche-",
                                   "---------------", "------RETE-----", "Maglie",
                                   "--PROGETTISTA--", "Prova",           "---------------",
                                   "***DATIALTRI***", "sfondo",          "no",
                                   "***DATIPOMPE***", "numero",          "0",
                                   "***DATI RETE***"};
    const int giunzioni = nNodi - 1;
    const int larghezza = static_cast<int>(std::ceil(std::sqrt(giunzioni)));
    for (int k = 1; k <= nNodi; ++k) {
        nodo(righe, k, k == nNodi);
    }
    int archi = 0;
    for (int k = 1; k <= giunzioni; ++k) {
        if (k % larghezza != 0 && k + 1 <= giunzioni) {
            arco(righe, ++archi, k, k + 1);
        }
        if (k + larghezza <= giunzioni) {
            arco(righe, ++archi, k, k + larghezza);
        }
    }
    arco(righe, ++archi, nNodi, 1);
    arco(righe, ++archi, nNodi, giunzioni);
    return righe;
}

} // namespace bv
