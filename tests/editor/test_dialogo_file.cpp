// The real file dialogs as the user reads them: a file's size in kB, no
// name, size or side-list place cut short, and the window they open over.
#include "dialoghi_modali.h"
#include "editor/servizi_piattaforma.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace bv::test {
namespace {

TEST(DialogoFile, DimensioniInKBENessunTestoTagliato) {
    applicazioneWidget();
    QTemporaryDir cartella;
    const QString nome = QStringLiteral("acquedotto comunale di prova.dri");
    QFile file(cartella.filePath(nome));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(7150, 'x'));
    file.close();

    QString dimensione;
    quandoAperto<QFileDialog>([&](QFileDialog& dialogo) {
        auto& elenco = controllo<QTreeView>(dialogo, "treeView");
        QAbstractItemModel* modello = elenco.model();
        // The folder is read on a thread of the file model.
        QModelIndex riga;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            riga = modello->index(0, 0, elenco.rootIndex());
            return riga.isValid() && modello->data(riga).toString() == nome;
        }));
        QApplication::processEvents();
        if (riga.isValid()) {
            dimensione = modello->data(riga.siblingAtColumn(1)).toString();
            const QHeaderView& intestazione = *elenco.header();
            const QFontMetrics metriche(elenco.font());
            for (int colonna = 0; colonna < 2; ++colonna) {
                const QString testo = modello->data(riga.siblingAtColumn(colonna)).toString();
                EXPECT_GE(intestazione.sectionSize(colonna), metriche.horizontalAdvance(testo))
                    << testo.toStdString();
            }
        }
        auto& lato = controllo<QListView>(dialogo, "sidebar");
        for (int posto = 0; posto < lato.model()->rowCount(); ++posto) {
            const QModelIndex voce = lato.model()->index(posto, 0);
            EXPECT_GE(lato.viewport()->width(), lato.sizeHintForIndex(voce).width())
                << lato.model()->data(voce).toString().toStdString();
        }
        dialogo.reject();
    });
    const auto servizi = creaServiziReali();
    servizi->scegliFileDaSalvare(nullptr, {QStringLiteral("Salva"), QStringLiteral("(*.dri)"),
                                           cartella.filePath(nome), QStringLiteral("dri")});

    EXPECT_TRUE(dimensione.endsWith(QStringLiteral(" kB"))) << dimensione.toStdString();
    EXPECT_TRUE(dimensione.startsWith(QStringLiteral("6"))) << dimensione.toStdString();
}

// Asked for by a window never shown (the printed sheet), a dialog is placed
// over the shown window that holds it, not over the hidden one.
TEST(DialogoFile, ChiestoDaUnaFinestraNascostaSiApreSopraQuellaMostrata) {
    applicazioneWidget();
    QWidget principale;
    principale.show();
    QDialog nascosta(&principale);
    QWidget* genitoreDelDialogo = nullptr;
    quandoAperto<QFileDialog>([&](QFileDialog& dialogo) {
        genitoreDelDialogo = dialogo.parentWidget();
        dialogo.reject();
    });
    creaServiziReali()->scegliFileDaAprire(
        &nascosta, {QStringLiteral("Apri"), QStringLiteral("(*.dri)"), QString(), QString()});
    EXPECT_EQ(genitoreDelDialogo, &principale);
}

} // namespace
} // namespace bv::test
