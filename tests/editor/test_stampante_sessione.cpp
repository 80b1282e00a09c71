// The real print dialog over the printer of the session: what the user chose
// at one print is there at the next, and the file proposed follows the
// network that is open.
#include "dialoghi_modali.h"
#include "editor/servizi_piattaforma.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

namespace bv::test {
namespace {

struct Dialogo {
    QString file;  // the output file the dialog shows
    int copie = 0; // the copies it shows
    bool tutteLePagine = false;
};

class StampanteSessione : public ::testing::Test {
  protected:
    // One print dialog: what it showed on opening, then the user's action
    // (nothing given: cancel).
    Dialogo stampa(const QString& proposta,
                   const std::function<void(QPrintDialog&)>& scelta = nullptr) {
        Dialogo visto;
        quandoAperto<QPrintDialog>([&](QPrintDialog& dialogo) {
            visto.file = controllo<QLineEdit>(dialogo, "filename").text();
            visto.copie = controllo<QSpinBox>(dialogo, "copies").value();
            visto.tutteLePagine = controllo<QAbstractButton>(dialogo, "printAll").isChecked();
            if (scelta) {
                scelta(dialogo);
                dialogo.accept();
            } else {
                dialogo.reject();
            }
        });
        stampante = servizi->scegliStampante(nullptr, proposta);
        return visto;
    }
    QString percorso(const char* nome) const { return cartella.filePath(QString::fromLatin1(nome)); }

    QApplication& applicazione = applicazioneWidget();
    std::unique_ptr<ServiziPiattaforma> servizi = creaServiziReali();
    QTemporaryDir cartella;
    QPrinter* stampante = nullptr;
};

TEST_F(StampanteSessione, SceltaDellUtenteTenutaEFileDellaRetePropostoAlCambioDiRete) {
    // With a printer of the system the dialog starts on it, not on a file.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        GTEST_SKIP() << "una stampante del sistema è la scelta iniziale";
    }
    const QString acquedotto = percorso("acquedotto.pdf");
    const QString mio = percorso("mio.pdf");

    // The first print proposes the network's own file; the user prints pages
    // 2 to 3 in two copies to a file of their own.
    const Dialogo primo = stampa(acquedotto, [&](QPrintDialog& dialogo) {
        controllo<QLineEdit>(dialogo, "filename").setText(mio);
        controllo<QSpinBox>(dialogo, "copies").setValue(2);
        controllo<QAbstractButton>(dialogo, "printRange").setChecked(true);
        controllo<QSpinBox>(dialogo, "to").setValue(3);
        controllo<QSpinBox>(dialogo, "from").setValue(2);
    });
    EXPECT_EQ(primo.file, acquedotto);
    ASSERT_NE(stampante, nullptr);
    EXPECT_EQ(stampante->outputFileName(), mio);
    EXPECT_EQ(stampante->printRange(), QPrinter::PageRange);

    // The same network again: the user's file and copies are kept, the page
    // range is the whole document again. Cancelling gives no printer.
    const Dialogo secondo = stampa(acquedotto);
    EXPECT_EQ(secondo.file, mio);
    EXPECT_EQ(secondo.copie, 2);
    EXPECT_TRUE(secondo.tutteLePagine);
    EXPECT_EQ(stampante, nullptr);

    // Another network opened: its own file is proposed; a network without a
    // file proposes nothing, so the last file stays.
    const QString quartiere = percorso("quartiere.pdf");
    EXPECT_EQ(stampa(quartiere, [](QPrintDialog&) {}).file, quartiere);
    EXPECT_EQ(stampa(QString()).file, quartiere);
}

} // namespace
} // namespace bv::test
