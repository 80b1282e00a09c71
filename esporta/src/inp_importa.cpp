// An EPANET input file turned into a new network document. Nodes keep the
// EPANET ids when these already are the numbers 1 … N, and are otherwise
// numbered in file order; reservoirs stay where they fall. Values are
// converted to m³/s, m and mm, and the roughness to a Strickler K, fitted
// to the file's head-loss formula at the network's flows.
#include "esporta/inp_importa.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "document/documento.h"
#include "inp_adattamento.h"
#include "inp_collegamento.h"
#include "inp_curve_pompe.h"
#include "inp_etichette.h"
#include "inp_idraulica.h"
#include "inp_lettura.h"
#include "inp_messaggi.h"
#include "inp_numeri.h"
#include "solver/modello.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace bv {
namespace {

using inp::maiuscolo;
using inp::RigaDati;

// The drawing area the imported coordinates are fitted into, with a margin
// that keeps every node circle (radius 10) inside it.
constexpr double LarghezzaDisegno = 620.0;
// With Margine taken off both sides, the node centres have 580 by 500 units to spread over.
constexpr double AltezzaDisegno = 540.0;
// Twice the circle radius, so a node on the border of the fitted area still keeps 10 units clear
// of the edge.
constexpr double Margine = 20.0;
// Below a millimetre a "pipe" is a placeholder some files use for a pipe not
// yet laid (0.0001 in): it carries almost nothing, so the nodes it alone
// feeds cannot receive their demand and the calculation stops there.
constexpr double DiametroMinimoPlausibile = 0.001; // m

// EPANET's flow units in m³/s; the US ones bring feet and inches with them.
struct UnitaPortata {
    std::string_view nome;
    double metriCubiAlSecondo;
    // True means lengths and heads in feet and diameters in inches; false means metres and
    // millimetres. The flow unit alone decides this, as the file has no separate length unit here.
    bool americane;
};
constexpr double PiedeCubo = 0.028316846592;
// The US gallon; IMGD below carries the larger imperial gallon, 0.00454609 m³.
constexpr double Gallone = 0.003785411784;
// CFS has to stay first, because unita_ starts from Unita[0] when the file names no unit. As an
// example, 1 GPM is 0.003785411784 / 60, about 0.0000631 m³/s.
constexpr std::array<UnitaPortata, 11> Unita{{
    {"CFS", PiedeCubo, true},
    {"GPM", Gallone / 60.0, true},
    {"MGD", 1e6 * Gallone / 86400.0, true},
    {"IMGD", 1e6 * 0.00454609 / 86400.0, true},
    {"AFD", 1233.48183754752 / 86400.0, true},
    {"LPS", 0.001, false},
    {"LPM", 0.001 / 60.0, false},
    {"MLD", 1000.0 / 86400.0, false},
    {"CMS", 1.0, false},
    {"CMH", 1.0 / 3600.0, false},
    {"CMD", 1.0 / 86400.0, false},
}};
constexpr double Piede = 0.3048;
constexpr double Pollice = 0.0254;

// Decides how the roughness column of [PIPES] is read and whether K is fitted after the document
// is built.
enum class Formula { HazenWilliams, DarcyWeisbach, ChezyManning };

// A junction, reservoir or tank. Elevation and head are already in metres, while the demand is
// converted later.
struct Nodo {
    std::string id;
    bool serbatoio = false;
    double quota = 0.0;  // junction elevation, m
    double carico = 0.0; // reservoir head, m
    // Still in the file's flow unit and without the demand multiplier: documento() applies both,
    // so that the sums made by domande() stay in one unit.
    double portata = 0.0;
    // One node without a position is enough for posizioni() to put the whole network on a grid.
    std::optional<std::pair<double, double>> coordinate;
    std::optional<inp::EtichettaNodo> etichetta;
};

// An imported pipe, which is never a closed one. Its ends are indices into nodi_, not node numbers
// of the document, which are known only once ordine() has run.
struct Tubazione {
    std::string id;
    std::size_t da = 0;
    std::size_t a = 0;
    double L = 0.0; // m
    double D = 0.0; // m
    // The Strickler K. With Hazen-Williams or Darcy-Weisbach it is a first value, and the fit
    // works on the document's lines, not on this field.
    double K = 0.0;
    double scabrezza = 0.0; // Hazen-Williams C or Darcy-Weisbach roughness height (m)
    std::optional<inp::EtichettaTubazione> etichetta;
};

// Positions 1 … N: the numbers of this program's tags when they are all
// different (tagged elements first, in the order of their numbers, then the
// others in file order); otherwise the ids themselves when they are exactly
// the numbers 1 … N; otherwise the order of the file.
template <typename T> std::vector<std::size_t> ordine(const std::vector<T>& elementi) {
    // posti[i] is the zero-based position of element i, and the result is a permutation of 0 … N-1
    // in each of the three cases.
    std::vector<std::size_t> posti(elementi.size());
    std::map<std::size_t, std::size_t> etichettati; // tag number -> element
    bool distinti = true;
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        if (elementi[i].etichetta) {
            distinti = etichettati.emplace(elementi[i].etichetta->numero, i).second && distinti;
        }
    }
    // Tag numbers give an order, not the final numbers, so gaps close up. With four elements, tag
    // 5 on element 0 and tag 2 on element 3, the positions are: element 3 at 0, element 0 at 1,
    // then elements 1 and 2 at 2 and 3.
    if (!etichettati.empty() && distinti) {
        std::size_t posto = 0;
        for (const auto& [numero, i] : etichettati) {
            posti[i] = posto++;
        }
        for (std::size_t i = 0; i < elementi.size(); ++i) {
            if (!elementi[i].etichetta) {
                posti[i] = posto++;
            }
        }
        return posti;
    }
    std::set<std::size_t> visti;
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        const std::string& id = elementi[i].id;
        // At most nine digits, so that stoul cannot overflow. A leading zero is refused because
        // "01" would turn into 1 and the id would no longer be kept as written.
        const bool cifre =
            !id.empty() && id.size() < 10 && id.front() != '0' &&
            std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
        // An id that is not a plain number becomes 0, which the range test below turns away.
        const std::size_t numero = cifre ? std::stoul(id) : 0;
        // N different numbers within 1 … N must be exactly 1 … N. A single id that breaks this
        // sends every element back to file order, including those already placed.
        if (numero < 1 || numero > elementi.size() || !visti.insert(numero).second) {
            for (std::size_t j = 0; j < elementi.size(); ++j) {
                posti[j] = j;
            }
            return posti;
        }
        posti[i] = numero - 1;
    }
    return posti;
}

