// LeggiModello: counts the records of the document and reads nodes, pipes and
// pump curves into the solver tables, with each pipe's resistance and conductance.
#include "solver/modello.h"

#include "aritmetica.h"
#include "common/errori.h"
#include "common/numeri.h"
#include "document/documento.h"
#include "document/tracciato.h"
#include "messaggi.h"
#include "potenza_ricordata.h"

#include <numbers>

namespace bv {
namespace {

// Counts the records, and keeps where the nodes and arcs are so that
// reading their values needs no second pass over every line.
void contaRecord(const std::vector<std::string>& righe, Modello& modello) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] == marcatore::Nodo) {
            modello.righeNodi.push_back(i);
            const std::string& serbatoio = RecordNodo(righe, i).testoSerbatoio();
            if (serbatoio == "no") {
                ++modello.nNodiIncogniti;
            } else if (serbatoio == "si") {
                ++modello.nSerbatoi;
            } else {
                throw Errore(messaggioSerbatoioNonValido(modello.righeNodi.size()));
            }
        } else if (righe[i] == marcatore::Arco) {
            modello.righeArchi.push_back(i);
        }
    }
    modello.nTubazioni = modello.righeArchi.size();
    modello.nPompe = numeroPompe(righe);
}

// A number read from the network, as ValoreDaTesto reads it; a bad value's
// message gains a line naming the element and the field, so the user can find
// it in the file ("(tubazione 5, diametro)").
double valoreIn(std::string_view testo, std::string_view elemento, std::size_t numero,
                std::string_view campo) {
    try {
        return ValoreDaTesto(testo);
    } catch (const ErroreConversione& errore) {
        throw ErroreConversione(messaggioValoreIn(errore.what(), elemento, numero, campo));
    }
}

// The line after the first occurrence of the marker, or the empty text.
std::string testoDopo(const std::vector<std::string>& righe, std::string_view marca) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] == marca) {
            return Record(righe, i).campo(tracciato::intestazione::Nome);
        }
    }
    return {};
}

void leggiPompe(const std::vector<std::string>& righe, StatoCalcolo& stato) {
    std::size_t p = 0;
    for (std::size_t i = 0; i < righe.size() && p < stato.DatiPompe.size(); ++i) {
        if (righe[i] != marcatore::Pompa) {
            continue;
        }
        const RecordPompa pompa(righe, i);
        for (std::size_t punto = 0; punto < tracciato::pompa::Punti; ++punto) {
            stato.DatiPompe[p][punto].Prev =
                valoreIn(pompa.carico(punto), "pompa", p + 1, "carico");
            stato.DatiPompe[p][punto].Qp =
                valoreIn(pompa.portata(punto), "pompa", p + 1, "portata");
        }
        ++p;
    }
}

void leggiNodi(const std::vector<std::string>& righe, const std::vector<std::size_t>& righeNodi,
               StatoCalcolo& stato) {
    std::size_t k = 0;
    for (const std::size_t i : righeNodi) {
        // Pipes name nodes by their place in the document: a stored number that
        // differs would attach pipes, drawings and results to different nodes.
        const RecordNodo record(righe, i);
        if (record.numero() != TestoDaIntero(static_cast<long long>(k + 1))) {
            throw Errore(messaggioNumerazioneNodi(k + 1, record.numero()));
        }
        if (record.serbatoio()) {
            stato.DatiNodi(k, nodo::Serb) = 1.0;
            stato.DatiNodi(k, nodo::Carico) = valoreIn(record.carico(), "nodo", k + 1, "carico");
        }
        stato.DatiNodi(k, nodo::Qui) = valoreIn(record.portata(), "nodo", k + 1, "portata uscente");
        if (const auto pompa = record.pompa()) {
            stato.DatiNodi(k, nodo::Pompa) = valoreIn(*pompa, "nodo", k + 1, "numero della pompa");
        }
        ++k;
    }
}

// An end node must be one of the network's node numbers.
double nodoEstremo(const std::string& testo, std::size_t t, std::size_t nNodi,
                   std::string_view campo) {
    const double numero = valoreIn(testo, "tubazione", t + 1, campo);
    const bool intero = numero == static_cast<double>(static_cast<long long>(numero));
    if (!intero || numero < 1.0 || numero > static_cast<double>(nNodi)) {
        throw Errore(messaggioNodoInesistente(t + 1, TestoDaValore(numero)));
    }
    return numero;
}

