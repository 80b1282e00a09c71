// The results listing: tab-separated lines in the exact layout users read,
// save and print. Numbers go through the fixed-point text helpers only.
#include "solver/listato.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "messaggi.h"
#include "solver/verifiche.h"

namespace bv {
namespace {

const std::string Regola = "+" + std::string(56, '-') + "+";

std::string intero(std::size_t n) {
    return TestoDaIntero(static_cast<long long>(n));
}

// Row label of the input and result tables: the number, two blanks and a colon.
std::string etichetta(std::size_t numero) {
    return intero(numero) + "  :";
}

void vuote(Listato& listato, int quante) {
    listato.insert(listato.end(), static_cast<std::size_t>(quante), std::string());
}

void aggiungiValore(std::string& riga, double valore) {
    riga += '\t';
    AggiungiTestoDaValore(riga, valore);
}

// Each value after a tab, written straight into the line's buffer.
std::string rigaValori(std::string riga, const double* valori, std::size_t n) {
    std::size_t fine = riga.size();
    riga.resize(fine + n * (1 + MassimoCaratteriValore));
    for (std::size_t c = 0; c < n; ++c) {
        riga[fine++] = '\t';
        fine = static_cast<std::size_t>(ScriviTestoDaValore(riga.data() + fine, valori[c]) -
                                        riga.data());
    }
    riga.resize(fine);
    riga.shrink_to_fit();
    return riga;
}

void intestazioneTabella(Listato& listato, const std::string& titolo, const std::string& colonne) {
    vuote(listato, 2);
    listato.push_back(titolo);
    vuote(listato, 2);
    listato.push_back(colonne);
    listato.emplace_back();
}

void titoloMatrice(Listato& listato, const std::string& titolo) {
    listato.emplace_back();
    listato.push_back(titolo);
    listato.emplace_back();
}

void scriviMatrice(Listato& listato, const std::string& titolo, const Matrice& matrice) {
    titoloMatrice(listato, titolo);
    for (std::size_t i = 0; i < matrice.righe(); ++i) {
        listato.push_back(rigaValori({}, matrice.riga(i), matrice.colonne()));
    }
}

// Row by row, so that only one row of the matrix exists at a time; a large
// matrix takes long to list, so a stop is honoured between rows.
void scriviMatrice(Listato& listato, const std::string& titolo, const RigheMatrice& matrice,
                   const Interruzione& fermato) {
    titoloMatrice(listato, titolo);
    std::vector<double> valori;
    for (std::size_t i = 0; i < matrice.righe(); ++i) {
        if (fermato && fermato()) {
            throw Errore(MessaggioCalcoloInterrotto);
        }
        matrice.riga(i, valori);
        listato.push_back(rigaValori({}, valori.data(), valori.size()));
    }
}

void scriviVettore(Listato& listato, const std::string& nome, const std::vector<double>& vettore) {
    listato.emplace_back();
    listato.push_back("Vettore " + nome + " ");
    listato.emplace_back();
    listato.push_back(rigaValori(nome + " :", vettore.data(), vettore.size()));
}

void scriviTitolo(Listato& listato, const Modello& modello) {
    listato.emplace_back();
    listato.push_back(Regola);
    listato.push_back("|" + std::string(56, ' ') + "|");
    listato.push_back(Regola);
    listato.push_back("|  CALCOLO rete idrica col metodo dell\"Analisi lineare   |");
    listato.push_back("|  della " + modello.nomeRete + " con progettista " + modello.progettista);
    listato.push_back(Regola);
}

std::string rigaNodo(const StatoCalcolo& stato, std::size_t k) {
    const bool serbatoio = stato.serbatoio(k);
    const double pompa = stato.DatiNodi(k, nodo::Pompa);
    return etichetta(k + 1) + "\t" + (serbatoio ? "si" : "no") + "\t" +
           (serbatoio ? TestoDaValore(stato.DatiNodi(k, nodo::Carico)) : "no") + "\t" +
           TestoDaValore(stato.DatiNodi(k, nodo::Qui)) + "\t" +
           (pompa == 0.0 ? "no" : TestoDaValore(pompa));
}

std::string rigaTubazione(const StatoCalcolo& stato, std::size_t t) {
    const double* tubo = stato.DatiTubazioni.riga(t);
    std::string riga = rigaValori(etichetta(t + 1), tubo, tubo::Alfa);
    // Appended piece by piece: "\t" + text would copy each text once more.
    riga += '\t';
    riga += TestoConSchema("#.#", tubo[tubo::Alfa]);
    riga += '\t';
    riga += TestoConSchema("#.#", tubo[tubo::R]);
    riga += '\t';
    riga += TestoConSchema("#.####", tubo[tubo::y]);
    return riga;
}

std::string rigaRisultato(const StatoCalcolo& stato, std::size_t t) {
    const double* tubo = stato.DatiTubazioni.riga(t);
    const double* ris = stato.RisultatiTubazioni.riga(t);
    std::string riga = etichetta(t + 1);
    for (const double valore :
         {tubo[tubo::NodoIn], tubo[tubo::NodoFn], tubo[tubo::L], tubo[tubo::D] * 1000.0}) {
        aggiungiValore(riga, valore);
    }
    return rigaValori(std::move(riga), ris, risultato::colonne);
}

} // namespace

void ScriviDatiIngresso(Listato& listato, const StatoCalcolo& stato, const Modello& modello,
                        const ImpostazioniCalcolo& impostazioni) {
    scriviTitolo(listato, modello);
    vuote(listato, 2);
    listato.push_back("----------DATI GENERALI----------");
    vuote(listato, 2);
    listato.push_back("nodi : " + intero(stato.nNodi()) +
                      "\ttubazioni : " + intero(stato.nTubazioni()));
    listato.push_back("precisione " + impostazioni.PrecisioneTXT +
                      "\titerazioni massime : " + impostazioni.IterazioniMax);
    vuote(listato, 1);
    intestazioneTabella(listato, "----------DATI POMPE-----", "Pompa\tPrev\tQp");
    for (std::size_t p = 0; p < stato.nPompe(); ++p) {
        for (const PuntoPompa& punto : stato.DatiPompe[p]) {
            listato.push_back(etichetta(p + 1) + "\t" + TestoConSchema("#.#", punto.Prev) + "\t" +
                              TestoConSchema("#.###", punto.Qp));
        }
    }
    intestazioneTabella(listato, "----------DATI NODI-----", "Nodo\tSerb.\tCarico\tQui\tPompa");
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        listato.push_back(rigaNodo(stato, k));
    }
    intestazioneTabella(listato, "----------DATI TUBAZIONE-----",
                        "Arco\tNodoIn\tNodoFn\tK\tD\tL\tm\tAlfa\tR\tY");
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        listato.push_back(rigaTubazione(stato, t));
    }
}

