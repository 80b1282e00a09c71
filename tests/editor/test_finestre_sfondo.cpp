// "Cam.Img" and "Sal.Img": the background changed from the palette, recorded
// only once the picture has loaded, and the drawing saved as a bitmap
// whatever the name chosen.
#include "finestre_prova.h"
#include "test_disegno_rete_aiuti.h"

#include "document/file_rete.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace bv::test {
namespace {

using Righe = std::vector<std::string>;

// Drives the two picture commands of the palette on files in a temporary folder and checks both
// the document row that names the background and the pixels shown. The background tests first open
// a network whose bitmap lies beside it, then queue a choice for the file dialog and click. Two
// probe points recur: (5, 5) shows the background alone, and (100, 90) is the top of the ring of
// the node at (100, 100), which must stay above the picture.
const QColor Verde(10, 200, 30);
const QColor Ocra(200, 150, 40);

class SfondoEDisegno : public ::testing::Test {
  protected:
    // The format given here, not the extension, decides how the file is written: png.bmp saved as
    // PNG really holds a PNG. The write is checked with EXPECT because a fatal assertion cannot be
    // used in a function that returns a value.
    QString bitmap(const QString& nome, const QColor& colore, const char* formato = "BMP") const {
        QImage immagine(300, 200, QImage::Format_RGB32);
        immagine.fill(colore);
        const QString file = cartella.filePath(nome);
        EXPECT_TRUE(immagine.save(file, formato));
        return file;
    }

    // A network with the background sito.bmp and an ordinary node at (100, 100),
    // opened from the test folder.
    void apriReteConSfondo() {
        // The bitmap lies in the same folder as rete.dri and is written first, because the network
        // stores just the bare name sito.bmp and loads it when it opens.
        bitmap(QStringLiteral("sito.bmp"), Verde);
        Documento rete = reteVuota(std::string("sito.bmp"));
        aggiungiNodo(rete, 1, 100, 100);
        const QString file = cartella.filePath(QStringLiteral("rete.dri"));
        scriviFileRete(file.toStdString(), rete);
        finestre.servizi.fileDaAprire.push_back(file);
        clicca(finestre.menu, "ApriReteIMG");
        ASSERT_TRUE(finestre.servizi.errori.isEmpty());
    }

    // Network and background choices share one queue, so each click must find exactly one answer
    // waiting; std::nullopt is a cancelled dialog.
    void cambiaSfondo(const std::optional<QString>& scelto) {
        finestre.servizi.fileDaAprire.push_back(scelto);
        clicca(finestre.menu, "CambiaSfondoIMG");
    }

    void salvaDisegno(const std::optional<QString>& scelto) {
        finestre.servizi.fileDaSalvare.push_back(scelto);
        clicca(finestre.menu, "SalvaDisegnoIMG");
    }

    const QImage& disegno() { return finestre.menu.tela().immagine(); }