// R = L 4^(10/3) / (pi^2 K^2 D^(16/3)), the Strickler law for a full circular
// pipe written as head loss = R Q^2; y = (1/R)^Alfa so that Q = y |dH|^Alfa.
void leggiTubazioni(const std::vector<std::string>& righe,
                    const std::vector<std::size_t>& righeArchi, StatoCalcolo& stato) {
    const long double quattroAllaDieciTerzi = PotenzaEstesa(4.0L, 10.0L / 3.0L);
    const long double piQuadro = std::numbers::pi_v<long double> * std::numbers::pi_v<long double>;
    PotenzaRicordata allaSediciTerzi(16.0L / 3.0L);
    std::size_t t = 0;
    for (const std::size_t i : righeArchi) {
        const RecordArco arco(righe, i);
        double* tubo = stato.DatiTubazioni.riga(t);
        const auto campo = [t](const std::string& testo, std::string_view nome) {
            return valoreIn(testo, "tubazione", t + 1, nome);
        };
        tubo[tubo::NodoIn] = nodoEstremo(arco.nodoIniziale(), t, stato.nNodi(), "nodo iniziale");
        tubo[tubo::NodoFn] = nodoEstremo(arco.nodoFinale(), t, stato.nNodi(), "nodo finale");
        tubo[tubo::K] = campo(arco.scabrezza(), "scabrezza");
        tubo[tubo::D] = campo(arco.diametro(), "diametro") / 1000.0;
        tubo[tubo::L] = campo(arco.lunghezza(), "lunghezza");
        tubo[tubo::m] = campo(arco.esponente(), "esponente del materiale");
        tubo[tubo::Alfa] = static_cast<double>(dividi(1.0L, tubo[tubo::m]));
        const long double K = tubo[tubo::K];
        tubo[tubo::R] = static_cast<double>(
            dividi(tubo[tubo::L] * quattroAllaDieciTerzi,
                   piQuadro * K * K * allaSediciTerzi(tubo[tubo::D])));
        tubo[tubo::y] = PotenzaInDouble(dividi(1.0L, tubo[tubo::R]), tubo[tubo::Alfa]);
        ++t;
    }
}

} // namespace

Modello ContaModello(const std::vector<std::string>& righe) {
    Modello modello;
    contaRecord(righe, modello);
    if (modello.righeNodi.size() > NodiMassimi) {
        throw Errore(messaggioTroppiNodi(modello.righeNodi.size(), NodiMassimi));
    }
    modello.nomeRete = testoDopo(righe, marcatore::Rete);
    modello.progettista = testoDopo(righe, marcatore::Progettista);
    return modello;
}

void LeggiValori(const std::vector<std::string>& righe, Modello& modello, StatoCalcolo& stato) {
    const std::size_t nNodi = modello.nNodiIncogniti + modello.nSerbatoi;
    stato.DatiNodi = Matrice(nNodi, nodo::colonne);
    stato.DatiTubazioni = Matrice(modello.nTubazioni, tubo::colonne);
    stato.DatiPompe.assign(modello.nPompe, CurvaPompa{});
    stato.CarichiH.resize(nNodi);
    stato.ScartoH.resize(nNodi);
    stato.RisultatiTubazioni = Matrice(modello.nTubazioni, risultato::colonne);

    leggiPompe(righe, stato);
    leggiNodi(righe, modello.righeNodi, stato);
    leggiTubazioni(righe, modello.righeArchi, stato);

    modello.posto.resize(nNodi);
    for (std::size_t k = 0; k < nNodi; ++k) {
        if (stato.serbatoio(k)) {
            modello.posto[k] = modello.Hs.size();
            modello.Hs.push_back(stato.DatiNodi(k, nodo::Carico));
        } else {
            modello.posto[k] = modello.Qu.size();
            modello.Qu.push_back(stato.DatiNodi(k, nodo::Qui));
        }
    }
}

Modello LeggiModello(const std::vector<std::string>& righe, StatoCalcolo& stato) {
    Modello modello = ContaModello(righe);
    LeggiValori(righe, modello, stato);
    return modello;
}

} // namespace bv