// A title or designer line that reads as a marker of the network file
// would cut the document: it is written between quotes.
std::string testoNonMarcatore(const std::string& testo) {
    return eMarcatore(testo) ? "\"" + testo + "\"" : testo;
}

// The document holds outflows in ten-thousandths of m³/s (0,1 l/s): the
// demands that this rounds to 0, and the total before and after.
class Arrotondamenti {
  public:
    void aggiungi(const std::string& id, double portata, const std::string& testo) {
        totaleFile_ += portata;
        // Adds the value read back from the written text, so this total is what the document
        // really holds.
        totaleRete_ += ValoreDaTesto(testo);
        // A demand that is 0 in the file is not a loss and is not listed. One of 0.00004 m³/s is
        // written as "0" and is.
        if (portata != 0.0 && testo == "0") {
            annullate_.push_back(id);
        }
    }
    void avvisa(std::vector<std::string>& avvisi) const {
        // The totals are reported only when at least one demand vanished; ordinary rounding of the
        // others goes without a notice.
        if (!annullate_.empty()) {
            avvisi.push_back(inp::avvisoPortateArrotondate(annullate_, totaleFile_, totaleRete_));
        }
    }

  private:
    double totaleFile_ = 0.0;
    double totaleRete_ = 0.0;
    std::vector<std::string> annullate_;
};

// Reads one file, once. The steps of importa() pass their results on through the members, and the
// last one moves them out, so an object cannot be used for a second import.
class LettoreInp {
  public:
    explicit LettoreInp(const std::vector<std::string>& righe) : file_(inp::leggiSezioni(righe)) {}

    // The order matters. Units and pattern factors are needed by nodi(), node indices by demands,
    // pipes and coordinates, pipes by the tags, and tralasciati() reports what the earlier steps
    // collected. It is also the order in which the notices reach the user.
    ReteImportata importa() {
        limiteNodi();
        opzioni();
        modulazioni();
        nodi();
        domande();
        tubazioni();
        etichette();
        curve_ = inp::leggiCurvePompe(sezione("CURVES"));
        coordinate();
        tralasciati();
        collegamento();
        // documento() still adds to avvisi_, mappa_ and staccati_, so it has to finish before they
        // are moved into the result.
        std::vector<std::string> righe = documento();
        return {std::move(righe), std::move(avvisi_), std::move(mappa_), std::move(staccati_)};
    }

  private:
    // A section the file lacks comes back as a shared empty list, so callers loop over it or take
    // its size without a test. The name must match the key in capitals.
    const std::vector<RigaDati>& sezione(const std::string& nome) const {
        static const std::vector<RigaDati> vuota;
        const auto s = file_.sezioni.find(nome);
        return s == file_.sezioni.end() ? vuota : s->second;
    }

    // To be called before reading campi[1] or beyond by fixed index. Code that reads just campi[0]
    // does without it and relies on a data line having at least one field.
    static void richiedi(const RigaDati& riga, std::size_t campi) {
        if (riga.campi.size() < campi) {
            throw Errore(inp::erroreRiga(riga.numero, inp::motivoCampiMancanti(campi)));
        }
    }

    static double numero(const RigaDati& riga, std::size_t campo) {
        // Beyond a trillion no value fits the document's four-decimal numbers.
        const std::optional<double> valore = inp::leggiNumero(riga.campi[campo]);
        // The bound applies to the number as written, before any unit conversion; exactly 1e12
        // still passes.
        if (!valore || std::abs(*valore) > 1e12) {
            throw Errore(
                inp::erroreRiga(riga.numero, inp::motivoNumeroNonValido(riga.campi[campo])));
        }
        return *valore;
    }

    static double positivo(const RigaDati& riga, std::size_t campo, std::string_view nome) {
        const double valore = numero(riga, campo);
        // Written as a negation so that a NaN, for which the comparison is false, is refused
        // together with zero and negatives.
        if (!(valore > 0.0)) {
            throw Errore(inp::erroreRiga(riga.numero, inp::motivoValoreNonPositivo(nome)));
        }
        return valore;
    }

