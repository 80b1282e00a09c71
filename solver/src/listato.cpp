// The results listing: tab-separated lines in the exact layout users read,
// save and print. Numbers go through the fixed-point text helpers only.
#include "solver/listato.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "messaggi.h"
#include "solver/verifiche.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace bv {
namespace {

// Whole lines are handed to a destination in blocks of about this size.
constexpr std::size_t Blocco = std::size_t{1} << 20;

// The rule is 58 characters wide with its two plus signs; the blank line that scriviTitolo puts
// between bars repeats the 56, so the two widths must change together.
const std::string Regola = "+" + std::string(56, '-') + "+";

// Row label of the input and result tables: the number, two blanks and a colon.
void etichetta(Listato& listato, std::size_t numero) {
    listato.intero(numero);
    listato.testo("  :");
}

void intestazioneTabella(Listato& listato, std::string_view titolo, std::string_view colonne) {
    listato.vuote(2);
    listato.riga(titolo);
    listato.vuote(2);
    listato.riga(colonne);
    listato.riga();
}

void titoloMatrice(Listato& listato, std::string_view titolo) {
    listato.riga();
    listato.riga(titolo);
    listato.riga();
}

// Row by row, so that only one row of the matrix exists at a time; a large
// matrix takes long to list, so a stop is honoured between rows.
void scriviMatrice(Listato& listato, std::string_view titolo, const RigheMatrice& matrice,
                   const Interruzione& fermato = {}) {
    titoloMatrice(listato, titolo);
    for (std::size_t i = 0; i < matrice.righe(); ++i) {
        // The callback may be empty, as it is for PP, so it is tested before it is called. Asking
        // before the row is fetched means a stop falls between two complete lines.
        if (fermato && fermato()) {
            throw Errore(MessaggioCalcoloInterrotto);
        }
        // The span is used up before the next row is asked for, since only one row of the matrix
        // exists at a time.
        const std::span<const double> valori = matrice.riga(i);
        listato.valori(valori.data(), valori.size());
        listato.fineRiga();
    }
}

void scriviVettore(Listato& listato, std::string_view nome, const std::vector<double>& vettore) {
    listato.riga();
    listato.testo("Vettore ");
    listato.testo(nome);
    listato.riga(" ");
    listato.riga();
    listato.testo(nome);
    listato.testo(" :");
    listato.valori(vettore.data(), vettore.size());
    listato.fineRiga();
}

void scriviTitolo(Listato& listato, const Modello& modello) {
    listato.riga();
    listato.riga(Regola);
    listato.riga("|" + std::string(56, ' ') + "|");
    listato.riga(Regola);
    listato.riga("|  CALCOLO rete idrica col metodo dell\"Analisi lineare   |");
    listato.testo("|  della ");
    listato.testo(modello.nomeRete);
    listato.testo(" con progettista ");
    listato.riga(modello.progettista);
    listato.riga(Regola);
}

void rigaNodo(Listato& listato, const StatoCalcolo& stato, std::size_t k) {
    const bool serbatoio = stato.serbatoio(k);
    const double pompa = stato.DatiNodi(k, nodo::Pompa);
    etichetta(listato, k + 1);
    // The load is read from the document for reservoirs only, so any other node shows "no" in that
    // column instead of a number.
    if (serbatoio) {
        listato.testo("\tsi");
        listato.valore(stato.DatiNodi(k, nodo::Carico));
    } else {
        listato.testo("\tno\tno");
    }
    listato.valore(stato.DatiNodi(k, nodo::Qui));
    // Zero stands for no pump: pump numbers are listed from 1, and leggiNodi fills this column
    // only when the record names one.
    if (pompa == 0.0) {
        listato.testo("\tno");
    } else {
        listato.valore(pompa);
    }
    listato.fineRiga();
}

void rigaTubazione(Listato& listato, const StatoCalcolo& stato, std::size_t t) {
    const double* tubo = stato.DatiTubazioni.riga(t);
    etichetta(listato, t + 1);
    // The index of Alfa serves as a count here: it writes every column stored before Alfa. A
    // column inserted ahead of it would appear in the table without any change to this line, and
    // the headings would no longer match.
    listato.valori(tubo, tubo::Alfa);
    // These three are computed while reading, not typed by the user, and are written to a fixed
    // pattern of decimals.
    for (const auto& [schema, valore] : {std::pair{"#.#", tubo[tubo::Alfa]},
                                         std::pair{"#.#", tubo[tubo::R]},
                                         std::pair{"#.####", tubo[tubo::y]}}) {
        listato.testo("\t");
        listato.testo(TestoConSchema(schema, valore));
    }
    listato.fineRiga();
}

void rigaRisultato(Listato& listato, const StatoCalcolo& stato, std::size_t t) {
    const double* tubo = stato.DatiTubazioni.riga(t);
    etichetta(listato, t + 1);
    // The factor 1000 undoes the division made by leggiTubazioni: a diameter written as 200 is
    // held as 0.2 and listed as 200 again.
    for (const double valore :
         {tubo[tubo::NodoIn], tubo[tubo::NodoFn], tubo[tubo::L], tubo[tubo::D] * 1000.0}) {
        listato.valore(valore);
    }
    listato.valori(stato.RisultatiTubazioni.riga(t), risultato::colonne);
    listato.fineRiga();
}

} // namespace

