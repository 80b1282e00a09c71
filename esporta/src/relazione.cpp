// The technical report, step by step: each function below adds one section
// of the text in the order the designer reads it.
#include "esporta/relazione.h"

#include <algorithm>
#include <cstddef>

#include "common/numeri.h"
#include "document/documento.h"
#include "document/tracciato.h"
#include "solver/verifiche.h"
#include "testo_relazione.h"

namespace bv {

namespace {

// Italian writes an apostrophe here; the report uses the straight double quote.
constexpr std::string_view Apostrofo = "\"";

// The line after the last occurrence of the marker, or the empty text.
std::string dopoUltimo(const std::vector<std::string>& righe, std::string_view marca) {
    // The search runs from the end, so with the lines M, a, M, b and marker M it stops at the
    // second M and the result is b. If the marker is the very last line, trovata equals rbegin and
    // there is no line after it to return.
    const auto trovata = std::find(righe.rbegin(), righe.rend(), marca);
    if (trovata == righe.rend() || trovata == righe.rbegin()) {
        return {};
    }
    // On a reverse iterator prev moves towards the end of the vector, so this is the line that
    // follows the marker.
    return *std::prev(trovata);
}

// "1  :" and the like: the number of a table row.
std::string etichetta(std::size_t indice, std::string_view separatore = "  :") {
    // Indices count from 0 and the report from 1: index 0 gives "1  :".
    return TestoDaIntero(static_cast<long long>(indice + 1)) + std::string(separatore);
}

// The row label followed by each value after a tab.
std::string riga(std::string etichettaRiga, std::initializer_list<std::string> campi) {
    // The label is taken by value and grows into the row. Each value brings its own tab in front,
    // so the row has no tab at its end and an empty value still keeps its column.
    for (const std::string& campo : campi) {
        etichettaRiga += '\t';
        etichettaRiga += campo;
    }
    return etichettaRiga;
}

// Writes the report into t_, which all the sections share: each method appends its part and
// returns nothing. The object is meant for one call of scrivi, since a second would add every
// section again to the same t_. It keeps only references to its data, so these must live as long
// as it does.
class Relazione {
  public:
    explicit Relazione(const DatiRelazione& dati) : dati_(dati), stato_(dati.stato) {}

    // The order of the calls is the order of the text, and the section numbers are written inside
    // the literals of each method: moving a call means renumbering the headings by hand.
    std::vector<std::string> scrivi() {
        introduzione();
        datiIngresso();
        datiPompe();
        datiNodi();
        datiTubazioni();
        resistenze();
        metodo();
        conclusioni();
        risultatiNodi();
        risultatiTubazioni();
        verifiche();
        t_.aggiungi("\r", "\r", "\r", "\r",
                    "calcolo eseguito con Brennvale Modellizzatore Idraulico");
        return t_.paragrafi();
    }

  private:
    void introduzione() {
        // The network's name and the designer are the lines after their markers. If a marker is
        // missing the sentence is still written, with nothing in that place.
        t_.aggiungi(
            "\rRELAZIONE TECNICA\r\r1. INTRODUZIONE\r\rLa verifica della rete di distribuzione a "
            "maglie ",
            dopoUltimo(dati_.righe, marcatore::Rete), ", viene eseguita con dell", Apostrofo,
            "Analisi Lineare da ", dopoUltimo(dati_.righe, marcatore::Progettista),
            " mediante il software Brennvale Modellizzatore di Reti Idriche ", dati_.versione,
            ", nella quale si vanno a ricavare, conoscendo le geometrie e i carichi, le portate, "
            "eseguendo infine una verifica ",
            "sulle velocità nelle condotte e nei carichi sui nodi");
    }

