// The network document as an EPANET input file. Heads are absolute in this
// program, so junctions stand at elevation 0 and EPANET's heads compare
// directly; each pipe's Manning n makes EPANET's resistance equal this
// program's R, so EPANET reproduces the heads of cast-iron (m = 2) networks.
#include "esporta/inp_esporta.h"

#include "common/numeri.h"
#include "document/documento.h"
#include "document/tracciato.h"
#include "inp_curve_pompe.h"
#include "inp_etichette.h"
#include "inp_idraulica.h"
#include "inp_messaggi.h"
#include "inp_numeri.h"
#include "inp_righe.h"
#include "solver/modello.h"

#include <cmath>
#include <cstddef>

namespace bv {
namespace {

// One data line: a leading blank, then the fields separated by tabs.
std::string campi(std::initializer_list<std::string> valori) {
    std::string riga;
    for (const std::string& v : valori) {
        riga += riga.empty() ? " " : "\t";
        riga += v;
    }
    return riga;
}

std::vector<Punto> posizioniNodi(const std::vector<std::string>& documento) {
    std::vector<Punto> posizioni;
    for (std::size_t i = 0; i < documento.size(); ++i) {
        if (documento[i] == marcatore::Nodo) {
            posizioni.push_back(RecordNodo(documento, i).posizione());
        }
    }
    return posizioni;
}

class ScrittoreInp {
  public:
    explicit ScrittoreInp(const std::vector<std::string>& documento) : documento_(documento) {
        modello_ = LeggiModello(documento, stato_);
    }

    InpEsportato scrivi() {
        titolo();
        nodi();
        tubazioni();
        pompe();
        curvePompe();
        etichette();
        coordinate();
        opzioni();
        aggiungi("[END]");
        return std::move(esito_);
    }

  private:
    void aggiungi(std::string riga) { esito_.righe.push_back(std::move(riga)); }
    void commento(std::string_view testo) {
        for (std::string& riga : inp::righeCommento(testo)) {
            aggiungi(std::move(riga));
        }
    }
    void sezione(std::string_view nome) {
        if (!esito_.righe.empty()) {
            aggiungi("");
        }
        aggiungi(std::string(nome));
    }
    static std::string id(std::size_t indice) {
        return inp::numeroIntero(static_cast<long long>(indice + 1));
    }

    // An empty designer gets no line: its bare prefix would be read back as
    // the name of a network that has none.
    void titolo() {
        sezione("[TITLE]");
        aggiungi(inp::rigaTitolo(modello_.nomeRete));
        if (!modello_.progettista.empty()) {
            aggiungi(inp::rigaTitolo(std::string(inp::PrefissoProgettista) + modello_.progettista));
        }
    }

    // Junctions: elevation 0 and the outflow as demand. Reservoirs: fixed head.
    void nodi() {
        sezione("[JUNCTIONS]");
        aggiungi(";ID\tElev\tDemand");
        for (std::size_t k = 0; k < stato_.nNodi(); ++k) {
            if (!stato_.serbatoio(k)) {
                aggiungi(campi({id(k), "0", inp::numeroDecimale(stato_.DatiNodi(k, nodo::Qui))}));
            }
        }
        sezione("[RESERVOIRS]");
        aggiungi(";ID\tHead");
        for (std::size_t k = 0; k < stato_.nNodi(); ++k) {
            if (stato_.serbatoio(k)) {
                aggiungi(campi({id(k), inp::numeroDecimale(stato_.DatiNodi(k, nodo::Carico))}));
            }
        }
    }

    // Manning's n = sqrt(R / R(n = 1)): EPANET's resistance grows with n².
    void tubazioni() {
        sezione("[PIPES]");
        std::vector<std::size_t> altriMateriali;
        for (std::size_t t = 0; t < stato_.nTubazioni(); ++t) {
            if (stato_.DatiTubazioni(t, tubo::m) != 2.0) {
                altriMateriali.push_back(t + 1);
            }
        }
        if (!altriMateriali.empty()) {
            esito_.avvisi.push_back(inp::avvisoEsponente(altriMateriali));
            commento(esito_.avvisi.back());
        }
        aggiungi(";ID\tNode1\tNode2\tLength\tDiameter\tRoughness\tMinorLoss\tStatus");
        for (std::size_t t = 0; t < stato_.nTubazioni(); ++t) {
            const double* tubo = stato_.DatiTubazioni.riga(t);
            const long double n = std::sqrt(
                tubo[tubo::R] / inp::resistenzaManningEpanet(1.0L, tubo[tubo::D], tubo[tubo::L]));
            aggiungi(campi({id(t), inp::numeroIntero(stato_.nodoIn(t)),
                            inp::numeroIntero(stato_.nodoFn(t)), inp::numeroDecimale(tubo[tubo::L]),
                            inp::numeroDecimale(tubo[tubo::D] * 1000.0),
                            inp::numeroEsatto(static_cast<double>(n)), "0", "Open"}));
        }
    }

