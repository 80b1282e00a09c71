// Builds grid networks with the record layout of the network file.
#include "reti_generate.h"

#include <array>
#include <cmath>
#include <random>

namespace bv {
namespace {

// Assembles a network as a flat list of text lines, labels and values alternating within each
// record. Both builders start from the same header, append the nodes numbered from 1 with
// reservoirs last, then the pipes, which name their ends by those numbers. One uses fixed data;
// the other takes its values from a single seeded generator, so adding or dropping a draw changes
// whatever is drawn after it.
struct Posizione {
    int x = 0;
    int y = 0;
};

// A reservoir is written with outflow 0 whatever `portata` holds, and only a reservoir gets the
// two `carico` lines: 14 lines against a junction's 12.
void nodo(std::vector<std::string>& righe, int numero, bool serbatoio,
          const std::string& portata = "0,002", const std::string& carico = "120",
          Posizione p = {}) {
    const std::string n = std::to_string(numero);
    righe.insert(righe.end(),
                 {"---NODO---", n, "X", std::to_string(p.x), "Y", std::to_string(p.y), "Port. Usc",
                  serbatoio ? "0" : portata, "Serbatoio", serbatoio ? "si" : "no", "Pompa", "no"});
    if (serbatoio) {
        righe.insert(righe.end(), {"Carico", carico});
    }
}

// Kept as text because the values go into the lines unchanged, decimal comma included. Callers
// fill the fields by position, so their order matters.
struct DatiArco {
    std::string L = "150";
    std::string K = "90";
    std::string D = "300";
    std::string m = "2,00";
};

void arco(std::vector<std::string>& righe, int numero, int da, int a, const DatiArco& dati = {}) {
    righe.insert(righe.end(),
                 {"---ARCO---", std::to_string(numero), "nodo iniziale", std::to_string(da),
                  "nodo finale", std::to_string(a), "Lunghezz mtr", dati.L, "scabrezza", dati.K,
                  "diametro mm", dati.D, "materiale m", dati.m});
}

std::vector<std::string> intestazione() {
    return {"---Brennvale---", "-Modellizzator-", "-Reti  Idriche-",
            "---------------", "------RETE-----", "Maglie",
            "--PROGETTISTA--", "Prova",           "---------------",
            "***DATIALTRI***", "sfondo",          "no",
            "***DATIPOMPE***", "numero",          "0",
            "***DATI RETE***"};
}

} // namespace

std::vector<std::string> reteAMaglie(int nNodi) {
    std::vector<std::string> righe = intestazione();
    const int giunzioni = nNodi - 1;
    const int larghezza = static_cast<int>(std::ceil(std::sqrt(giunzioni)));
    for (int k = 1; k <= nNodi; ++k) {
        nodo(righe, k, k == nNodi);
    }
    int archi = 0;
    for (int k = 1; k <= giunzioni; ++k) {
        // No pipe from a row's end to the next row's start, nor past a short last row: with 10
        // junctions in rows of 4, neither 4 nor 10 gets a right neighbour.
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

std::vector<std::string> reteIrregolare(int nNodi, unsigned seme, int nodiPerSerbatoio,
                                        bool soloGhisa) {
    std::minstd_rand caso(seme);
    // Both bounds are included and `da` must not exceed `a`: tra(0, 7) takes the remainder by 8,
    // giving 0 to 7.
    const auto tra = [&caso](int da, int a) {
        return da + static_cast<int>(caso() % static_cast<unsigned>(a - da + 1));
    };
    const std::array<const char*, 8> diametri{"80",  "100", "125", "150",
                                              "200", "250", "300", "400"};
    const std::array<const char*, 3> materiali{"2,00", "1,82", "1,78"};
    const auto datiCasuali = [&] {
        // With `soloGhisa` no material is drawn, so the same seed gives other pipes from the
        // second one on, not the same pipes in another material.
        return DatiArco{std::to_string(tra(50, 400)), std::to_string(tra(70, 100)),
                        diametri[static_cast<std::size_t>(tra(0, 7))],
                        materiali[soloGhisa ? 0 : static_cast<std::size_t>(tra(0, 2))]};
    };

    // 2000 nodes at 1000 per reservoir give 3 reservoirs and 1997 junctions, in rows of 45. At
    // least one junction must remain, since the row width divides below.
    const int serbatoi = 1 + nNodi / nodiPerSerbatoio;
    const int giunzioni = nNodi - serbatoi;
    const int larghezza = static_cast<int>(std::ceil(std::sqrt(giunzioni)));
    std::vector<std::string> righe = intestazione();
    // Junctions row by row over the drawing, reservoirs along its top edge.
    const int righeGriglia = (giunzioni + larghezza - 1) / larghezza;
    const auto posizione = [&](int k) {
        if (k > giunzioni) {
            return Posizione{20 + (k - giunzioni) * 580 / (serbatoi + 1), 12};
        }
        // Multiplying before dividing keeps the integer spacing even: in rows of 45, junction 46
        // opens the second row at x 20, y 30 + 490 / 45 = 40.
        return Posizione{20 + (k - 1) % larghezza * 580 / larghezza,
                         30 + (k - 1) / larghezza * 490 / righeGriglia};
    };
    for (int k = 1; k <= nNodi; ++k) {
        // Outflow and head are drawn for every node, though a junction drops the head and a
        // reservoir the outflow.
        nodo(righe, k, k > giunzioni, "0,000" + std::to_string(tra(1, 9)),
             std::to_string(tra(110, 130)), posizione(k));
    }
    int archi = 0;
    for (int k = 1; k <= giunzioni; ++k) {
        // The chain along each row and the certain link at its start leave no junction cut off,
        // however the other links are drawn.
        const bool inizioRiga = (k - 1) % larghezza == 0;
        if (!inizioRiga) {
            arco(righe, ++archi, k - 1, k, datiCasuali());
        }
        // Every row hangs from the one above at its start, elsewhere half the time.
        if (k > larghezza && (inizioRiga || tra(0, 1) == 0)) {
            arco(righe, ++archi, k - larghezza, k, datiCasuali());
        }
    }
    // Each reservoir feeds the grid through three mains.
    for (int r = 1; r <= serbatoi; ++r) {
        for (int condotta = 0; condotta < 3; ++condotta) {
            // The ends are drawn independently, so two mains of a reservoir may reach the same
            // junction as parallel pipes.
            arco(righe, ++archi, giunzioni + r, tra(1, giunzioni), {"200", "90", "400", "2,00"});
        }
    }
    return righe;
}

} // namespace bv
