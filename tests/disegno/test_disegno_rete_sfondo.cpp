// Which file the background comes from, and reading it only as a bitmap.
#include "disegno/disegno_rete.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/errori.h"
#include "test_disegno_rete_aiuti.h"

namespace bv {
namespace {

using test::colore;

// Each test gets its own temporary folder, canvas and SfondoRete. A typical test writes bitmaps in
// different colours into named subfolders, tells sfondo which network was opened or which picture
// was chosen, redraws, and reads from the pixel colour which file was used.
class SfondoDellaRete : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(radice.isValid()); }

    // A folder under the temporary root, created when missing.
    QString cartella(const QString& nome) const {
        QDir(radice.path()).mkpath(nome);
        return QDir(radice.path()).filePath(nome);
    }
    static void bitmap(const QString& percorso, QColor tinta, QSize misura = {40, 30}) {
        QImage immagine(misura, QImage::Format_RGB32);
        immagine.fill(tinta);
        // A failed assertion here returns from this helper alone; the test that called it carries
        // on and is marked as failed.
        ASSERT_TRUE(immagine.save(percorso, "BMP"));
    }
    void ridisegna(const std::string& nome) {
        Documento documento = test::reteVuota(nome);
        // The node sits inside the default 40 x 30 bitmap, so the drawing has something to paint
        // over the picture.
        test::aggiungiNodo(documento, 1, 20, 15);
        ridisegnaRete(tela, documento, etichetta, sfondo);
    }
    // Runs the action and returns the text of the Errore it throws. Other exceptions pass through
    // to GoogleTest. When nothing is thrown the fixed text comes back, which holds none of the
    // fragments the callers look for, so their checks fail.
    static std::string messaggio(const std::function<void()>& azione) {
        try {
            azione();
        } catch (const Errore& errore) {
            return errore.what();
        }
        return "nessun errore";
    }

    QTemporaryDir radice;
    Tela tela;
    PuntoEtichetta etichetta;
    SfondoRete sfondo;
};

TEST_F(SfondoDellaRete, BareNameIsReadFromTheOpenedNetworksFolderAndPaintedOver) {
    const QString a = cartella("A");
    bitmap(a + "/sito.bmp", Qt::red);
    sfondo.reteAperta(a + "/rete.dri");
    ridisegna("sito.bmp");
    EXPECT_EQ(tela.immagine().size(), QSize(620, 540));
    EXPECT_EQ(colore(tela.immagine(), 2, 2), QColor(Qt::red));
    EXPECT_EQ(colore(tela.immagine(), 100, 100), QColor(Qt::white)) << "outside the picture";
    // The circle has a radius of 10, so the ring of the node at (20, 15) crosses column 20 at row
    // 15 - 10 = 5.
    EXPECT_EQ(colore(tela.immagine(), 20, 5), QColor(Qt::black)) << "node 1's ring on top";
}

TEST_F(SfondoDellaRete, StoredFolderPartsAreCutOff) {
    const QString a = cartella("A");
    // This green picture lies one level above A, exactly where "../x.bmp" would lead. If the
    // folder part were followed, the redraw below would succeed instead of throwing.
    bitmap(radice.path() + "/x.bmp", Qt::green);
    sfondo.reteAperta(a + "/rete.dri");
    // Both slash and backslash count as separators, and what follows the last one is kept. A/x.bmp
    // is not there yet, so percorsoPer gives a path for a missing file too, and the error comes
    // when the picture is read.
    for (const std::string nome : {"../x.bmp", "..\\x.bmp", "/tmp/../x.bmp"}) {
        EXPECT_EQ(sfondo.percorsoPer(nome), a + "/x.bmp") << nome;
    }
    EXPECT_EQ(sfondo.percorsoPer("/etc/passwd"), a + "/passwd");
    EXPECT_THROW(ridisegna("../x.bmp"), Errore) << "A/x.bmp does not exist";

    bitmap(a + "/x.bmp", Qt::red);
    ridisegna("../x.bmp");
    EXPECT_EQ(colore(tela.immagine(), 2, 2), QColor(Qt::red));
}

TEST_F(SfondoDellaRete, EmptyDotAndDotDotNamesAreUnreadable) {
    sfondo.reteAperta(cartella("A") + "/rete.dri");
    // The last name ends in a separator, so nothing is left once its folder part is cut off; it
    // fails like the empty name.
    for (const std::string nome : {"", ".", "..", "C:\\reti\\"}) {
        EXPECT_THROW(sfondo.percorsoPer(nome), Errore) << nome;
    }
}

TEST_F(SfondoDellaRete, NameDifferingOnlyInCaseIsFound) {
    const QString a = cartella("A");
    bitmap(a + "/Sito.BMP", Qt::red);
    sfondo.reteAperta(a + "/rete.dri");
    // The result carries the spelling found on disk, not the one asked for, so it can be opened on
    // a file system that tells upper from lower case.
    EXPECT_EQ(sfondo.percorsoPer("sito.bmp"), a + "/Sito.BMP");
}