    // Ids are compared exactly, capitals included. It works only after nodi() has filled indici_,
    // and an unknown id stops the import.
    std::size_t indiceNodo(const RigaDati& riga, std::size_t campo) const {
        const auto n = indici_.find(riga.campi[campo]);
        if (n == indici_.end()) {
            throw Errore(
                inp::erroreRiga(riga.numero, inp::motivoNodoSconosciuto(riga.campi[campo])));
        }
        return n->second;
    }

    // The calculation's own limit, applied before anything is built.
    void limiteNodi() const {
        // Reservoirs and tanks count too, since they become nodes of the document. Exactly
        // NodiMassimi nodes are accepted.
        std::size_t nodi = 0;
        for (const char* s : {"JUNCTIONS", "RESERVOIRS", "TANKS"}) {
            nodi += sezione(s).size();
        }
        if (nodi > NodiMassimi) {
            throw Errore(inp::erroreTroppiNodi(nodi, NodiMassimi));
        }
    }

    // Option names and their keyword values are read in any case. Options not handled here are
    // ignored, and a repeated one takes its last value.
    void opzioni() {
        for (const RigaDati& riga : sezione("OPTIONS")) {
            const std::string chiave = maiuscolo(riga.campi[0]);
            if (chiave == "UNITS") {
                richiedi(riga, 2);
                // "SI" is not a flow unit, and EPANET reads it as litres per second.
                const std::string nome =
                    maiuscolo(riga.campi[1]) == "SI" ? "LPS" : maiuscolo(riga.campi[1]);
                const auto u = std::find_if(Unita.begin(), Unita.end(),
                                            [&](const UnitaPortata& x) { return x.nome == nome; });
                if (u == Unita.end()) {
                    throw Errore(
                        inp::erroreRiga(riga.numero, inp::motivoUnitaSconosciute(riga.campi[1])));
                }
                unita_ = *u;
            } else if (chiave == "HEADLOSS") {
                richiedi(riga, 2);
                const std::string nome = maiuscolo(riga.campi[1]);
                if (nome == "H-W") {
                    formula_ = Formula::HazenWilliams;
                } else if (nome == "D-W") {
                    formula_ = Formula::DarcyWeisbach;
                } else if (nome == "C-M") {
                    formula_ = Formula::ChezyManning;
                } else {
                    throw Errore(
                        inp::erroreRiga(riga.numero, inp::motivoFormulaSconosciuta(riga.campi[1])));
                }
            } else if (chiave == "DEMAND" && riga.campi.size() >= 3 &&
                       maiuscolo(riga.campi[1]) == "MULTIPLIER") {
                // The option name is two words, so its value is the third field.
                moltiplicatore_ = numero(riga, 2);
            } else if (chiave == "PATTERN") {
                richiedi(riga, 2);
                // Kept as written, without maiuscolo, because pattern ids are looked up exactly.
                modulazionePredefinita_ = riga.campi[1];
            }
        }
    }

    // The factor of each pattern's first period: EPANET's demands at time 0.
    void modulazioni() {
        for (const RigaDati& riga : sezione("PATTERNS")) {
            // A pattern may run over several lines, the later ones carrying later periods. Only
            // the first line with a value counts, and the rest are not even parsed.
            if (riga.campi.size() >= 2 && !primoFattore_.contains(riga.campi[0])) {
                primoFattore_.emplace(riga.campi[0], numero(riga, 1));
            }
        }
    }

    // A base demand at time 0: times the factor of the named pattern, or of
    // the default one (option PATTERN, otherwise the pattern "1" if any).
    double domanda(const RigaDati& riga, std::size_t base, std::size_t modulazione) {
        // A missing demand field counts as 0. The two column indices differ between callers: 2 and
        // 3 in [JUNCTIONS], 1 and 2 in [DEMANDS].
        const double valore = riga.campi.size() > base ? numero(riga, base) : 0.0;
        const std::string& id =
            riga.campi.size() > modulazione ? riga.campi[modulazione] : modulazionePredefinita_;
        const auto fattore = primoFattore_.find(id);
        // A pattern that is not in the file counts as factor 1. This early return also keeps
        // modulate_ false when the factor changes nothing, so no notice is given for it.
        if (fattore == primoFattore_.end() || fattore->second == 1.0 || valore == 0.0) {
            return valore;
        }
        modulate_ = true;
        // A base demand of 10 with a first factor of 0.5 enters the network as 5, in the file's
        // unit.
        return valore * fattore->second;
    }

    // Serves elevations, heads and pipe lengths, and also the Darcy-Weisbach roughness before its
    // division by 1000.
    double lunghezza(double valore) const { return unita_.americane ? valore * Piede : valore; }
    // The result is in metres: 12 inches give 0.3048 and 300 mm give 0.3. The document's
    // millimetres are made again when the pipe is written.
    double diametro(double valore) const {
        return unita_.americane ? valore * Pollice : valore / 1000.0;
    }