    void datiIngresso() {
        const ImpostazioniCalcolo& imp = dati_.impostazioni;
        // The numbers of nodes and pipes come from the calculation state, while precision and
        // maximum iterations are printed straight from the settings with no conversion.
        t_.aggiungi("\r", "\r", "2. DATI DI INGRESSO", "\r", "\r",
                    "I dati progettuali sono rappresentati dalle lunghezze L, dai loro diametri D "
                    "e relativa "
                    "scabrezza K, per quanto rigurda le condotte,",
                    "e dalla presenza di serbatoi, pompe e portate uscenti, per quanto riguarda i "
                    "nodi della "
                    "rete",
                    "\r", "\r", "nodi : ", TestoDaIntero(static_cast<long long>(stato_.nNodi())),
                    "\t",
                    "tubazioni : ", TestoDaIntero(static_cast<long long>(stato_.nTubazioni())),
                    "\r", "precisione ", imp.PrecisioneTXT, "\t",
                    "iterazioni massime : ", imp.IterazioniMax, "\r", "\r");
    }

    // Six rows per pump, one per point of its curve; no section without pumps.
    void datiPompe() {
        const std::size_t dichiarate = numeroPompe(dati_.righe);
        // Leaves before the heading is written, so a network without pumps goes from the input
        // data directly to 2.2.
        if (dichiarate == 0) {
            return;
        }
        // Never more curves than the calculation read.
        const std::size_t nPompe = std::min(dichiarate, stato_.nPompe());
        t_.aggiungi("2.1 DATI POMPE", "\r", "\r", "Pompa", "\t", "Prev", "\t", "Qp", "\r", "\r");
        // With three pumps declared and two curves read, two are written; indexing DatiPompe by
        // the declared number would run past its end.
        for (std::size_t p = 0; p < nPompe; ++p) {
            // All the points of one curve carry the same label, the number of the pump, not that
            // of the point.
            for (const PuntoPompa& punto : stato_.DatiPompe[p]) {
                // The flow, in m3/s, is a small number and gets a schema with more decimals than
                // the head.
                t_.aggiungiRiga(riga(etichetta(p), {TestoConSchema("#.#", punto.Prev),
                                                    TestoConSchema("#.###", punto.Qp)}));
            }
        }
    }

    void datiNodi() {
        t_.aggiungi("\r", "\r", "\r", "2.2 DATI NODI", "\r", "\r", "Nodo", "\t", "Serb.", "\t",
                    "Carico", "\t", "Qui", "\t", "Pompa", "\r", "\r");
        for (std::size_t k = 0; k < stato_.nNodi(); ++k) {
            // Only a tank has a given head, so the other nodes show "no" here; their heads are
            // results and come in risultatiNodi.
            const bool serbatoio = stato_.serbatoio(k);
            // 0 stands for no pump and is a stored mark, not the outcome of a sum, so the exact
            // comparison below is enough.
            const double pompa = stato_.DatiNodi(k, nodo::Pompa);
            t_.aggiungiRiga(riga(
                etichetta(k), {serbatoio ? "si" : "no",
                               serbatoio ? TestoDaValore(stato_.DatiNodi(k, nodo::Carico)) : "no",
                               TestoDaValore(stato_.DatiNodi(k, nodo::Qui)),
                               pompa == 0.0 ? "no" : TestoDaValore(pompa)}));
        }
    }

    // Each pipe row: its label and the first `colonne` columns of its data.
    void righeTubazioni(std::size_t colonne) {
        // Cells are written by column index, so the headings set by the callers must follow the
        // order of the tubo columns. Values appear as the calculation holds them: the diameter is
        // in metres here, whereas risultatiTubazioni turns it into millimetres.
        for (std::size_t t = 0; t < stato_.nTubazioni(); ++t) {
            std::string testo = etichetta(t);
            for (std::size_t c = 0; c < colonne; ++c) {
                testo += '\t';
                testo += TestoDaValore(stato_.DatiTubazioni(t, c));
            }
            t_.aggiungiRiga(testo);
        }
    }

    void datiTubazioni() {
        t_.aggiungi("\r", "\r", "\r", "2.3 DATI TUBAZIONI", "\r", "\r", "Arco", "\t", "NodoIn",
                    "\t", "NodoFn", "\t", "K", "\t", "D", "\t", "L", "\t", "m", "\r", "\r");
        // The index of Alfa is used as a count: the loop stops just before that column, which
        // leaves out Alfa, R and Y. A column inserted before Alfa would show up here and need a
        // heading of its own.
        righeTubazioni(tubo::Alfa); // up to m
    }