void ScriviIterazione(Listato& listato, const Iterazione& it, const Interruzione& fermato) {
    listato.emplace_back();
    if (it.ultima) {
        vuote(listato, 2);
        listato.push_back("***************************ULTIMA ITERAZIONE*****");
        listato.emplace_back();
    }
    listato.push_back("---RISULTATI--- iterazione " + TestoDaIntero(it.conteggio));
    vuote(listato, 2);
    listato.push_back("Arco\tNodoIn\tNodoFi\ty\tEpsil\th\tY");
    listato.emplace_back();
    for (std::size_t t = 0; t < it.DatiIterazione.righe(); ++t) {
        listato.push_back(rigaValori(etichetta(t + 1), it.DatiIterazione.riga(t), iter::colonne));
    }
    scriviMatrice(listato, "Matrice C ", it.C, fermato);
    scriviMatrice(listato, "Matrice C inversa", it.Cinversa, fermato);
    scriviMatrice(listato, "Matrice PP ", it.PP);
    scriviVettore(listato, "Qu", it.Qu);
    scriviVettore(listato, "Hs", it.Hs);
    scriviVettore(listato, "PPxHs", it.PPxHs);
    scriviVettore(listato, "B", it.B);
    scriviVettore(listato, "Hp", it.Hp);
    listato.emplace_back();
    listato.push_back("nodo\tscartoH\tCarichi H");
    listato.emplace_back();
    for (std::size_t k = 0; k < it.CarichiH.size(); ++k) {
        std::string riga = intero(k + 1) + " :";
        aggiungiValore(riga, it.ScartoH[k]);
        aggiungiValore(riga, it.CarichiH[k]);
        listato.push_back(std::move(riga));
    }
}

void ScriviRisultati(Listato& listato, const StatoCalcolo& stato, const ImpostazioniCalcolo& imp,
                     ElementiFuoriLimite& fuoriLimite, std::array<std::size_t, 4>& rigaVerifica) {
    intestazioneTabella(listato, "---RISULTATI--- TUBAZIONI ",
                        "Arco\tNodoIn\tNodoFn\tLungh.\tdiamet.\tcad. j\tv[m/s]\tQ[mq/s]");
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        listato.push_back(rigaRisultato(stato, t));
    }
    vuote(listato, 2);
    ScriviVerifiche(listato, stato, imp, fuoriLimite, rigaVerifica);
}

void ScriviVerifiche(Listato& listato, const StatoCalcolo& stato, const ImpostazioniCalcolo& imp,
                     ElementiFuoriLimite& fuoriLimite, std::array<std::size_t, 4>& rigaVerifica) {
    for (const Verifica quale : Verifiche) {
        const std::string_view limite = TestoLimite(imp, quale);
        rigaVerifica[quale] = listato.size();
        listato.push_back(IntestazioneVerifica(quale, limite));
        fuoriLimite[quale] = ElementiFuoriLimiteDi(stato, quale, limite);
        listato.push_back(RigaEsitoVerifica(quale, fuoriLimite[quale]));
        listato.emplace_back();
    }
    listato.push_back("----------FINE----------");
}

} // namespace bv
