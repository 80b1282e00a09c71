// Material lists over the table of materials.
#include "materiali.h"

#include "document/tracciato.h"

#include <QComboBox>

namespace bv {

QComboBox* listaMateriali(QWidget* genitore) {
    auto* lista = new QComboBox(genitore);
    lista->setObjectName(QStringLiteral("materiale"));
    for (const tracciato::Materiale& materiale : tracciato::Materiali) {
        lista->addItem(QString::fromUtf8(materiale.nome.data(),
                                         static_cast<qsizetype>(materiale.nome.size())));
    }
    // Text typed into an editable list stays a typed text, never a new entry.
    lista->setInsertPolicy(QComboBox::NoInsert);
    return lista;
}

void scegliMateriale(QComboBox& lista, std::size_t materiale) {
    lista.setCurrentIndex(static_cast<int>(materiale));
    if (lista.isEditable()) {
        lista.setEditText(lista.itemText(lista.currentIndex()));
    }
}

std::optional<std::size_t> materialeScelto(const QComboBox& lista) {
    const int indice = lista.findText(lista.currentText(), Qt::MatchExactly);
    if (indice < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(indice);
}

} // namespace bv