// An icon is a picture Qt reads, but not a map: refused like a text file.
TEST_F(SfondoDellaRete, MissingOrUnreadableFileIsAnErrorNamingItAfterTheClearing) {
    const QString a = cartella("A");
    QImage icona(16, 16, QImage::Format_RGB32);
    icona.fill(Qt::red);
    // The icon is saved under a .bmp name, so the extension gives nothing away and the refusal has
    // to come from the content.
    ASSERT_TRUE(icona.save(a + "/finto.bmp", "ICO"));
    QFile testo(a + "/testo.bmp");
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write("non sono un'immagine\r\n");
    testo.close();
    sfondo.reteAperta(a + "/rete.dri");

    for (const std::string nome : {"manca.bmp", "finto.bmp", "testo.bmp"}) {
        SCOPED_TRACE(nome);
        // A red line is drawn before every attempt. The canvas can be all white afterwards only if
        // the redraw cleared it before the reading failed.
        tela.impostaPenna(Qt::red, 1);
        tela.linea({0, 0}, {600, 0});
        const std::string errore = messaggio([&] { ridisegna(nome); });
        EXPECT_NE(errore.find("Impossibile leggere l'immagine di sfondo"), std::string::npos);
        EXPECT_NE(errore.find(nome), std::string::npos) << errore;
        EXPECT_TRUE(test::tuttoBianco(tela.immagine()));
    }
}

// A header claiming 100000 x 100000 pixels would need 40 GB: refused, no crash.
TEST_F(SfondoDellaRete, HugeBitmapHeaderIsRefused) {
    // A BMP file header of 14 bytes plus an information header of 40, with no pixel data after
    // them.
    QByteArray bmp(54, '\0');
    // Writes the lowest bytes of the value in little-endian order, as BMP fields need: 100000 is
    // 0x000186A0 and is stored as A0 86 01 00.
    auto scrivi = [&bmp](int posizione, quint32 valore, int byte) {
        for (int i = 0; i < byte; ++i) {
            bmp[posizione + i] = static_cast<char>((valore >> (8 * i)) & 0xFF);
        }
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    // In order: file size, offset of the pixel data, size of the information header, width,
    // height, colour planes and bits per pixel.
    scrivi(2, 54, 4);
    scrivi(10, 54, 4);
    scrivi(14, 40, 4);
    scrivi(18, 100000, 4);
    scrivi(22, 100000, 4);
    scrivi(26, 1, 2);
    scrivi(28, 32, 2);
    const QString percorso = cartella("A") + "/enorme.bmp";
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bmp);
    file.close();
    EXPECT_THROW(caricaImmagineSfondo(percorso), Errore);
}

TEST_F(SfondoDellaRete, PictureChosenInTheSessionIsUsedUntilTheNextOpen) {
    const QString m = cartella("M");
    const QString a = cartella("A");
    // Both folders hold a file of the same name, so the colour alone tells which one was read: red
    // for the chosen picture, green for the opened network's folder.
    bitmap(m + "/sito.bmp", Qt::red);
    bitmap(a + "/sito.bmp", Qt::green);
    sfondo.sfondoScelto(m + "/sito.bmp");
    ridisegna("sito.bmp");
    EXPECT_EQ(colore(tela.immagine(), 2, 2), QColor(Qt::red));

    sfondo.reteAperta(a + "/rete.dri");
    ridisegna("sito.bmp");
    EXPECT_EQ(colore(tela.immagine(), 2, 2), QColor(Qt::green));
}

TEST_F(SfondoDellaRete, ChosenPictureIsIgnoredOnceTheStoredNameDiffers) {
    const QString m = cartella("M");
    bitmap(m + "/sito.bmp", Qt::red);
    sfondo.sfondoScelto(m + "/sito.bmp");
    const QString lavoro = cartella("lavoro");
    // The working directory belongs to the whole process, so it is put back before the check;
    // percorsoPer has to run while lavoro is still current.
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(lavoro));
    const QString percorso = sfondo.percorsoPer("altro.bmp");
    QDir::setCurrent(prima);
    // The temporary folder may be reached through a symbolic link, while the current directory can
    // come back resolved; the canonical path makes the two comparable.
    EXPECT_EQ(QFileInfo(percorso).absolutePath(), QFileInfo(lavoro).canonicalFilePath())
        << "no network opened: the working directory";
}

TEST_F(SfondoDellaRete, NoBackgroundWhenTheFirstDecidingBlockSaysNo) {
    Documento documento = test::reteVuota();
    // The header written by reteVuota already says there is no background. This later block asks
    // for a file that does not exist, so the redraw would throw if it were taken into account.
    for (const char* riga : {"***DATIALTRI***", "sfondo", "si", "immagine", "manca.bmp"}) {
        documento.aggiungi(riga);
    }
    tela.impostaImmagine(QImage(40, 30, QImage::Format_RGB32));
    EXPECT_NO_THROW(ridisegnaRete(tela, documento, etichetta, sfondo));
    EXPECT_EQ(tela.immagine().size(), QSize(620, 540));
    EXPECT_TRUE(test::tuttoBianco(tela.immagine()));
}

} // namespace
} // namespace bv