    // Pumps take no part in this program's hydraulics: the nodes they work at
    // are listed here as comments for the reader, and the curves travel in
    // [CURVES] and the nodes' tags.
    void pompe() {
        if (stato_.nPompe() == 0) {
            return;
        }
        sezione("[PUMPS]");
        commento(inp::commentoPompe());
        for (std::size_t p = 0; p < stato_.nPompe(); ++p) {
            std::vector<std::size_t> nodiPompa;
            for (std::size_t k = 0; k < stato_.nNodi(); ++k) {
                if (stato_.DatiNodi(k, nodo::Pompa) == static_cast<double>(p + 1)) {
                    nodiPompa.push_back(k + 1);
                }
            }
            std::vector<std::string> carichi;
            std::vector<std::string> portate;
            for (const PuntoPompa& punto : stato_.DatiPompe[p]) {
                carichi.push_back(inp::numeroDecimale(punto.Prev));
                portate.push_back(inp::numeroDecimale(punto.Qp));
            }
            commento(inp::commentoPompa(p + 1, nodiPompa, carichi, portate));
        }
    }

    // The pump records in the order the calculation numbers them.
    std::vector<inp::TestiPompa> testiPompe() const {
        std::vector<inp::TestiPompa> pompe;
        for (std::size_t i = 0; i < documento_.size() && pompe.size() < stato_.nPompe(); ++i) {
            if (documento_[i] == marcatore::Pompa) {
                const RecordPompa record(documento_, i);
                inp::TestiPompa& testi = pompe.emplace_back();
                for (std::size_t punto = 0; punto < tracciato::pompa::Punti; ++punto) {
                    testi.carichi[punto] = record.carico(punto);
                    testi.portate[punto] = record.portata(punto);
                }
            }
        }
        return pompe;
    }

    void curvePompe() {
        if (stato_.nPompe() == 0) {
            return;
        }
        sezione("[CURVES]");
        std::vector<std::size_t> soloCommento;
        const std::vector<inp::TestiPompa> pompe = testiPompe();
        for (std::size_t p = 0; p < pompe.size(); ++p) {
            const std::vector<std::string> righe = inp::righeCurvaPompa(p + 1, pompe[p]);
            if (righe.empty()) {
                soloCommento.push_back(p + 1);
            }
            for (const std::string& riga : righe) {
                aggiungi(riga);
            }
        }
        if (soloCommento.size() < pompe.size()) {
            esito_.avvisi.push_back(inp::avvisoPompe(pompe.size() - soloCommento.size()));
        }
        if (!soloCommento.empty()) {
            esito_.avvisi.push_back(inp::avvisoCurveNonCrescenti(soloCommento));
            commento(esito_.avvisi.back());
        }
    }

    // Each node's and pipe's number, pump, material and K, as tags EPANET keeps.
    void etichette() {
        sezione("[TAGS]");
        for (std::size_t k = 0; k < stato_.nNodi(); ++k) {
            const double pompa = stato_.DatiNodi(k, nodo::Pompa);
            const std::optional<std::string> testoPompa =
                pompa == 0.0 ? std::nullopt : std::optional(TestoDaValore(pompa));
            aggiungi(campi({"NODE", id(k), inp::etichettaNodo(k + 1, testoPompa)}));
        }
        for (std::size_t t = 0; t < stato_.nTubazioni(); ++t) {
            const std::optional<std::size_t> m = materiale(stato_.DatiTubazioni(t, tubo::m));
            aggiungi(campi({"LINK", id(t),
                            inp::etichettaTubazione(t + 1, m, stato_.DatiTubazioni(t, tubo::K))}));
        }
    }

    static std::optional<std::size_t> materiale(double esponente) {
        for (std::size_t i = 0; i < std::size(tracciato::Materiali); ++i) {
            if (ValoreDaTesto(tracciato::Materiali[i].esponente) == esponente) {
                return i;
            }
        }
        return std::nullopt;
    }

    // EPANET's y grows upwards, the drawing's downwards; the sign is changed
    // in 64 bits, where the most negative int has its opposite.
    void coordinate() {
        sezione("[COORDINATES]");
        aggiungi(";Node\tX-Coord\tY-Coord");
        const std::vector<Punto> posizioni = posizioniNodi(documento_);
        for (std::size_t k = 0; k < posizioni.size(); ++k) {
            aggiungi(campi({id(k), inp::numeroIntero(posizioni[k].x),
                            inp::numeroIntero(-static_cast<long long>(posizioni[k].y))}));
        }
    }

    void opzioni() {
        sezione("[OPTIONS]");
        aggiungi(" Units\tCMS");
        aggiungi(" Headloss\tC-M");
        aggiungi(" Trials\t200");
        aggiungi(" Accuracy\t0.00001");
    }

    const std::vector<std::string>& documento_;
    StatoCalcolo stato_;
    Modello modello_;
    InpEsportato esito_;
};

} // namespace

InpEsportato esportaInp(const std::vector<std::string>& documento) {
    return ScrittoreInp(documento).scrivi();
}

} // namespace bv