    void aggiungiNodo(const RigaDati& riga, Nodo nodo) {
        nodo.id = riga.campi[0];
        // The index is the size before the push, so the two steps must stay in this order.
        // Junctions, reservoirs and tanks share one set of ids, and a repeat between sections is
        // an error as well.
        if (!indici_.emplace(nodo.id, nodi_.size()).second) {
            throw Errore(inp::erroreRiga(riga.numero, inp::motivoIdRipetuto(nodo.id)));
        }
        nodi_.push_back(std::move(nodo));
    }

    // Junctions, reservoirs and tanks in the order their lines stand in the file.
    void nodi() {
        // Pointers into file_, which does not change while they are in use. The section name
        // travels along because the sort mixes the three sections.
        std::vector<std::pair<const RigaDati*, std::string>> righe;
        for (const char* s : {"JUNCTIONS", "RESERVOIRS", "TANKS"}) {
            for (const RigaDati& riga : sezione(s)) {
                righe.emplace_back(&riga, s);
            }
        }
        // Reading section by section would put reservoirs after all junctions; sorting by line
        // number restores the file order that ordine() falls back on.
        std::sort(righe.begin(), righe.end(),
                  [](const auto& a, const auto& b) { return a.first->numero < b.first->numero; });
        for (const auto& [riga, tipo] : righe) {
            Nodo nodo;
            if (tipo == "JUNCTIONS") {
                richiedi(*riga, 2);
                nodo.quota = lunghezza(numero(*riga, 1));
                // Demand and pattern may both be missing, hence only two required fields.
                nodo.portata = domanda(*riga, 2, 3);
            } else if (tipo == "RESERVOIRS") {
                richiedi(*riga, 2);
                nodo.serbatoio = true;
                nodo.carico = lunghezza(numero(*riga, 1));
            } else {
                // A tank is held at its initial level: elevation + initial depth.
                richiedi(*riga, 3);
                nodo.serbatoio = true;
                // The two are added in the file's unit and converted together: 100 ft of elevation
                // and 10 ft of level give 110 ft, or 33.528 m.
                nodo.carico = lunghezza(numero(*riga, 1) + numero(*riga, 2));
            }
            aggiungiNodo(*riga, std::move(nodo));
        }
        // posizioni() dereferences the minimum and maximum of the node coordinates, so an empty
        // network has to be stopped here.
        if (nodi_.empty()) {
            throw Errore(inp::erroreNessunNodo());
        }
    }

    // [DEMANDS] lines replace a junction's demand of [JUNCTIONS]; several
    // lines for one junction add up.
    void domande() {
        std::set<std::size_t> sostituite;
        for (const RigaDati& riga : sezione("DEMANDS")) {
            richiedi(riga, 2);
            const std::size_t k = indiceNodo(riga, 0);
            // The first line for a junction clears the value from [JUNCTIONS], and later ones find
            // the index already in the set. With 10 in [JUNCTIONS] and lines of 2 and 3 here, the
            // demand is 5.
            if (sostituite.insert(k).second) {
                nodi_[k].portata = 0.0;
            }
            nodi_[k].portata += domanda(riga, 1, 2);
        }
    }

    // A first K, kept by pipes that the fit at the operating point leaves.
    void strickler(const RigaDati& riga, Tubazione& tubo) const {
        // tubo.D must already be set, in metres, since the conversions below depend on it. Under
        // Chezy-Manning the value stored here is Manning's n.
        tubo.scabrezza = positivo(riga, 5, "la scabrezza");
        switch (formula_) {
        case Formula::ChezyManning:
            tubo.K = static_cast<double>(inp::stricklerDaManning(tubo.scabrezza, tubo.D));
            break;
        case Formula::HazenWilliams:
            tubo.K = static_cast<double>(inp::stricklerDaHazenWilliams(tubo.scabrezza, tubo.D));
            break;
        // The height has to be in metres before K is computed, and stays so for the fit. A
        // roughness of 0.1 mm becomes 0.0001 m, and 0.85 thousandths of a foot become about
        // 0.00026 m.
        case Formula::DarcyWeisbach:
            // Roughness height in millimetres, or in thousandths of a foot.
            tubo.scabrezza = lunghezza(tubo.scabrezza) / 1000.0;
            tubo.K = static_cast<double>(inp::stricklerDaDarcyWeisbach(tubo.scabrezza, tubo.D));
            break;
        }
    }

    // Chezy-Manning is the Strickler law itself; the K of the other two
    // formulas is fitted at the flows of the network, when it calculates.
    void adatta(std::vector<std::string>& righe, const std::vector<const Tubazione*>& tubi) {
        // With no pipes there is nothing to fit, and no notice about a fit is given.
        if (formula_ == Formula::ChezyManning || tubi.empty()) {
            return;
        }
        const bool hw = formula_ == Formula::HazenWilliams;
        const std::string_view nome = hw ? "Hazen-Williams" : "Darcy-Weisbach";
        // The function receives a pipe's position in the document, so tubi must be in the order in
        // which documento() wrote the pipes, not in file order.
        const inp::Adattamento esito = inp::adattaScabrezze(righe, [&](std::size_t t, double Q) {
            const Tubazione& tubo = *tubi[t];
            return hw ? inp::perditaHazenWilliams(tubo.scabrezza, tubo.D, tubo.L, Q)
                      : inp::perditaDarcyWeisbach(tubo.scabrezza, tubo.D, tubo.L, Q);
        });
        avvisi_.push_back(inp::avvisoAdattamento(nome, esito));
    }