// Makes room for the given number of characters after the text written so far and returns where
// they go. It does not move fine_: the caller does so once it knows how much it wrote. A later
// call may reallocate the buffer, so the pointer must not be kept across calls. With 4096
// characters held, 4000 used and 200 wanted, 4200 does not fit and the buffer doubles to 8192.
char* Listato::spazio(std::size_t caratteri) {
    if (fine_ + caratteri > testo_.size()) {
        testo_.resize(std::max({2 * testo_.size(), fine_ + caratteri, std::size_t{4096}}));
    }
    return testo_.data() + fine_;
}

void Listato::testo(std::string_view parte) {
    std::copy(parte.begin(), parte.end(), spazio(parte.size()));
    fine_ += parte.size();
}

void Listato::intero(std::size_t numero) {
    // Twenty digits hold the largest 64-bit unsigned number, 18446744073709551615, so the
    // conversion has room for any value and only its end pointer is used.
    constexpr std::size_t Cifre = 20;
    char* inizio = spazio(Cifre);
    fine_ = static_cast<std::size_t>(std::to_chars(inizio, inizio + Cifre, numero).ptr -
                                     testo_.data());
}

void Listato::valore(double numero) {
    valori(&numero, 1);
}

void Listato::valori(const double* numeri, std::size_t n) {
    // Most entries of C and PP are zeros: a run of them is copied whole.
    static constexpr std::size_t ZeriInsieme = 64;
    // Built at compile time: 64 pairs of a tab and a "0", the text of 64 zero entries in a row.
    static constexpr auto Zeri = [] {
        std::array<char, 2 * ZeriInsieme> zeri{};
        for (std::size_t k = 0; k < zeri.size(); k += 2) {
            zeri[k] = '\t';
            zeri[k + 1] = '0';
        }
        return zeri;
    }();
    // Room for the longest possible text of all n values is taken at once, so the raw pointer
    // stays good through the loop; fine_ catches up only at the end.
    char* fine = spazio(n * (1 + MassimoCaratteriValore));
    // Each pass takes a run of zeros, then a run of other values, and either may be empty. A NaN
    // fails the first test and passes the second, so every pass advances. Negative zero counts as
    // zero and loses its sign.
    for (std::size_t c = 0; c < n;) {
        std::size_t zeri = 0;
        while (c + zeri < n && numeri[c + zeri] == 0.0) {
            ++zeri;
        }
        c += zeri;
        // A run of 150 zeros is copied as two whole tables, then the remaining 22 as the first 44
        // characters of a third.
        for (; zeri >= ZeriInsieme; zeri -= ZeriInsieme) {
            fine = std::copy_n(Zeri.data(), Zeri.size(), fine);
        }
        fine = std::copy_n(Zeri.data(), 2 * zeri, fine);
        for (; c < n && numeri[c] != 0.0; ++c) {
            *fine++ = '\t';
            fine = ScriviTestoDaValore(fine, numeri[c]);
        }
    }
    fine_ = static_cast<std::size_t>(fine - testo_.data());
}

// Ends the current line in one of two ways. Without a destination the line is stored in righe_ and
// the buffer starts again from empty; with one, a newline is added and lines pile up in the
// buffer. Both ways count the line, so line positions agree whichever is in use.
void Listato::fineRiga() {
    ++conta_;
    if (!destinazione_) {
        righe_.emplace_back(testo_.data(), fine_);
        fine_ = 0;
        return;
    }
    *spazio(1) = '\n';
    ++fine_;
    // The size is checked only after a newline, so the blocks sent from here hold whole lines.
    // What remains below the threshold at the end leaves only through a further call to consegna.
    if (fine_ >= Blocco) {
        consegna();
    }
}

void Listato::riga(std::string_view testo) {
    // The parameter hides the method of the same name, hence the explicit this.
    this->testo(testo);
    fineRiga();
}

void Listato::vuote(std::size_t quante) {
    for (std::size_t i = 0; i < quante; ++i) {
        fineRiga();
    }
}

void Listato::consegna() {
    if (destinazione_ && fine_ > 0) {
        // The view points into the buffer itself, so it holds only until the listing is written to
        // again.
        const std::string_view blocco(testo_.data(), fine_);
        fine_ = 0; // handed over once, also when the destination fails
        destinazione_(blocco);
    }
}

