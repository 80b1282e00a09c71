#include "dialogo_file.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace bv {
namespace {

// The size column of the file list. Qt writes sizes with the binary prefixes
// ("6,98 KiB"), which an Italian user seldom meets; the file managers write
// the same multiples of 1024 as "kB" and "MB".
class DimensioniInKB final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override {
        constexpr int ColonnaDimensione = 1;
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (ruolo != Qt::DisplayRole || indice.column() != ColonnaDimensione || file == nullptr) {
            return QIdentityProxyModel::data(indice, ruolo);
        }
        const QModelIndex sorgente = mapToSource(indice);
        if (file->isDir(sorgente)) {
            return QIdentityProxyModel::data(indice, ruolo);
        }
        return QLocale().formattedDataSize(file->size(sorgente), 2,
                                           QLocale::DataSizeTraditionalFormat);
    }
};

// Every column of the detailed list as wide as its Italian heading and
// contents ("Dimensione", "Documento in testo semplice"), names first, the
// date taking what is left; the dialog wide enough for all of them on the
// usual screens, the list scrolling sideways on a smaller one.
void colonneAdatte(QFileDialog* dialogo) {
    if (auto* elenco = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* intestazione = elenco->header();
        intestazione->setSectionResizeMode(QHeaderView::ResizeToContents);
        intestazione->setStretchLastSection(true);
    }
    constexpr QSize Comoda(820, 500);
    const QRect schermo = dialogo->screen()->availableGeometry();
    dialogo->resize(dialogo->size().expandedTo(Comoda).boundedTo(schermo.size() - QSize(40, 60)));
}

// The side list ("Computer", the home folder) as wide as its longest entry,
// icon and margins included, so no place is cut to "Com…".
void latoAdatto(QFileDialog* dialogo) {
    auto* lato = dialogo->findChild<QListView*>(QStringLiteral("sidebar"));
    if (lato == nullptr || lato->model() == nullptr) {
        return;
    }
    int larghezza = 0;
    for (int riga = 0; riga < lato->model()->rowCount(); ++riga) {
        larghezza =
            std::max(larghezza, lato->sizeHintForIndex(lato->model()->index(riga, 0)).width());
    }
    constexpr int Respiro = 12; // the view's frame and a blank after the text
    const int necessaria = larghezza + lato->frameWidth() * 2 + Respiro;
    // The divider between the list and the files then never narrows it.
    lato->setMinimumWidth(necessaria);
}

} // namespace

void adattaDialogoFile(QFileDialog* dialogo) {
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setProxyModel(new DimensioniInKB(dialogo));
    colonneAdatte(dialogo);
    latoAdatto(dialogo);
}

} // namespace bv