    void avvisaSeDiventaZero(const RigaDati& riga, const std::string& tubazione,
                             std::string_view nome, double valore) {
        // Tests the text that will be written, so valore must be in the document's unit:
        // millimetres for a diameter, not metres.
        if (TestoDaValore(valore) == "0") {
            avvisi_.push_back(inp::avvisoValoreAZero(riga.numero, tubazione, nome));
        }
    }

    void tubazioni() {
        for (const RigaDati& riga : sezione("PIPES")) {
            richiedi(riga, 6);
            Tubazione tubo;
            tubo.id = riga.campi[0];
            tubo.da = indiceNodo(riga, 1);
            tubo.a = indiceNodo(riga, 2);
            tubo.L = lunghezza(positivo(riga, 3, "la lunghezza"));
            tubo.D = diametro(positivo(riga, 4, "il diametro"));
            // Comes after the diameter, which it reads.
            strickler(riga, tubo);
            avvisaSeDiventaZero(riga, tubo.id, "il diametro", tubo.D * 1000.0);
            // A diameter that is written as 0 already has its own notice and is left out here. The
            // 0.0001 in of the placeholder is 0.00254 mm, written with four decimals as 0.0025, so
            // it is listed.
            if (tubo.D < DiametroMinimoPlausibile && TestoDaValore(tubo.D * 1000.0) != "0") {
                capillari_.push_back(tubo.id);
            }
            avvisaSeDiventaZero(riga, tubo.id, "il K di Strickler", tubo.K);
            // The pipe is still imported; only its minor loss is dropped.
            if (riga.campi.size() > 6 && numero(riga, 6) != 0.0) {
                perditeLocalizzate_.push_back(tubo.id);
            }
            // Checked before the status, so a closed pipe and an open one cannot share an id
            // either.
            if (!idTubazioni_.insert(tubo.id).second) {
                throw Errore(inp::erroreRiga(riga.numero, inp::motivoIdRipetuto(tubo.id)));
            }
            const std::string stato = riga.campi.size() > 7 ? maiuscolo(riga.campi[7]) : "OPEN";
            // A closed pipe is left out after its fields have been checked, so an invalid value in
            // it still stops the import. From here on an index into tubazioni_ no longer matches
            // the line's place in [PIPES].
            if (stato == "CLOSED") {
                chiuse_.push_back(tubo.id);
                continue;
            }
            // The pipe is kept as an ordinary one, open in both directions, and the missing check
            // valve is reported.
            if (stato == "CV") {
                valvoleRitegno_.push_back(tubo.id);
            }
            tubazioni_.push_back(std::move(tubo));
        }
        if (!capillari_.empty()) {
            avvisi_.push_back(inp::avvisoDiametriCapillari(capillari_));
        }
    }

    // The tags this program's export writes; anybody else's are dropped.
    void etichette() {
        // Built once tubazioni_ is complete, so the indices it stores stay valid.
        std::map<std::string, std::size_t> indiciTubazioni;
        for (std::size_t t = 0; t < tubazioni_.size(); ++t) {
            indiciTubazioni.emplace(tubazioni_[t].id, t);
        }
        // Links the file defines but the network leaves out: closed pipes, pumps and valves.
        std::set<std::string> altri(chiuse_.begin(), chiuse_.end());
        for (const char* s : {"PUMPS", "VALVES"}) {
            for (const RigaDati& riga : sezione(s)) {
                altri.insert(riga.campi[0]);
            }
        }
        inp::EtichetteLette lette =
            inp::leggiEtichette(sezione("TAGS"), indici_, indiciTubazioni, altri);
        for (auto& [k, etichetta] : lette.nodi) {
            nodi_[k].etichetta = std::move(etichetta);
        }
        for (auto& [t, etichetta] : lette.tubazioni) {
            Tubazione& tubo = tubazioni_[t];
            // The tag's K where the file's Manning n is still the one it gives,
            // up to the four decimals EPANET saves n with.
            if (etichetta.K && formula_ == Formula::ChezyManning &&
                std::abs(inp::manningDaStrickler(*etichetta.K, tubo.D) -
                         inp::manningDaStrickler(tubo.K, tubo.D)) <= 0.5e-4L + 1e-12L) {
                // Without this an exported K would drift at each round trip. Taking n as roughly
                // 1/K, a K of 85 gives 0.01176, saved as 0.0118, which would come back as about
                // 84.7.
                tubo.K = *etichetta.K;
            }
            // Moves the tag away, so its K has to be read before this.
            tubo.etichetta = std::move(etichetta);
        }
        etichetteEstranee_ = std::move(lette.estranee);
        if (!lette.sconosciute.empty()) {
            avvisi_.push_back(inp::avvisoElementiSconosciuti("TAGS", lette.sconosciute));
        }
    }