    void resistenze() {
        // The formulas are plain text and are not tied to the solver: if the calculation changes,
        // they have to be changed by hand.
        t_.aggiungi("\r", "\r", "\r", "3. PROCEDURE DI CALCOLO", "\r", "\r",
                    "Per prima cosa si calcolano le resistenze di ogni singola tubatura della rete",
                    "\r", "\r",
                    "R = (L * 4^(10/3))/(K^(2) * PiGreco^(2) * D^(16/3))  ;  y = (1/R)^Alfa", "\r",
                    "\r", "Arco", "\t", "NodoIn", "\t", "NodoFn", "\t", "K", "\t", "D", "\t", "L",
                    "\t", "m", "\t", "Alfa", "\t", "R", "\t", "Y", "\r", "\r");
        // Same rows as in 2.3 but with every column, so Alfa, R and Y, which derive from the input
        // data, follow m.
        righeTubazioni(tubo::colonne);
    }

    // The linear-analysis method in words, with the precision reached.
    void metodo() {
        // Fixed text apart from the precision and the iteration count. The linear form gives the
        // same flow as the first formula: with y = 0.5, Alfa = 0.5 and a head loss of 9, q is 0.5
        // * 3 = 1.5, while Y is 0.5 / 3 = 0.1667 and Y times 9 is again 1.5. Since Y depends on
        // the head loss, the system is solved again with new losses until the heads stop changing.
        t_.aggiungi("\r", "\r",
                    "Riferendoci al carico nel serbatoio si fissano i carichi nei vari nodi e "
                    "valutando le portate nei "
                    "vari tratti, nei nodi deve essere verificata l\u2019equazione di continuità",
                    "\r", "\r", "q =(+/-) * y * |Hi - Hf|^Alfa", "\r", "\r",
                    "Il sistema si può risolvere anche con il metodo di linearizzazzione, "
                    "valutando la matrice",
                    "\r", "\r", "Y = y * |Hi - Hf|^(Alfa-1)", "\r",
                    "Sommatoria((+/-) * Y * |Hi - Hf|) + Qu = 0", "\r", "\r",
                    "Se le condotte della rete si orientano, fissando un verso come positivo, e le "
                    "perdite di carico "
                    "|Hi - Hf| nelle equazioni del sistema vengono scritte rispettando il verso "
                    "(cioè sempre nello "
                    "stesso ordine),",
                    " il segno dei termini della sommatoria sarà dato da quello della differenza "
                    "tra le quote "
                    "piezometriche e il sistema si può scrivere come",
                    "\r", "\r", "Sommatoria( Y * |Hi - Hf|) + Qu = 0", "\r", "\r",
                    "Il sistema si risove quindi impnendo delle h di primo tentativo tutte pari a "
                    "h = 1 e calcolando il "
                    "vettore Y che da luogo alla matrice dei coefficienti C",
                    " e al vettore P. Dal vettore delle portate in iscita dai nodi Qu e dai "
                    "carichi nei serbatoi si può "
                    "calcolare il vettore B dei termini noti come ",
                    "\r", "\r", "B = - Qu - P x Hs", "\r", "\r", "il sistema diviene quindi", "\r",
                    "\r", "C x H = B   ;  H = C^(-1) x B", "\r", "\r", "Dove l", Apostrofo,
                    "inversione della matrice C avviene col metodo di Gauss-Jordan", "\r", "\r",
                    "ottenuti quidi i carichi idrauli sui nodi si ripete quindi l", Apostrofo,
                    "iter calcolando delle nuove perdite di carico h = |Hi - Hf| e procedendo "
                    "ricalcolando un nuovo "
                    "vettore dei carichi H che verrà utilizzato per",
                    " il nuovo calcolo delle h finchè la differenza fra i carichi Hi e il Hi-1 non "
                    "risulta inferiore a ",
                    dati_.impostazioni.PrecisioneTXT, " raggiunto con ", "iterazioni ",
                    TestoDaIntero(dati_.iterazioni), "\r", "\r");
    }

