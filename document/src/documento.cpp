// The network document: elementary line operations, lookups and record writers.
#include "document/documento.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "document/tracciato.h"
#include "righe.h"

namespace bv {

namespace {

// Shared empty line behind every out-of-range read. It is static because Documento::riga returns a
// reference, which must stay valid after the call.
const std::string& testoVuoto() {
    static const std::string vuoto;
    return vuoto;
}

// RecordNodo::serbatoio and RecordAltri::conSfondo test for exactly "si", so this spelling must
// match theirs.
std::string_view siNo(bool valore) {
    return valore ? "si" : "no";
}

void accoda(std::vector<std::string>& righe, std::initializer_list<std::string_view> nuove) {
    for (const std::string_view r : nuove) {
        righe.emplace_back(r);
    }
}

} // namespace

// The whole line must equal a marker: one with a trailing space counts as ordinary text.
// modifiche.cpp uses this test to keep its writes inside one record.
bool eMarcatore(std::string_view riga) {
    using namespace marcatore;
    for (const std::string_view m :
         {Rete, Progettista, DatiAltri, DatiPompe, DatiRete, Pompa, Nodo, Arco}) {
        if (riga == m) {
            return true;
        }
    }
    return false;
}

const std::string& Documento::riga(std::size_t i) const {
    return i < righe_.size() ? righe_[i] : testoVuoto();
}

// An index past the end changes nothing and skips cambiato().
void Documento::sostituisci(std::size_t i, std::string testo) {
    if (i >= righe_.size()) {
        return;
    }
    righe_[i] = std::move(testo);
    cambiato();
}

void Documento::aggiungi(std::string testo) {
    righe_.push_back(std::move(testo));
    cambiato();
}

void Documento::svuota() {
    righe_.clear();
    ultimaSenzaACapo_ = false;
    cambiato();
}

// Lines are joined with CR LF. Only the last may go without, when ultimaSenzaACapo_ is set: "a"
// and "b" then give "a\r\nb", otherwise "a\r\nb\r\n". The reserve counts two extra bytes per line,
// so it is never too small.
std::string Documento::testo() const {
    std::size_t lunghezza = 0;
    for (const std::string& r : righe_) {
        lunghezza += r.size() + 2;
    }
    std::string uscita;
    uscita.reserve(lunghezza);
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        uscita += righe_[i];
        if (i + 1 < righe_.size() || !ultimaSenzaACapo_) {
            uscita += "\r\n";
        }
    }
    return uscita;
}

void Documento::impostaTesto(std::string_view testo) {
    TestoLetto letto = dividiInRighe(testo);
    sostituisciTutto(std::move(letto.righe), letto.ultimaSenzaACapo);
}

void Documento::sostituisciTutto(std::vector<std::string> righe, bool ultimaSenzaACapo) {
    righe_ = std::move(righe);
    // An empty document has no last line, so the flag is dropped with it.
    ultimaSenzaACapo_ = ultimaSenzaACapo && !righe_.empty();
    cambiato();
}

// A position past the end is clamped to it, so a cut-off record gets its lines appended. Lines
// from `dove` on move down, and indices a caller holds for them become stale.
void Documento::inserisci(std::size_t dove, std::vector<std::string> nuove) {
    const auto posizione =
        righe_.begin() + static_cast<std::ptrdiff_t>(std::min(dove, righe_.size()));
    righe_.insert(posizione, std::make_move_iterator(nuove.begin()),
                  std::make_move_iterator(nuove.end()));
    cambiato();
}

// For a marker at 20 the label lands at 32 and the head at 33, where RecordNodo::carico reads it.
// A pair already there is not replaced but moves down by two.
void Documento::inserisciCarico(std::size_t indiceNodo, std::string carico) {
    inserisci(indiceNodo + tracciato::nodo::EtichettaCarico, {"Carico", std::move(carico)});
}

// Blocks whose flag is not "si" are passed over. The first that has it decides the result: false
// when the document ends before its name line.
bool Documento::impostaNomeSfondo(std::string nome) {
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        if (righe_[i] == marcatore::DatiAltri && RecordAltri(righe_, i).conSfondo()) {
            const std::size_t riga = i + tracciato::altri::NomeSfondo;
            if (riga >= righe_.size()) {
                return false;
            }
            righe_[riga] = std::move(nome);
            return true;
        }
    }
    return false;
}