    // The nodes that reach no reservoir through the pipes imported. A pipe
    // whose diameter or K the network holds as 0 ties nothing.
    void collegamento() {
        std::vector<bool> serbatoio(nodi_.size());
        for (std::size_t k = 0; k < nodi_.size(); ++k) {
            serbatoio[k] = nodi_[k].serbatoio;
        }
        std::vector<Collegamento> tubi;
        for (const Tubazione& tubo : tubazioni_) {
            // Compares the written texts rather than the numbers: a tiny positive diameter may be
            // 0 in the document, and then the pipe carries nothing there.
            if (TestoDaValore(tubo.D * 1000.0) != "0" && TestoDaValore(tubo.K) != "0") {
                tubi.emplace_back(tubo.da, tubo.a);
            }
        }
        std::vector<Collegamento> pompeEValvole;
        for (const char* s : {"PUMPS", "VALVES"}) {
            for (const RigaDati& riga : sezione(s)) {
                // These links are not imported, so a line with too few fields or an unknown end is
                // passed over instead of stopping the import.
                const auto da = riga.campi.size() > 2 ? indici_.find(riga.campi[1]) : indici_.end();
                const auto a = riga.campi.size() > 2 ? indici_.find(riga.campi[2]) : indici_.end();
                if (da != indici_.end() && a != indici_.end()) {
                    pompeEValvole.emplace_back(da->second, a->second);
                }
            }
        }
        const inp::NodiStaccati staccati = inp::nodiStaccati(serbatoio, tubi, pompeEValvole);
        // Indices into nodi_; documento() turns them into node numbers once the order is known.
        staccatiInterni_ = staccati.tutti;
        if (!staccati.perPompeEValvole.empty()) {
            avvisi_.push_back(
                inp::avvisoStaccatiSenzaPompeEValvole(idNodi(staccati.perPompeEValvole)));
        }
        if (!staccati.nelFile.empty()) {
            avvisi_.push_back(inp::avvisoStaccatiNelFile(idNodi(staccati.nelFile)));
        }
    }

    std::vector<std::string> idNodi(const std::vector<std::size_t>& indici) const {
        std::vector<std::string> id;
        for (const std::size_t k : indici) {
            id.push_back(nodi_[k].id);
        }
        return id;
    }

    // EPANET ignores a position of a node that is not in the network: one
    // line of the message says which.
    void coordinate() {
        std::vector<std::string> sconosciuti;
        for (const RigaDati& riga : sezione("COORDINATES")) {
            richiedi(riga, 3);
            const auto n = indici_.find(riga.campi[0]);
            if (n == indici_.end()) {
                // The position's numbers are not parsed in this case, so an invalid one here does
                // not stop the import.
                sconosciuti.push_back(riga.campi[0]);
                continue;
            }
            // A second line for the same node replaces the first.
            nodi_[n->second].coordinate = std::pair{numero(riga, 1), numero(riga, 2)};
        }
        if (!sconosciuti.empty()) {
            avvisi_.push_back(inp::avvisoNodiSconosciuti("COORDINATES", sconosciuti));
        }
    }

    static std::vector<std::string> ids(const std::vector<RigaDati>& righe) {
        std::vector<std::string> elenco;
        for (const RigaDati& riga : righe) {
            // Keeps the order of first appearance and drops repeats; [VERTICES], for one, names a
            // pipe again for each of its points.
            if (std::find(elenco.begin(), elenco.end(), riga.campi[0]) == elenco.end()) {
                elenco.push_back(riga.campi[0]);
            }
        }
        return elenco;
    }

    void tralascia(std::string_view cosa, const std::vector<std::string>& elenco) {
        if (!elenco.empty()) {
            avvisi_.push_back(inp::tralasciati(cosa, elenco));
        }
    }

    // Everything the network document cannot hold, listed for the user.
    void tralasciati() {
        tralascia("pompe", ids(sezione("PUMPS")));
        tralascia("valvole", ids(sezione("VALVES")));
        tralascia("tubazioni chiuse", chiuse_);
        tralascia("valvole di ritegno delle tubazioni", valvoleRitegno_);
        tralascia("perdite localizzate delle tubazioni", perditeLocalizzate_);
        if (!sezione("VERTICES").empty()) {
            // The count is of points, while the list names the pipes, once each.
            avvisi_.push_back(
                inp::avvisoVertici(sezione("VERTICES").size(), ids(sezione("VERTICES"))));
        }
        tralascia("etichette", etichetteEstranee_);
        if (modulate_) {
            avvisi_.push_back(inp::avvisoModulazione());
        }
        tralascia("curve", curve_.altre);
        tralascia("stati iniziali", ids(sezione("STATUS")));
        tralascia("erogatori", ids(sezione("EMITTERS")));
        // These sections give no list of elements, so the notice names the sections instead.
        if (!sezione("CONTROLS").empty() || !sezione("RULES").empty()) {
            tralascia("regole di controllo", {"[CONTROLS]/[RULES]"});
        }
        // Only junctions can count here, since nodi() leaves the elevation of reservoirs and tanks
        // at 0.
        const auto quote =
            std::count_if(nodi_.begin(), nodi_.end(), [](const Nodo& n) { return n.quota != 0.0; });
        if (quote > 0) {
            avvisi_.push_back(inp::avvisoQuote(static_cast<std::size_t>(quote)));
        }
    }

