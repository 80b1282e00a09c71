// The material lists of the pipe panel and of the arc dialog, filled from the
// document's one table of materials and their exponents.
#pragma once

#include <cstddef>
#include <optional>

class QComboBox;
class QWidget;

namespace bv {

// A drop-down of the materials in table order, the first selected.
QComboBox* listaMateriali(QWidget* genitore);

// Makes the list editable: text typed into it stays typed text even when it
// spells an entry's name (it selects nothing), until an entry is chosen from
// the list or by scegliMateriale.
void rendiScrivibile(QComboBox& lista);

// Selects the entry, replacing any text typed into an editable list.
void scegliMateriale(QComboBox& lista, std::size_t materiale);

// The entry chosen, or none when the list shows typed text.
std::optional<std::size_t> materialeScelto(const QComboBox& lista);

} // namespace bv