void ScriviDatiIngresso(Listato& listato, const StatoCalcolo& stato, const Modello& modello,
                        const ImpostazioniCalcolo& impostazioni) {
    scriviTitolo(listato, modello);
    listato.vuote(2);
    listato.riga("----------DATI GENERALI----------");
    listato.vuote(2);
    listato.testo("nodi : ");
    listato.intero(stato.nNodi());
    listato.testo("\ttubazioni : ");
    listato.intero(stato.nTubazioni());
    listato.fineRiga();
    listato.testo("precisione ");
    listato.testo(impostazioni.PrecisioneTXT);
    listato.testo("\titerazioni massime : ");
    listato.riga(impostazioni.IterazioniMax);
    listato.vuote(1);
    intestazioneTabella(listato, "----------DATI POMPE-----", "Pompa\tPrev\tQp");
    // Every point of a curve gets its own line under the number of its pump, so the same label
    // repeats down the table.
    for (std::size_t p = 0; p < stato.nPompe(); ++p) {
        for (const PuntoPompa& punto : stato.DatiPompe[p]) {
            etichetta(listato, p + 1);
            listato.testo("\t");
            listato.testo(TestoConSchema("#.#", punto.Prev));
            listato.testo("\t");
            listato.riga(TestoConSchema("#.###", punto.Qp));
        }
    }
    intestazioneTabella(listato, "----------DATI NODI-----", "Nodo\tSerb.\tCarico\tQui\tPompa");
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        rigaNodo(listato, stato, k);
    }
    intestazioneTabella(listato, "----------DATI TUBAZIONE-----",
                        "Arco\tNodoIn\tNodoFn\tK\tD\tL\tm\tAlfa\tR\tY");
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        rigaTubazione(listato, stato, t);
    }
}

void ScriviIterazione(Listato& listato, const Iterazione& it, const Interruzione& fermato) {
    listato.riga();
    if (it.ultima) {
        listato.vuote(2);
        listato.riga("***************************ULTIMA ITERAZIONE*****");
        listato.riga();
    }
    listato.testo("---RISULTATI--- iterazione ");
    listato.riga(TestoDaIntero(it.conteggio));
    listato.vuote(2);
    listato.riga("Arco\tNodoIn\tNodoFi\ty\tEpsil\th\tY");
    listato.riga();
    for (std::size_t t = 0; t < it.DatiIterazione.righe(); ++t) {
        etichetta(listato, t + 1);
        listato.valori(it.DatiIterazione.riga(t), iter::colonne);
        listato.fineRiga();
    }
    scriviMatrice(listato, "Matrice C ", it.C, fermato);
    scriviMatrice(listato, "Matrice C inversa", it.Cinversa, fermato);
    // No stop is passed for PP, so from here on the iteration is listed to its end.
    scriviMatrice(listato, "Matrice PP ", it.PP);
    scriviVettore(listato, "Qu", it.Qu);
    scriviVettore(listato, "Hs", it.Hs);
    scriviVettore(listato, "PPxHs", it.PPxHs);
    scriviVettore(listato, "B", it.B);
    scriviVettore(listato, "Hp", it.Hp);
    listato.riga();
    listato.riga("nodo\tscartoH\tCarichi H");
    listato.riga();
    for (std::size_t k = 0; k < it.CarichiH.size(); ++k) {
        // The label is written by hand because this table has one blank before the colon, where
        // etichetta puts two.
        listato.intero(k + 1);
        listato.testo(" :");
        listato.valore(it.ScartoH[k]);
        listato.valore(it.CarichiH[k]);
        listato.fineRiga();
    }
}

void ScriviRisultati(Listato& listato, const StatoCalcolo& stato, const ImpostazioniCalcolo& imp,
                     ElementiFuoriLimite& fuoriLimite, std::array<std::size_t, 4>& rigaVerifica) {
    intestazioneTabella(listato, "---RISULTATI--- TUBAZIONI ",
                        "Arco\tNodoIn\tNodoFn\tLungh.\tdiamet.\tcad. j\tv[m/s]\tQ[mq/s]");
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        rigaRisultato(listato, stato, t);
    }
    listato.vuote(2);
    ScriviVerifiche(listato, stato, imp, fuoriLimite, rigaVerifica);
}

void ScriviVerifiche(Listato& listato, const StatoCalcolo& stato, const ImpostazioniCalcolo& imp,
                     ElementiFuoriLimite& fuoriLimite, std::array<std::size_t, 4>& rigaVerifica) {
    // Each check leaves its results in the slot its own value selects, so those values must stay
    // below 4, the size of rigaVerifica.
    for (const Verifica quale : Verifiche) {
        const std::string_view limite = TestoLimite(imp, quale);
        // Taken before the heading is written, the count of finished lines is the heading's own
        // index from zero: after 120 lines it is 120.
        rigaVerifica[quale] = listato.conta();
        listato.riga(IntestazioneVerifica(quale, limite));
        // The elements are found with the same limit text the heading shows, and stored first
        // because the outcome line is made from them.
        fuoriLimite[quale] = ElementiFuoriLimiteDi(stato, quale, limite);
        listato.riga(RigaEsitoVerifica(quale, fuoriLimite[quale]));
        listato.riga();
    }
    listato.riga("----------FINE----------");
}

} // namespace bv