    // EPANET's coordinates scaled to fit the drawing with the aspect ratio
    // kept, y turned to grow downwards, the top-left node at the margin.
    std::vector<Punto> posizioni() {
        std::vector<std::pair<double, double>> punti;
        const bool complete = std::all_of(nodi_.begin(), nodi_.end(),
                                          [](const Nodo& n) { return n.coordinate.has_value(); });
        if (!complete) {
            avvisi_.push_back(inp::avvisoCoordinateMancanti());
        }
        // The smallest square grid that holds the nodes: 7 nodes give 3 columns, because the root
        // of 7 is about 2.65.
        const auto colonne =
            static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(nodi_.size()))));
        for (std::size_t k = 0; k < nodi_.size(); ++k) {
            // The row is negated because y is turned over below, so later rows end up lower. With
            // 3 columns node 4 stands at (1, -1), in the middle of the second row.
            punti.push_back(complete ? *nodi_[k].coordinate
                                     : std::pair{static_cast<double>(k % colonne),
                                                 -static_cast<double>(k / colonne)});
        }
        const auto [xMin, xMax] = std::minmax_element(
            punti.begin(), punti.end(), [](auto a, auto b) { return a.first < b.first; });
        const auto [yMin, yMax] = std::minmax_element(
            punti.begin(), punti.end(), [](auto a, auto b) { return a.second < b.second; });
        const double larghezza = xMax->first - xMin->first;
        const double altezza = yMax->second - yMin->second;
        // Stays at 1 when all nodes share one point; they then all land on the margin, at (20,
        // 20).
        double scala = 1.0;
        if (larghezza > 0.0 || altezza > 0.0) {
            // A side without extent gives INFINITY and leaves the choice to the other, which also
            // avoids dividing by zero. For 1000 by 500 the factors are 0.58 and 1, so 0.58 is used
            // and the drawing measures 580 by 290.
            scala =
                std::min(larghezza > 0.0 ? (LarghezzaDisegno - 2 * Margine) / larghezza : INFINITY,
                         altezza > 0.0 ? (AltezzaDisegno - 2 * Margine) / altezza : INFINITY);
        }
        std::vector<Punto> risultato;
        for (const auto& [x, y] : punti) {
            risultato.push_back(
                {static_cast<int>(std::lround(Margine + (x - xMin->first) * scala)),
                 static_cast<int>(std::lround(Margine + (yMax->second - y) * scala))});
        }
        return risultato;
    }

    std::vector<std::string> documento() {
        const std::vector<Punto> punti = posizioni();
        Arrotondamenti arrotondamenti;
        const std::vector<std::size_t> postoNodo = ordine(nodi_);
        // The inverse of postoNodo. Both are needed: this one to write the nodes in order, the
        // other to renumber pipe ends and isolated nodes.
        std::vector<std::size_t> nodoAlPosto(nodi_.size());
        for (std::size_t k = 0; k < nodi_.size(); ++k) {
            nodoAlPosto[postoNodo[k]] = k;
        }
        std::string nome;
        std::string progettista;
        // The first non-empty line without the designer prefix becomes the name, and further title
        // lines are dropped. Of several designer lines the last one counts.
        for (const std::string& riga : file_.titolo) {
            if (riga.starts_with(inp::PrefissoProgettista)) {
                progettista = riga.substr(inp::PrefissoProgettista.size());
            } else if (nome.empty()) {
                nome = riga;
            }
        }
        Documento doc;
        doc.scriviIntestazione(testoNonMarcatore(nome), testoNonMarcatore(progettista),
                               std::nullopt,
                               TestoDaIntero(static_cast<long long>(curve_.pompe.size())));
        // The curves are written even though the pumps of the file are left out as links, and they
        // are numbered from 1. Their count is the one given in the heading.
        for (std::size_t p = 0; p < curve_.pompe.size(); ++p) {
            doc.aggiungiPompa(TestoDaIntero(static_cast<long long>(p + 1)), curve_.pompe[p].carichi,
                              curve_.pompe[p].portate);
        }
        doc.aggiungi(std::string(marcatore::DatiRete));
        for (std::size_t posto = 0; posto < nodi_.size(); ++posto) {
            const std::size_t k = nodoAlPosto[posto];
            const Nodo& nodo = nodi_[k];
            DatiNuovoNodo dati;
            dati.numero = TestoDaIntero(static_cast<long long>(posto + 1));
            dati.x = TestoDaIntero(punti[k].x);
            dati.y = TestoDaIntero(punti[k].y);
            // A reservoir gets 0 even if [DEMANDS] names it. For a junction with 100 GPM and a
            // multiplier of 1.5 this is about 0.00946 m³/s, written as 0.0095.
            const double portata =
                nodo.serbatoio ? 0.0 : nodo.portata * moltiplicatore_ * unita_.metriCubiAlSecondo;
            dati.portata = TestoDaValore(portata);
            // Needs the unrounded flow next to its text, to tell a demand lost by rounding from
            // one that was 0.
            arrotondamenti.aggiungi(nodo.id, portata, dati.portata);
            dati.serbatoio = nodo.serbatoio;
            dati.carico = TestoDaValore(nodo.carico);
            if (nodo.etichetta) {
                dati.pompa = nodo.etichetta->pompa;
            }
            doc.aggiungiNodo(dati);
            // Pushed in document order, so entry p holds the EPANET id of node p + 1; the pipes
            // below follow the same rule.
            mappa_.nodi.push_back(nodo.id);
        }
        for (const std::size_t k : staccatiInterni_) {
            staccati_.push_back(postoNodo[k] + 1);
        }
        // The indices follow nodi_, which may be numbered in another order.
        std::sort(staccati_.begin(), staccati_.end());
        arrotondamenti.avvisa(avvisi_);
        const std::vector<std::size_t> postoTubo = ordine(tubazioni_);
        // Pointers into tubazioni_, which must not grow from here until adatta() has finished.
        std::vector<const Tubazione*> tubiAlPosto(tubazioni_.size());
        for (std::size_t t = 0; t < tubazioni_.size(); ++t) {
            tubiAlPosto[postoTubo[t]] = &tubazioni_[t];
        }
        for (std::size_t posto = 0; posto < tubiAlPosto.size(); ++posto) {
            const Tubazione& tubo = *tubiAlPosto[posto];
            // The ends go through postoNodo to become document numbers, and the diameter returns
            // to millimetres. Without a tag that names a material, the material is 0.
            doc.aggiungiArco({TestoDaIntero(static_cast<long long>(posto + 1)),
                              TestoDaIntero(static_cast<long long>(postoNodo[tubo.da] + 1)),
                              TestoDaIntero(static_cast<long long>(postoNodo[tubo.a] + 1)),
                              TestoDaValore(tubo.L), TestoDaValore(tubo.K),
                              TestoDaValore(tubo.D * 1000.0),
                              static_cast<int>(tubo.etichetta && tubo.etichetta->materiale
                                                   ? *tubo.etichetta->materiale
                                                   : 0)});
            mappa_.tubazioni.push_back(tubo.id);
        }
        std::vector<std::string> righe = doc.righe();
        // Comes last because the fit works on a complete document. The lines it leaves alone keep
        // the first K written above.
        adatta(righe, tubiAlPosto);
        return righe;
    }

    inp::FileInp file_;
    UnitaPortata unita_ = Unita[0]; // EPANET's default: cubic feet per second
    Formula formula_ = Formula::HazenWilliams;
    double moltiplicatore_ = 1.0;
    std::map<std::string, double> primoFattore_;
    std::string modulazionePredefinita_ = "1";
    bool modulate_ = false;
    std::vector<Nodo> nodi_;
    // From EPANET id to index in nodi_.
    std::map<std::string, std::size_t> indici_;
    std::vector<Tubazione> tubazioni_;
    // Closed pipes included, unlike tubazioni_.
    std::set<std::string> idTubazioni_;
    std::vector<std::string> chiuse_;
    std::vector<std::string> valvoleRitegno_;
    std::vector<std::string> perditeLocalizzate_;
    std::vector<std::string> capillari_; // diameters below DiametroMinimoPlausibile
    std::vector<std::string> etichetteEstranee_;
    inp::CurvePompeLette curve_;
    std::vector<std::size_t> staccatiInterni_;
    std::vector<std::string> avvisi_;
    MappaImportazione mappa_;
    // Node numbers of the document, from 1, in rising order.
    std::vector<std::size_t> staccati_;
};

} // namespace