    // The picture in the file read strictly as a bitmap, whatever its name says.
    static QImage letturaBitmap(const QString& file) {
        // With detection switched off the reader accepts nothing but BMP data, and a file of
        // another kind yields a null image. Converting to RGB32 matters because QImage treats
        // images of different formats as unequal.
        QImageReader lettore(file, "bmp");
        lettore.setAutoDetectImageFormat(false);
        return lettore.read().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir cartella;
    FinestreProva finestre;
};

TEST_F(SfondoEDisegno, CambiaSfondoMostraLImmagineERegistraIlSoloNome) {
    apriReteConSfondo();
    QDir(cartella.path()).mkdir(QStringLiteral("foto"));
    const QString area = bitmap(QStringLiteral("foto/area.bmp"), Ocra);

    cambiaSfondo(area);

    ASSERT_TRUE(finestre.servizi.errori.isEmpty())
        << finestre.servizi.errori.join('\n').toStdString();
    const FiltroFile& dialogo = finestre.servizi.dialoghiAperti.constLast();
    EXPECT_EQ(dialogo.titolo, QStringLiteral("Brennvale Modellizzatore di Reti idriche"));
    EXPECT_EQ(dialogo.filtro,
              QStringLiteral("Immagini (*.bmp *.png *.jpg *.jpeg *.tif *.tiff *.gif);;"
                             "Bitmaps (*.bmp)"));
    const Documento& documento = finestre.menu.datirete();
    const auto blocco = static_cast<std::size_t>(documento.cercaMarcatore(marcatore::DatiAltri));
    // The name is four rows below the block's marker, and only the last part of foto/area.bmp goes
    // into the document.
    EXPECT_EQ(documento.riga(blocco + 4), "area.bmp");
    EXPECT_EQ(colore(disegno(), 5, 5), Ocra);
    EXPECT_EQ(colore(disegno(), 100, 90), QColor(Qt::black)); // the node over it

    // Repaints load the picture from where it was chosen, not the network's folder.
    finestre.menu.ridisegnaRete();
    // The network's folder holds no area.bmp, as the file is in foto, so a repaint that looked
    // there would add an error here.
    EXPECT_TRUE(finestre.servizi.errori.isEmpty());
    EXPECT_EQ(colore(disegno(), 5, 5), Ocra);
}

// Maps come in every usual format; the content decides, not the extension.
TEST_F(SfondoEDisegno, CambiaSfondoLeggeOgniFormatoComune) {
    apriReteConSfondo();
    const struct {
        const char* nome;
        const char* formato;
    } Casi[] = {{"area.bmp", "BMP"},  {"area.png", "PNG"}, {"area.jpg", "JPEG"},
                {"area.tif", "TIFF"}, {"area.gif", nullptr}, {"png.bmp", "PNG"}};
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.nome);
        const QString file = cartella.filePath(QString::fromLatin1(caso.nome));
        if (caso.formato != nullptr) {
            bitmap(QString::fromLatin1(caso.nome), Ocra, caso.formato);
        } else { // Qt reads GIF but does not write it
            ASSERT_TRUE(QFile::copy(QStringLiteral(BRENNVALE_DATI_TEST "/sfondo_ocra.gif"), file));
        }
        cambiaSfondo(file);
        EXPECT_TRUE(finestre.servizi.errori.isEmpty())
            << finestre.servizi.errori.join('\n').toStdString();
        const Documento& documento = finestre.menu.datirete();
        EXPECT_EQ(documento.riga(
                      static_cast<std::size_t>(documento.cercaMarcatore(marcatore::DatiAltri)) + 4),
                  caso.nome);
        const QColor mostrato = colore(disegno(), 5, 5);
        // The three channel differences are added up: (198, 152, 43) against (200, 150, 40) gives
        // 2 + 2 + 3 = 7 and passes, while the green of the first background, at 190 + 50 + 10 =
        // 250, is far beyond 12.
        EXPECT_LE(std::abs(mostrato.red() - Ocra.red()) + std::abs(mostrato.green() - Ocra.green()) +
                      std::abs(mostrato.blue() - Ocra.blue()),
                  12)
            << mostrato.name().toStdString(); // JPEG is near, the others exact
        EXPECT_EQ(colore(disegno(), 100, 90), QColor(Qt::black));
    }
}

