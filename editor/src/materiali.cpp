// Material lists over the table of materials.
#include "materiali.h"

#include "document/tracciato.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace bv {
namespace {

// Whether the text shown was typed, kept on the list itself.
const char* const Scritto = "materialeScritto";

void segnaScritto(QComboBox& lista, bool scritto) {
    lista.setProperty(Scritto, scritto);
}

// An entry chosen from the open list (a click, or Enter on it) or by the
// arrow keys makes the text an entry again. Typing, Enter on the typed text
// and leaving the field keep it typed, even where the list would select the
// entry of the same name.
class SceltaDallaLista : public QObject {
  public:
    explicit SceltaDallaLista(QComboBox& lista)
        : QObject(&lista), lista_(lista), riga_(lista.lineEdit()) {
        lista.view()->viewport()->installEventFilter(this);
        lista.view()->installEventFilter(this);
        lista.lineEdit()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonRelease && oggetto != riga_) {
            segnaScritto(lista_, false);
        } else if (evento->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(evento)->key();
            const bool freccia = tasto == Qt::Key_Up || tasto == Qt::Key_Down ||
                                 tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown;
            const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
            if (freccia || (oggetto != riga_ && invio)) {
                segnaScritto(lista_, false);
            }
        }
        return false;
    }

  private:
    QComboBox& lista_;
    const QObject* riga_;
};

} // namespace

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

void rendiScrivibile(QComboBox& lista) {
    lista.setEditable(true);
    lista.setCompleter(nullptr);
    QObject::connect(lista.lineEdit(), &QLineEdit::textEdited, &lista,
                     [&lista] { segnaScritto(lista, true); });
    new SceltaDallaLista(lista);
}

void scegliMateriale(QComboBox& lista, std::size_t materiale) {
    lista.setCurrentIndex(static_cast<int>(materiale));
    if (lista.isEditable()) {
        lista.setEditText(lista.itemText(lista.currentIndex()));
    }
    segnaScritto(lista, false);
}

std::optional<std::size_t> materialeScelto(const QComboBox& lista) {
    const int indice = lista.findText(lista.currentText(), Qt::MatchExactly);
    if (indice < 0 || lista.property(Scritto).toBool()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(indice);
}

} // namespace bv
