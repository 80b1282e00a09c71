// Record layout of the network document: where each value lies from its
// record's marker line, and small readers and writers over one record.
//
// Every value line follows its label line, so a record is read at fixed
// offsets from its marker and never checked against the labels. Reading past
// the end of the document gives the empty text, like Documento::riga.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/documento.h"

namespace bv {

namespace tracciato {

// "------RETE-----" and "--PROGETTISTA--": the network's and the designer's name.
namespace intestazione {
inline constexpr std::size_t Nome = 1;
} // namespace intestazione

// "***DATIALTRI***": the background setting.
namespace altri {
inline constexpr std::size_t Sfondo = 2;     // "si" or "no"
inline constexpr std::size_t NomeSfondo = 4; // file name alone, present with "si"
} // namespace altri

// "***DATIPOMPE***": the pump count; the pump records follow.
namespace datiPompe {
inline constexpr std::size_t Numero = 2;
} // namespace datiPompe

// "---POMPA---": six points of the characteristic curve.
namespace pompa {
inline constexpr std::size_t Numero = 1;
inline constexpr std::size_t PrimoCarico = 3;   // heads of points 1..6 at +3..+8
inline constexpr std::size_t PrimaPortata = 10; // flows of points 1..6 at +10..+15
inline constexpr std::size_t Punti = 6;
} // namespace pompa

// "---NODO---": 12 lines, 14 for a reservoir.
namespace nodo {
inline constexpr std::size_t Numero = 1;
inline constexpr std::size_t X = 3;
inline constexpr std::size_t Y = 5;
inline constexpr std::size_t Portata = 7;
inline constexpr std::size_t Serbatoio = 9; // "si" or "no"
inline constexpr std::size_t Pompa = 11;    // pump number, or "no"
inline constexpr std::size_t EtichettaCarico = 12;
inline constexpr std::size_t Carico = 13; // meaningful only when Serbatoio is "si"
} // namespace nodo

// "---ARCO---": 14 lines, one pipe.
namespace arco {
inline constexpr std::size_t Numero = 1;
inline constexpr std::size_t NodoIniziale = 3;
inline constexpr std::size_t NodoFinale = 5;
inline constexpr std::size_t Lunghezza = 7;  // metres
inline constexpr std::size_t Scabrezza = 9;  // Strickler K
inline constexpr std::size_t Diametro = 11;  // millimetres
inline constexpr std::size_t Esponente = 13; // material exponent m
} // namespace arco

// The pipe materials in the order every material list offers them, with the
// exponent m of the pipe law an arc record stores at +13 for each.
struct Materiale {
    std::string_view nome;
    std::string_view esponente;
};
inline constexpr Materiale Materiali[] = {
    {"ghisa", "2,00"}, {"acciaio", "1,82"}, {"cemento", "1,78"}};

// The entry whose exponent the text is; none for any other text.
std::optional<std::size_t> materialeDaEsponente(std::string_view esponente);

} // namespace tracciato

// Common ground of the record readers: the lines and the marker's index.
// A reader refers to the lines it was given, which must outlive it.
class Record {
  public:
    Record(const std::vector<std::string>& righe, std::size_t marcatore)
        : righe_(&righe), marcatore_(marcatore) {}
    Record(const Documento& documento, std::size_t marcatore)
        : Record(documento.righe(), marcatore) {}

    std::size_t marcatore() const { return marcatore_; }
    // The line at the offset from the marker; beyond the end, the empty text.
    const std::string& campo(std::size_t scostamento) const;

  private:
    const std::vector<std::string>* righe_;
    std::size_t marcatore_;
};

class RecordNodo : public Record {
  public:
    using Record::Record;
    const std::string& numero() const { return campo(tracciato::nodo::Numero); }
    // Throws ErroreConversione when x or y is not an integer.
    Punto posizione() const;
    const std::string& portata() const { return campo(tracciato::nodo::Portata); }
    // The flag as written: "si", "no" or, in a damaged file, anything else.
    const std::string& testoSerbatoio() const { return campo(tracciato::nodo::Serbatoio); }
    bool serbatoio() const { return testoSerbatoio() == "si"; }
    // The pump number text, or none when the line reads "no".
    std::optional<std::string> pompa() const;
    const std::string& testoPompa() const { return campo(tracciato::nodo::Pompa); }
    const std::string& carico() const { return campo(tracciato::nodo::Carico); }
};

class RecordArco : public Record {
  public:
    using Record::Record;
    const std::string& numero() const { return campo(tracciato::arco::Numero); }
    const std::string& nodoIniziale() const { return campo(tracciato::arco::NodoIniziale); }
    const std::string& nodoFinale() const { return campo(tracciato::arco::NodoFinale); }
    const std::string& lunghezza() const { return campo(tracciato::arco::Lunghezza); }
    const std::string& scabrezza() const { return campo(tracciato::arco::Scabrezza); }
    const std::string& diametro() const { return campo(tracciato::arco::Diametro); }
    const std::string& esponente() const { return campo(tracciato::arco::Esponente); }
};

class RecordPompa : public Record {
  public:
    using Record::Record;
    // Point 0..5 of the curve.
    const std::string& carico(std::size_t punto) const {
        return campo(tracciato::pompa::PrimoCarico + punto);
    }
    const std::string& portata(std::size_t punto) const {
        return campo(tracciato::pompa::PrimaPortata + punto);
    }
};

class RecordAltri : public Record {
  public:
    using Record::Record;
    const std::string& testoSfondo() const { return campo(tracciato::altri::Sfondo); }
    bool conSfondo() const { return testoSfondo() == "si"; }
    const std::string& nomeSfondo() const { return campo(tracciato::altri::NomeSfondo); }
};

// The pump count of the first pump block; 0 without a block or for a count
// below 1. Throws ErroreConversione when the count is not an integer or is
// larger than the document has lines, which no genuine file can hold.
std::size_t numeroPompe(const std::vector<std::string>& righe);

// Writers: each replaces one value line of the record whose marker is at
// `marcatore`, in place, through Documento::sostituisci (beyond the end,
// nothing happens). Nothing is checked or converted.
void scriviPortataNodo(Documento& documento, std::size_t marcatore, std::string portata);
void scriviSerbatoioNodo(Documento& documento, std::size_t marcatore, bool serbatoio);
// None writes "no".
void scriviPompaNodo(Documento& documento, std::size_t marcatore, std::optional<std::string> pompa);
// Replaces the head at +13; Documento::inserisciCarico adds a new pair instead.
void scriviCaricoNodo(Documento& documento, std::size_t marcatore, std::string carico);

void scriviNodiArco(Documento& documento, std::size_t marcatore, std::string iniziale,
                    std::string finale);
void scriviLunghezzaArco(Documento& documento, std::size_t marcatore, std::string lunghezza);
void scriviScabrezzaArco(Documento& documento, std::size_t marcatore, std::string scabrezza);
void scriviDiametroArco(Documento& documento, std::size_t marcatore, std::string diametro);
void scriviEsponenteArco(Documento& documento, std::size_t marcatore, std::string esponente);

} // namespace bv