    void conclusioni() {
        // The wording does not depend on the results: it is the same whether or not the checks
        // that follow find elements out of limits.
        t_.aggiungi(
            "\r", "\r", "4. CONCLUSIONI", "\r", "\r",
            "Si è proceduto alla verifica di una rete di distribuzione a maglie col metodo dell",
            Apostrofo,
            "Analisi Lineare, partendo dai carichi e valutando le portate, e si sono ottenuti i "
            "seguenti "
            "risultati :",
            "\r");
    }

    void risultatiNodi() {
        t_.aggiungi("\r", "\r", "4.1 RISULTATI", "\r", "\r", "Nodo", "\t", "ScartoH", "\t",
                    "Carico", "\r", "\r");
        for (std::size_t k = 0; k < stato_.nNodi(); ++k) {
            // The label here has one blank before the colon, not the two of the default separator.
            t_.aggiungiRiga(riga(etichetta(k, " :"), {TestoDaValore(stato_.ScartoH[k]),
                                                      TestoDaValore(stato_.CarichiH[k])}));
        }
    }

    void risultatiTubazioni() {
        t_.aggiungi("\r", "\r", "Arco", "\t", "NodoIn", "\t", "NodoFn", "\t", "Lungh.", "\t",
                    "diamet.", "\t", "cad. j", "\t", "v[m/s]", "\t", "Q[mq/s]", "\r", "\r");
        // Joins two matrices that share the pipe index: the geometry comes from DatiTubazioni,
        // while head loss, velocity and flow come from RisultatiTubazioni. Node numbers are stored
        // as doubles beside the other data, hence TestoDaValore for them too. A stored diameter of
        // 0.1 is printed as 100.
        for (std::size_t t = 0; t < stato_.nTubazioni(); ++t) {
            const Matrice& dati = stato_.DatiTubazioni;
            const Matrice& risultati = stato_.RisultatiTubazioni;
            // The diameter back in millimetres, as the user typed it.
            t_.aggiungiRiga(
                riga(etichetta(t),
                     {TestoDaValore(dati(t, tubo::NodoIn)), TestoDaValore(dati(t, tubo::NodoFn)),
                      TestoDaValore(dati(t, tubo::L)), TestoDaValore(dati(t, tubo::D) * 1000),
                      TestoConSchema("#.####", risultati(t, risultato::j)),
                      TestoConSchema("#.##", risultati(t, risultato::v)),
                      TestoConSchema("#.####", risultati(t, risultato::Q))}));
        }
    }

    // The four checks, each against its limit text as it stands now.
    void verifiche() {
        t_.aggiungi("\r", "\r", "4.2 VERIFICHE", "\r", "\r");
        for (const Verifica quale : Verifiche) {
            // Spaces the checks apart; the first one already has the blank lines of the heading
            // above it.
            if (quale != Verifiche.front()) {
                t_.aggiungi("\r", "\r");
            }
            // Read once per check, so that the heading and the outcome row always refer to the
            // same limit.
            const std::string_view limite = TestoLimite(dati_.impostazioni, quale);
            t_.aggiungi(IntestazioneVerifica(quale, limite));
            t_.aggiungiRiga(RigaEsitoVerifica(quale, ElementiFuoriLimiteDi(stato_, quale, limite)));
        }
    }

    const DatiRelazione& dati_;
    // A short name for dati_.stato, not a copy: the sections read the state the caller holds.
    const StatoCalcolo& stato_;
    TestoRelazione t_;
};

} // namespace

std::vector<std::string> ParagrafiRelazione(const DatiRelazione& dati) {
    // The Relazione is a temporary that ends with this statement. The paragraphs are returned by
    // value, so nothing in the result refers back to it, and dati need only last for the call.
    return Relazione(dati).scrivi();
}

} // namespace bv