// A file that is no picture, one that is missing, and a cancelled choice
// leave the document and the drawing as they were; the first two say so, the
// first naming the formats that are read.
TEST_F(SfondoEDisegno, SfondoIlleggibileOAnnullatoNonCambiaNulla) {
    apriReteConSfondo();
    const QString testo = cartella.filePath(QStringLiteral("mappa.png"));
    {
        QFile file(testo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("non sono un'immagine\n");
    }
    const struct {
        const char* caso;
        std::optional<QString> scelto;
        QString errore;
    } Casi[] = {
        {"testo chiamato png", testo,
         QStringLiteral("Impossibile leggere l'immagine di sfondo \"%1\": si leggono immagini "
                        "BMP, PNG, JPEG, TIFF e GIF")
             .arg(testo)},
        {"file mancante", cartella.filePath(QStringLiteral("manca.bmp")),
         QStringLiteral("Impossibile leggere l'immagine di sfondo \"%1\"")
             .arg(cartella.filePath(QStringLiteral("manca.bmp")))},
        {"annullato", std::nullopt, QString()},
    };
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.caso);
        finestre.servizi.errori.clear();
        const Righe prima = finestre.menu.datirete().righe();
        // disegno() returns a reference to the live image, so a copy is needed to compare with the
        // state before.
        const QImage disegnoPrima = disegno();
        cambiaSfondo(caso.scelto);
        // Comparing the joined list checks number and wording together: a second error would add a
        // line, and the cancelled case must give no text at all.
        EXPECT_EQ(finestre.servizi.errori.join('\n'), caso.errore);
        EXPECT_EQ(finestre.menu.datirete().righe(), prima);
        EXPECT_EQ(disegno(), disegnoPrima);
    }
}

TEST_F(SfondoEDisegno, SalvaDisegnoScriveUnaBitmapAncheConNomePng) {
    // Right after start-up the drawing is white and is saved all the same.
    const QString iniziale = cartella.filePath(QStringLiteral("iniziale.bmp"));
    salvaDisegno(iniziale);
    const QImage bianca = letturaBitmap(iniziale);
    EXPECT_EQ(bianca.size(), QSize(620, 540));
    EXPECT_TRUE(tuttoBianco(bianca));

    apriReteConSfondo();
    const QString png = cartella.filePath(QStringLiteral("disegno.png"));
    // An older file under the same name shows that saving replaces it. It is closed first, so no
    // buffered text can be written over the new picture later.
    QFile vecchio(png);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio contenuto");
    vecchio.close();

    salvaDisegno(png);

    ASSERT_TRUE(finestre.servizi.errori.isEmpty())
        << finestre.servizi.errori.join('\n').toStdString();
    QFile salvato(png);
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly));
    // BM is the signature that opens a BMP file; the name ends in .png, so the extension had no
    // say in the format.
    EXPECT_EQ(salvato.read(2), QByteArray("BM"));
    EXPECT_EQ(letturaBitmap(png), disegno().convertToFormat(QImage::Format_RGB32));

    const FiltroFile& dialogo = finestre.servizi.dialoghiSalvati.constLast();
    EXPECT_EQ(dialogo.titolo, QStringLiteral("Brennvale Modellizzatore di Reti idriche"));
    EXPECT_EQ(dialogo.nomeProposto, QStringLiteral("DisegnoRete"));
    EXPECT_EQ(dialogo.estensione, QStringLiteral("bmp"));
    EXPECT_EQ(
        dialogo.filtro.split(QStringLiteral(";;")),
        (QStringList{"Bitmaps (*.bmp)", "Portable Network Graphics (*.png)", "GIF Image (*.gif)",
                     "JPEG Image File (*.jpg)", "JPEG Image File (*.jpeg)",
                     "All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)", "Icons (*.ico)",
                     "Enhanced Metafiles (*.emf)", "Metafiles (*.wmf)"}));
}

TEST_F(SfondoEDisegno, SalvaDisegnoFallitoOAnnullatoNonScriveNulla) {
    // The folder manca does not exist, so writing fails and is reported; the cancelled choice then
    // adds no error.
    salvaDisegno(cartella.filePath(QStringLiteral("manca/disegno.bmp")));
    EXPECT_EQ(finestre.servizi.errori.size(), 1);
    salvaDisegno(std::nullopt);
    EXPECT_EQ(finestre.servizi.errori.size(), 1);
    // No network is opened in this test, so the folder starts empty and even a half-written file
    // or a newly created manca folder would show.
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

} // namespace
} // namespace bv::test
