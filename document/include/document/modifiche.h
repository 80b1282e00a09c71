// Changing a node or the pipes between two nodes after they were drawn: the
// look-up that gives a record's values and the write-back that stores new
// ones, exactly as typed. Records are matched by their number texts, never
// converted, so "03" is not node 3.
//
// A write never overwrites a marker line: a record cut short by the next
// record's marker would otherwise lose that record from every scan.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "document/documento.h"

namespace bv {

// What can change in a node record; its number and position never do.
struct ValoriNodo {
    std::string portata;
    std::optional<std::string> carico; // a reservoir's head; none for any other node
    std::optional<std::string> pompa;  // the pump number text; none writes "no"
    friend bool operator==(const ValoriNodo&, const ValoriNodo&) = default;
};

// The values of the first node record carrying the number, or none. The head
// is line +13, read only for a reservoir (+9 "si"): older pairs follow it.
std::optional<ValoriNodo> valoriNodo(const Documento& documento, std::string_view numero);

// Writes the values into the first node record carrying the number: outflow,
// reservoir flag, pump line. A reservoir gets a new "Carico" pair after line
// +11 every time, so every later line moves down by two and the pair already
// there, if any, follows the new one; a node that stops being a reservoir
// keeps its old pair, which readers ignore once +9 is "no".
// Gives the record's marker index, or none when no record carries the number
// or the record is cut short by another marker before its pump line (then
// nothing is written).
std::optional<std::size_t> scriviValoriNodo(Documento& documento, std::string_view numero,
                                            const ValoriNodo& valori);

// What can change in an arc record; its own number never does.
struct ValoriArco {
    std::string nodoIniziale;
    std::string nodoFinale;
    std::string lunghezza;
    std::string scabrezza;
    std::string diametro;
    // Entry of tracciato::Materiali. None: read, an exponent that is none of
    // the three; written, the stored exponent stays as it is.
    std::optional<std::size_t> materiale;
    friend bool operator==(const ValoriArco&, const ValoriArco&) = default;
};

// The values of the last arc record joining a and b, stored either way round
// (start and end as stored), or none.
std::optional<ValoriArco> valoriArco(const Documento& documento, std::string_view a,
                                     std::string_view b);

// Writes the same values, the new pair's orientation included, into every arc
// record joining a and b either way round. A record of 13 lines, whose
// exponent line is missing so that +13 is the next record's marker, gets its
// exponent line inserted there; a record cut short before that is left alone.
// Gives how many records were written.
std::size_t scriviValoriArchi(Documento& documento, std::string_view a, std::string_view b,
                              const ValoriArco& valori);

} // namespace bv
