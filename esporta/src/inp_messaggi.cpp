// The Italian texts of the EPANET export and import, in one place.
#include "inp_messaggi.h"

#include "common/errori.h"
#include "common/numeri.h"

#include <cmath>

namespace bv::inp {
namespace {

// Joins the entries with ", ": 3 and 7 give "3, 7", and an empty list gives an empty text. Strings
// are added as they are, so ids read from a file have to be quoted before they get here, as
// tralasciati does.
template <typename T> std::string elenco(const std::vector<T>& voci) {
    std::string testo;
    for (const T& voce : voci) {
        if (!testo.empty()) {
            testo += ", ";
        }
        // The test has to be constexpr: the branch not taken is then not compiled for T, and a
        // string could not be cast to long long.
        if constexpr (std::is_same_v<T, std::string>) {
            testo += voce;
        } else {
            testo += TestoDaIntero(static_cast<long long>(voce));
        }
    }
    return testo;
}

// Puts a blank before each value, not between them, so the result can follow "H" or "Qp" directly
// in commentoPompa.
std::string spazi(const std::vector<std::string>& voci) {
    std::string testo;
    for (const std::string& voce : voci) {
        testo += " " + voce;
    }
    return testo;
}

std::string tubazioni(std::size_t quante) {
    // Only 1 takes the singular; 0 reads "0 tubazioni".
    return TestoDaIntero(static_cast<long long>(quante)) +
           (quante == 1 ? " tubazione" : " tubazioni");
}

} // namespace

std::string avvisoEsponente(const std::vector<std::size_t>& tubazioni) {
    return "Tubazioni " + elenco(tubazioni) +
           ": materiale con esponente diverso da 2 (acciaio o cemento); la formula di "
           "Chezy-Manning di EPANET ha esponente 2 e non ne riproduce esattamente le perdite di "
           "carico";
}

std::string commentoPompe() {
    // Gives the units of H and Qp once, so that the lines of commentoPompa can carry bare numbers.
    return "Pompe della rete, non inserite nel calcolo idraulico: curva caratteristica con carichi "
           "H "
           "[m] e portate Qp [m3/s]";
}

std::string commentoPompa(std::size_t pompa, const std::vector<std::size_t>& nodi,
                          const std::vector<std::string>& carichi,
                          const std::vector<std::string>& portate) {
    // Three forms, for no node, one node and several. Pump 2 on nodes 4 and 5 with heads 30 and 28
    // starts "Pompa 2 (nodi 4, 5): H 30 28 / Qp".
    const std::string dove =
        nodi.empty() ? "nessun nodo" : (nodi.size() == 1 ? "nodo " : "nodi ") + elenco(nodi);
    return "Pompa " + TestoDaIntero(static_cast<long long>(pompa)) + " (" + dove + "): H" +
           spazi(carichi) + " / Qp" + spazi(portate);
}

std::string avvisoPompe(std::size_t numero) {
    // The singular sentence is written out whole because verb, noun and pronoun all change with
    // the number; any count other than 1 takes the plural form.
    return numero == 1 ? "La pompa è scritta come curva di EPANET che nessuna pompa usa: EPANET la "
                         "conserva ma non la usa nel calcolo"
                       : "Le " + TestoDaIntero(static_cast<long long>(numero)) +
                             " pompe sono scritte come curve di EPANET che nessuna pompa usa: "
                             "EPANET le conserva ma non le usa nel calcolo";
}

std::string avvisoCurveNonCrescenti(const std::vector<std::size_t>& pompe) {
    // The parentheses are needed: + binds tighter than ?:, and without them the rest of the
    // sentence would belong to the plural branch alone.
    return (pompe.size() == 1 ? "Pompa " : "Pompe ") + elenco(pompe) +
           ": portate non crescenti da un punto al successivo, che EPANET non accetta in una "
           "curva; la curva è scritta solo come commento";
}

std::string erroreRiga(std::size_t riga, std::string_view motivo) {
    // Common start of the messages tied to a line. The motivo texts are fragments, without a
    // capital or a full stop, because they are meant to follow the colon here. The line number is
    // printed as given, so the caller counts from 1, as leggiSezioni does with i + 1.
    return "File EPANET, riga " + TestoDaIntero(static_cast<long long>(riga)) + ": " +
           std::string(motivo);
}

// The network file holds four decimals: a positive value below half of the
// last one is written as 0, and the calculation then refuses the pipe.
std::string avvisoValoreAZero(std::size_t riga, std::string_view tubazione, std::string_view nome) {
    // The name is the subject of "è così piccolo", so it has to be a masculine singular that reads
    // well in mid-sentence.
    return erroreRiga(riga, "nella tubazione " + citazione(tubazione) + " " + std::string(nome) +
                                " è così piccolo che nella rete diventa 0");
}

std::string motivoSezioneSconosciuta(std::string_view sezione) {
    // leggiSezioni passes the header with its brackets, as typed in the file, not the upper-case
    // name it looked up.
    return "sezione " + citazione(sezione) + " sconosciuta";
}

std::string motivoCampiMancanti(std::size_t richiesti) {
    return "servono almeno " + TestoDaIntero(static_cast<long long>(richiesti)) + " valori";
}

std::string motivoNumeroNonValido(std::string_view testo) {
    return "'" + citazione(testo) + "' non è un numero valido";
}

std::string motivoValoreNonPositivo(std::string_view nome) {
    return std::string(nome) + " deve essere maggiore di zero";
}

std::string motivoIdRipetuto(std::string_view id) {
    return "l'identificativo " + citazione(id) + " è ripetuto";
}

std::string motivoNodoSconosciuto(std::string_view id) {
    return "il nodo " + citazione(id) + " non esiste";
}

std::string motivoUnitaSconosciute(std::string_view unita) {
    return "unità di portata " + citazione(unita) + " sconosciute";
}

std::string motivoFormulaSconosciuta(std::string_view formula) {
    return "formula di perdita di carico " + citazione(formula) + " sconosciuta";
}

std::string motivoFuoriSezione() {
    return "dati fuori da ogni sezione";
}

std::string erroreNessunNodo() {
    // A whole sentence with its own capital, unlike the motivo fragments: it concerns the file as
    // a whole and no line can be named.
    return "Il file EPANET non contiene nodi (giunzioni, serbatoi o vasche)";
}

std::string erroreTroppiNodi(std::size_t nodi, std::size_t massimo) {
    // The limit comes from the caller, so the text follows it when it changes.
    return "Il file EPANET ha " + TestoDaIntero(static_cast<long long>(nodi)) +
           " nodi: il calcolo ne accetta al massimo " +
           TestoDaIntero(static_cast<long long>(massimo));
}

// Ids come from the file: each quoted as the calculator quotes file text.
std::string tralasciati(std::string_view cosa, const std::vector<std::string>& id) {
    std::vector<std::string> citati;
    citati.reserve(id.size());
    for (const std::string& voce : id) {
        citati.push_back(citazione(voce));
    }
    // With an empty list the text would end at the colon, so this is of use only when there is
    // something to name.
    return std::string(cosa) + ": " + elenco(citati);
}

std::string avvisoNodiSconosciuti(std::string_view sezione, const std::vector<std::string>& id) {
    return tralasciati("righe di [" + std::string(sezione) + "] di nodi inesistenti, ignorate", id);
}

std::string avvisoElementiSconosciuti(std::string_view sezione,
                                      const std::vector<std::string>& id) {
    return tralasciati("righe di [" + std::string(sezione) + "] di elementi inesistenti, ignorate",
                       id);
}

// Short, so that the summary line keeps the list of pipes.
std::string avvisoDiametriCapillari(const std::vector<std::string>& tubazioni) {
    return tralasciati("tubazioni sotto 1 mm di diametro, quasi chiuse", tubazioni);
}

// Vertices only bend a pipe's drawing: the drawing joins its nodes straight.
std::string avvisoVertici(std::size_t vertici, const std::vector<std::string>& tubazioni) {
    // The two arguments count different things: vertici is the number of points over all the
    // pipes, while the list names the pipes. Three points on one pipe read "3 punti intermedi"
    // followed by a single id.
    return tralasciati("vertici delle tubazioni (" +
                           TestoDaIntero(static_cast<long long>(vertici)) +
                           (vertici == 1 ? " punto intermedio" : " punti intermedi") +
                           ": le tubazioni sono disegnate diritte tra i loro nodi)",
                       tubazioni);
}

std::string avvisoStaccatiSenzaPompeEValvole(const std::vector<std::string>& nodi) {
    return tralasciati("nodi senza collegamento a un serbatoio una volta tralasciate pompe e "
                       "valvole",
                       nodi);
}

std::string avvisoStaccatiNelFile(const std::vector<std::string>& nodi) {
    return tralasciati("nodi senza collegamento a un serbatoio già nel file EPANET", nodi);
}

std::string avvisoPortateArrotondate(const std::vector<std::string>& nodi, double totaleFile,
                                     double totaleRete) {
    // The totals come in m3/s and are shown in l/s, hence the factor 1000: 0.0125 is shown as 12.5
    // l/s. The nodes listed are those whose flow became 0, not all those that were rounded, so the
    // totals can differ even where the list is short.
    return tralasciati("portate arrotondate al decimo di litro al secondo della rete (totale " +
                           TestoDaValore(totaleRete * 1000.0) + " l/s invece di " +
                           TestoDaValore(totaleFile * 1000.0) +
                           " l/s); portate diverse da 0 diventate 0 nei nodi",
                       nodi);
}

std::string avvisoModulazione() {
    return "portate moltiplicate per il coefficiente del primo periodo delle curve di modulazione "
           "(istante 0 di EPANET)";
}

std::string avvisoQuote(std::size_t nodi) {
    // The number is that of the nodes with an elevation other than 0, not of all the nodes in the
    // file.
    return "quote dei nodi (" + TestoDaIntero(static_cast<long long>(nodi)) +
           " nodi con quota diversa da 0): i carichi della rete sono assoluti";
}

std::string avvisoCoordinateMancanti() {
    return "coordinate mancanti per uno o più nodi: tutti i nodi sono disposti su una griglia";
}

std::string altriElementi(std::size_t quanti) {
    // Begins with a blank and an ellipsis because it is made to be attached to a list already cut
    // short; quanti is the number of entries left out.
    return quanti == 1 ? " … e un altro"
                       : " … e altri " + TestoDaIntero(static_cast<long long>(quanti));
}

std::string intestazioneImportazione() {
    return "Importazione da EPANET: elementi non rappresentabili, tralasciati o approssimati:";
}

// Items of the import message are cut after their first ", " when long:
// these texts keep any list (the nodes cut off) at their end.
std::string avvisoAdattamento(std::string_view formula, const Adattamento& esito) {
    const std::string nome(formula);
    // Two cases end here: the calculation failed, or it ran and no pipe could be fitted. An error
    // has precedence, since the count of fitted pipes explains nothing when there is no result. In
    // both cases the text says that the roughness stays the one equivalent at 1 m/s.
    if (esito.errore || esito.adattate == 0) {
        std::string perche = "nessuna tubazione ha portata";
        if (esito.errore) {
            // The calculation's own first line is that of its matrix inversion;
            // a second one, when there is, says in words what is wrong.
            const std::string& errore = *esito.errore;
            // Takes the last line of the error. When there is no line break rfind gives npos, and
            // npos + 1 wraps round to 0, so a one-line error is kept whole. A text ending in a
            // line break would leave the parentheses empty.
            perche = "la rete non si calcola (" + errore.substr(errore.rfind('\n') + 1) + ")";
        }
        return "scabrezza di Strickler ricavata dalla formula di " + nome +
               " a pari perdita di carico alla velocità di 1 m/s (approssimazione): non adattata "
               "al punto di funzionamento perché " +
               perche;
    }
    // At least one pipe was fitted here. scostamento is a fraction, turned into a percentage with
    // one decimal: 0.1234 times 1000 is 123.4, rounded to 123, and divided by 10 gives 12.3%. The
    // further clauses are added after it only when they apply.
    std::string testo =
        "scabrezza di Strickler adattata alla formula di " + nome + " al punto di funzionamento (" +
        tubazioni(esito.adattate) +
        " alle portate di EPANET all'istante 0): con queste portate i carichi sono quelli di "
        "EPANET; con portate dimezzate o raddoppiate le perdite di carico si scostano da quelle "
        "di " +
        nome + " fino al " + TestoDaValore(std::round(esito.scostamento * 1000.0) / 10.0) + "%";
    // These pipes carry too little flow to be fitted, so they keep the roughness equivalent at 1
    // m/s and are counted apart from adattate.
    if (esito.ferme > 0) {
        testo += "; " + tubazioni(esito.ferme) +
                 " quasi senza portata a pari perdita di carico alla velocità di 1 m/s";
    }
    // The fit is still reported when the heads did not settle; the last difference, in metres,
    // tells the reader how far to rely on it.
    if (!esito.assestata) {
        testo += "; i carichi non si sono assestati (ultimo scarto " + TestoDaValore(esito.scarto) +
                 " m)";
    }
    return testo;
}

std::string motivoNonConverge() {
    return "le iterazioni non convergono";
}

} // namespace bv::inp