// A line that cannot be read ends the import with an Errore, and no partial network is returned.
ReteImportata importaInp(const std::vector<std::string>& righeInp) {
    return LettoreInp(righeInp).importa();
}

std::string riepilogoImportazione(const std::vector<std::string>& avvisi) {
    constexpr std::size_t LunghezzaRiga = 120;
    if (avvisi.empty()) {
        return {};
    }
    std::string testo = inp::intestazioneImportazione();
    for (const std::string& avviso : avvisi) {
        // A list that starts late in a long item keeps half a line of ids.
        const std::size_t primo = avviso.find(", ");
        // A first comma at 150 moves the limit to 210. With no comma, primo is npos and the sum
        // wraps to a small number; rfind then finds nothing and the notice stays whole.
        const std::size_t limite =
            primo < LunghezzaRiga ? LunghezzaRiga : primo + LunghezzaRiga / 2;
        // The last separator that starts at or before the limit, so an id is never cut in half.
        const std::size_t taglio =
            avviso.size() > limite ? avviso.rfind(", ", limite) : std::string::npos;
        if (taglio == std::string::npos) {
            testo += "\n- " + avviso;
            continue;
        }
        // Starts at 1 for the item right after the cut, and each further separator adds one: "a,
        // b, c, d" cut after b leaves 2.
        std::size_t altri = 1;
        for (std::size_t p = avviso.find(", ", taglio + 2); p != std::string::npos;
             p = avviso.find(", ", p + 2)) {
            ++altri;
        }
        // A list inside parentheses (a reason, a solver message) keeps them closed.
        const std::string tenuto = avviso.substr(0, taglio);
        const auto aperte = std::count(tenuto.begin(), tenuto.end(), '(') -
                            std::count(tenuto.begin(), tenuto.end(), ')');
        // A negative balance is raised to 0 first; converted to an unsigned size it would ask for
        // an enormous string.
        testo += "\n- " + tenuto + inp::altriElementi(altri) +
                 std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(aperte, 0)), ')');
    }
    return testo;
}

// The full text, with no list shortened; riepilogoImportazione() gives the short form under the
// same heading.
std::string messaggioImportazione(const std::vector<std::string>& avvisi) {
    if (avvisi.empty()) {
        return {};
    }
    std::string testo = inp::intestazioneImportazione();
    for (const std::string& avviso : avvisi) {
        testo += "\n- " + avviso;
    }
    return testo;
}

} // namespace bv
