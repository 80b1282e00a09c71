// The network document: the whole network as an ordered list of text lines
// (UTF-8), found by marker lines and read at fixed offsets from them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

// Marker lines, compared as whole lines, exactly and case-sensitively.
namespace marcatore {
inline constexpr std::string_view Rete = "------RETE-----";
inline constexpr std::string_view Progettista = "--PROGETTISTA--";
inline constexpr std::string_view DatiAltri = "***DATIALTRI***";
inline constexpr std::string_view DatiPompe = "***DATIPOMPE***";
inline constexpr std::string_view DatiRete = "***DATI RETE***";
inline constexpr std::string_view Pompa = "---POMPA---";
inline constexpr std::string_view Nodo = "---NODO---";
inline constexpr std::string_view Arco = "---ARCO---";
} // namespace marcatore

// Whether the line is one of the marker lines above.
bool eMarcatore(std::string_view riga);

struct Punto {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punto&, const Punto&) = default;
};

// Values of a new node record, as typed by the user.
struct DatiNuovoNodo {
    std::string numero;
    std::string x;
    std::string y;
    std::string portata;
    bool serbatoio = false;
    std::optional<std::string> pompa; // pump number text; none writes "no"
    std::string carico;               // written only for a reservoir
};

// Values of a new arc record, as typed by the user.
struct DatiNuovoArco {
    std::string numero;
    std::string nodoIniziale;
    std::string nodoFinale;
    std::string lunghezza;
    std::string scabrezza;
    std::string diametro;
    int materiale = 0; // 0 ghisa "2,00", 1 acciaio "1,82", 2 cemento "1,78"
};

class Documento {
  public:
    // Elementary operations. Reading past the end gives the empty text;
    // replacing past the end does nothing.
    std::size_t conta() const { return righe_.size(); }
    const std::string& riga(std::size_t i) const;
    void sostituisci(std::size_t i, std::string testo);
    void aggiungi(std::string testo);
    void svuota();
    const std::vector<std::string>& righe() const { return righe_; }

    // Whole text: every line followed by CR LF (but the last, when the document
    // came from a file whose last line had no line break). Setting it splits at
    // CR, LF or CR LF; a text not ending in a line break keeps that shape, so
    // impostaTesto(testo()) changes no byte of a later save.
    std::string testo() const;
    void impostaTesto(std::string_view testo);

    // Replaces every line at once (used when a file has been read whole).
    void sostituisciTutto(std::vector<std::string> righe, bool ultimaSenzaACapo);
    bool ultimaSenzaACapo() const { return ultimaSenzaACapo_; }

    // Inserts the lines before line `dove`; at or beyond the end, appends them.
    void inserisci(std::size_t dove, std::vector<std::string> nuove);

    // Inserts "Carico" and the head after line +11 of the node record whose
    // marker is at indiceNodo, as the node modification dialog does. Every later
    // line, an older pair included, moves down by two. In a record cut short by
    // the end of the document the pair is appended.
    void inserisciCarico(std::size_t indiceNodo, std::string carico);

    // Writes the bare background file name at line +4 of the first other-data
    // block whose flag is "si"; false (and no change) without such a block.
    // The only change that keeps the revision: the name does not enter the
    // calculation.
    bool impostaNomeSfondo(std::string nome);

    // Increases with every change, so that results can tell whether they still
    // belong to the document they were computed from.
    std::uint64_t revisione() const { return revisione_; }

    // Lookups: linear scans from line 0. Numbers are passed and compared as text.
    long cercaMarcatore(std::string_view marcatore) const;
    std::size_t contaMarcatori(std::string_view marcatore) const;
    long cercaNodo(std::string_view numero) const;
    // Position of the last node record carrying the number; throws
    // ErroreConversione when its x or y is not an integer.
    std::optional<Punto> posizioneNodo(std::string_view numero) const;
    std::vector<std::size_t> cercaArchi(std::string_view a, std::string_view b) const;

    // Writers. scriviIntestazione clears the document first; the others append.
    void scriviIntestazione(std::string_view rete, std::string_view progettista,
                            std::optional<std::string_view> fileSfondo,
                            std::string_view numeroPompe);
    void aggiungiPompa(std::string_view numero, const std::array<std::string, 6>& carichi,
                       const std::array<std::string, 6>& portate);
    void aggiungiNodo(const DatiNuovoNodo& nodo);
    // Throws std::invalid_argument for a material index other than 0, 1 or 2.
    void aggiungiArco(const DatiNuovoArco& arco);

  private:
    void cambiato() { ++revisione_; }
    void aggiungiRighe(std::initializer_list<std::string_view> righe);

    std::vector<std::string> righe_;
    bool ultimaSenzaACapo_ = false;
    std::uint64_t revisione_ = 0;
};

} // namespace bv