long Documento::cercaMarcatore(std::string_view testoMarcatore) const {
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        if (righe_[i] == testoMarcatore) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

std::size_t Documento::contaMarcatori(std::string_view testoMarcatore) const {
    std::size_t trovati = 0;
    for (const std::string& r : righe_) {
        if (r == testoMarcatore) {
            ++trovati;
        }
    }
    return trovati;
}

// Numbers are compared as text, so "1" does not find "01". Among duplicates the first record wins,
// unlike in posizioneNodo.
long Documento::cercaNodo(std::string_view numero) const {
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        if (righe_[i] == marcatore::Nodo && RecordNodo(righe_, i).numero() == numero) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

std::optional<Punto> Documento::posizioneNodo(std::string_view numero) const {
    std::optional<Punto> trovato;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        if (righe_[i] == marcatore::Nodo) {
            const RecordNodo nodo(righe_, i);
            if (nodo.numero() == numero) {
                // No early return: with duplicate numbers the last record's position stands. Each
                // match is converted, so a bad coordinate in an earlier duplicate throws even if a
                // later one is good.
                trovato = nodo.posizione();
            }
        }
    }
    return trovato;
}

// An arc matches in either direction: one from 3 to 7 is found for (3, 7) and (7, 3). The indices
// come out ascending, and scriviValoriArchi walks them backwards so that its insertions do not
// shift records still to be written.
std::vector<std::size_t> Documento::cercaArchi(std::string_view a, std::string_view b) const {
    std::vector<std::size_t> archi;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        if (righe_[i] != marcatore::Arco) {
            continue;
        }
        const RecordArco record(righe_, i);
        const std::string& iniziale = record.nodoIniziale();
        const std::string& finale = record.nodoFinale();
        if ((iniziale == a && finale == b) || (iniziale == b && finale == a)) {
            archi.push_back(i);
        }
    }
    return archi;
}

void Documento::aggiungiRighe(std::initializer_list<std::string_view> righe) {
    // Copied aside first: a view may point into a line that moves when the list grows.
    std::vector<std::string> nuove;
    accoda(nuove, righe);
    righe_.insert(righe_.end(), std::make_move_iterator(nuove.begin()),
                  std::make_move_iterator(nuove.end()));
    cambiato();
}

// Replaces the whole document, so it must come before any record is appended. The pump count is
// written as given and aggiungiPompa does not update it: the caller keeps the two in step.
void Documento::scriviIntestazione(std::string_view rete, std::string_view progettista,
                                   std::optional<std::string_view> fileSfondo,
                                   std::string_view numeroPompe) {
    // Built aside first: the arguments may be views of the lines being replaced.
    std::vector<std::string> nuove;
    accoda(nuove, {"---Brennvale---", "-Modellizzator-", "-Reti  Idriche-", "---------------",
                   marcatore::Rete, rete, marcatore::Progettista, progettista, "---------------",
                   marcatore::DatiAltri, "sfondo", siNo(fileSfondo.has_value())});
    if (fileSfondo) {
        // These two lines put the file name at +4 from the DatiAltri marker, where
        // RecordAltri::nomeSfondo reads it.
        accoda(nuove, {"immagine", *fileSfondo});
    }
    accoda(nuove, {marcatore::DatiPompe, "numero", numeroPompe});
    sostituisciTutto(std::move(nuove), false);
}

// The order of the lines fixes the offsets in tracciato::pompa: heads at +3 to +8, the flow label
// at +9, flows at +10 to +15.
void Documento::aggiungiPompa(std::string_view numero, const std::array<std::string, 6>& carichi,
                              const std::array<std::string, 6>& portate) {
    aggiungiRighe({marcatore::Pompa, numero, "H [m]"});
    aggiungiRighe({carichi[0], carichi[1], carichi[2], carichi[3], carichi[4], carichi[5]});
    aggiungiRighe({"Qp [mc/sec]"});
    aggiungiRighe({portate[0], portate[1], portate[2], portate[3], portate[4], portate[5]});
}

// Label and value alternate after the number, which puts x at +3, the reservoir flag at +9 and the
// pump at +11. The head pair follows only for a reservoir, making 14 lines instead of 12.
void Documento::aggiungiNodo(const DatiNuovoNodo& nodo) {
    aggiungiRighe({marcatore::Nodo, nodo.numero, "X", nodo.x, "Y", nodo.y, "Port. Usc",
                   nodo.portata, "Serbatoio", siNo(nodo.serbatoio), "Pompa",
                   nodo.pompa ? std::string_view(*nodo.pompa) : std::string_view("no")});
    if (nodo.serbatoio) {
        aggiungiRighe({"Carico", nodo.carico});
    }
}

void Documento::aggiungiArco(const DatiNuovoArco& arco) {
    // Checked before anything is appended, so a throw leaves the document unchanged. The bound 2
    // is the last index of tracciato::Materiali and must follow that table.
    if (arco.materiale < 0 || arco.materiale > 2) {
        throw std::invalid_argument("indice di materiale non valido");
    }
    // The exponent is stored, not the material's name: index 1 writes "1,82" at +13, which
    // materialeDaEsponente turns back into an index.
    aggiungiRighe({marcatore::Arco, arco.numero, "nodo iniziale", arco.nodoIniziale, "nodo finale",
                   arco.nodoFinale, "Lunghezz mtr", arco.lunghezza, "scabrezza", arco.scabrezza,
                   "diametro mm", arco.diametro, "materiale m",
                   tracciato::Materiali[static_cast<std::size_t>(arco.materiale)].esponente});
}

} // namespace bv
