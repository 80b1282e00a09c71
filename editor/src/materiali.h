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

// Selects the entry, replacing any text typed into an editable list.
void scegliMateriale(QComboBox& lista, std::size_t materiale);

// The entry the list shows, or none when its text was typed and names none.
std::optional<std::size_t> materialeScelto(const QComboBox& lista);

} // namespace bv
