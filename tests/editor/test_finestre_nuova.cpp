// The new-network dialog: its document head, pump curves, and the background
// picture, which is recorded only when it loaded as a bitmap.
#include "finestre_prova.h"
#include "test_disegno_rete_aiuti.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "document/tracciato.h"

namespace bv::test {
namespace {

using Righe = std::vector<std::string>;

// Fills the test bitmaps. It differs from the white sheet and from the black node ring, so a pixel
// of exactly this colour shows that the picture was drawn.
const QColor Verde(10, 200, 30);

// Starts with no network: each test makes its own through the dialog, so it can script the answers
// and file choices first.
class NuovaRete : public ::testing::Test {
  protected:
    // Writes a plain bitmap into the temporary folder and returns its full path. The save is
    // checked with EXPECT because ASSERT needs a function that returns void.
    QString bitmap(const QString& nome, QSize dimensioni = {300, 200}) const {
        QImage immagine(dimensioni, QImage::Format_RGB32);
        immagine.fill(Verde);
        const QString file = cartella.filePath(nome);
        EXPECT_TRUE(immagine.save(file, "BMP"));
        return file;
    }

    // "Nuova": chooses the picture (when given) and confirms.
    void nuovaConSfondo(const std::optional<QString>& sfondo) {
        // An empty optional plays a file chooser closed without a choice. Both this answer and the
        // dialog handler are set before the click on "Nuova", which uses them.
        finestre.servizi.fileDaAprire.push_back(sfondo);
        quandoAperto<Tnuova>([](Tnuova& dialogo) {
            clicca(dialogo, "CaricaUnoSfondo");
            clicca(dialogo, "conferma");
        });
        clicca(finestre.menu, "NuovaReteIMG");
    }

    // The lines from the first marker up to, but not including, the second: three when no picture
    // is recorded, five when there is one. The document must hold both markers in this order.
    Righe bloccoAltriDati() const {
        const Documento& documento = finestre.menu.datirete();
        const auto inizio =
            static_cast<std::size_t>(documento.cercaMarcatore(marcatore::DatiAltri));
        const auto fine = static_cast<std::size_t>(documento.cercaMarcatore(marcatore::DatiPompe));
        return Righe(documento.righe().begin() + static_cast<long>(inizio),
                     documento.righe().begin() + static_cast<long>(fine));
    }

    // Declared before the windows and so destroyed after them: the picture files last as long as
    // the windows that may use them.
    QTemporaryDir cartella;
    FinestreProva finestre;
};

TEST_F(NuovaRete, ValoriPredefinitiScrivonoSediciRigheSenzaPompe) {
    nuovaRete(finestre, QStringLiteral("Borgo <alto>"), QStringLiteral("Studio"));
    EXPECT_EQ(finestre.menu.datirete().righe(),
              (Righe{"---Brennvale---", "-Modellizzator-", "-Reti  Idriche-", "---------------",
                     "------RETE-----", "Borgo <alto>", "--PROGETTISTA--", "Studio",
                     "---------------", "***DATIALTRI***", "sfondo", "no", "***DATIPOMPE***",
                     "numero", "0", "***DATI RETE***"}));
    EXPECT_TRUE(finestre.menu.inserimentoNodi());
    EXPECT_FALSE(controllo<QToolButton>(finestre.menu, "CambiaSfondoIMG").isEnabled());
}

TEST_F(NuovaRete, AnnullataNonCambiaDocumentoNeContatori) {
    nuovaRete(finestre, QStringLiteral("Prima"), QString());
    piazzaNodo(finestre, {40, 40}, StileNodo::Ordinario);
    const Righe prima = finestre.menu.datirete().righe();
    // The placed node counts as unsaved work, so "Nuova" asks first; No goes on to the dialog
    // without saving.
    finestre.servizi.risposte.push_back(Risposta::No);
    quandoAperto<Tnuova>([](Tnuova& dialogo) { clicca(dialogo, "annulla"); });
    clicca(finestre.menu, "NuovaReteIMG");
    EXPECT_EQ(finestre.menu.datirete().righe(), prima);
    EXPECT_EQ(finestre.menu.numeroNodi(), 1);
    // The document keeps its node, yet the drawing is expected blank: cancelling the dialog does
    // not bring the old picture of the network back.
    EXPECT_TRUE(tuttoBianco(finestre.menu.tela().immagine()));
}

// Each pump's dialog starts from the values typed for the one before.
TEST_F(NuovaRete, DuePompeConLaSecondaCurvaCheParteDallaPrima) {
    QString primaAltezzaProposta;
    QString numeroSecondaPompa;
    quandoAperto<Tcurvepompe>([&](Tcurvepompe& prima) {
        controllo<QLineEdit>(prima, "h1").setText(QStringLiteral("30"));
        controllo<QLineEdit>(prima, "q6").setText(QStringLiteral("0,05"));
        // Both pump dialogs have the same type, so the handler for the second is set only once the
        // first is open, and before the confirmation that leads to the second.
        quandoAperto<Tcurvepompe>([&](Tcurvepompe& seconda) {
            primaAltezzaProposta = controllo<QLineEdit>(seconda, "h1").text();
            numeroSecondaPompa = controllo<QLabel>(seconda, "PompaTXT").text();
            clicca(seconda, "conferma");
        });
        clicca(prima, "conferma");
    });
    quandoAperto<Tnuova>([](Tnuova& dialogo) {
        controllo<QSpinBox>(dialogo, "pompeTXT").setValue(2);
        clicca(dialogo, "conferma");
    });
    clicca(finestre.menu, "NuovaReteIMG");

    EXPECT_EQ(primaAltezzaProposta, QStringLiteral("30"));
    EXPECT_EQ(numeroSecondaPompa, QStringLiteral("2"));
    const Documento& documento = finestre.menu.datirete();
    ASSERT_EQ(documento.conta(), 16u + 2 * 16);
    EXPECT_EQ(documento.riga(14), "2");
    // clang-format off
    const Righe pompa1{"---POMPA---", "1", "H [m]", "30", "0", "0", "0", "0", "0",
                       "Qp [mc/sec]", "0", "0", "0", "0", "0", "0,05"};
    // clang-format on
    EXPECT_EQ(Righe(documento.righe().begin() + 15, documento.righe().begin() + 31), pompa1);
    EXPECT_EQ(documento.riga(31), "---POMPA---");
    EXPECT_EQ(documento.riga(32), "2");
    // Three lines into the second record is its first height. Nobody typed it there: it is the 30
    // carried over from pump 1.
    EXPECT_EQ(documento.riga(34), "30");
    EXPECT_EQ(documento.riga(47), "***DATI RETE***");
}

// A pump dialog closed without confirming leaves no record for its pump; the
// next pump is still asked.
TEST_F(NuovaRete, CurvaNonConfermataNonLasciaRecord) {
    // The second handler must be waiting before Escape closes the first dialog, since the next
    // pump's dialog follows at once.
    quandoAperto<Tcurvepompe>([&](Tcurvepompe& prima) {
        quandoAperto<Tcurvepompe>([](Tcurvepompe& seconda) { clicca(seconda, "conferma"); });
        QTest::keyClick(&prima, Qt::Key_Escape);
    });
    quandoAperto<Tnuova>([](Tnuova& dialogo) {
        controllo<QSpinBox>(dialogo, "pompeTXT").setValue(2);
        clicca(dialogo, "conferma");
    });
    clicca(finestre.menu, "NuovaReteIMG");

    const Documento& documento = finestre.menu.datirete();
    ASSERT_EQ(documento.conta(), 16u + 16);
    // The count stays at the 2 chosen although one record follows, and that record keeps its own
    // number 2 instead of moving up to 1.
    EXPECT_EQ(documento.riga(14), "2");
    EXPECT_EQ(documento.riga(15), "---POMPA---");
    EXPECT_EQ(documento.riga(16), "2");
    EXPECT_EQ(documento.riga(31), "***DATI RETE***");
}

TEST_F(NuovaRete, SfondoBitmapMostratoSubitoERegistratoConIlSoloNome) {
    const QString sito = bitmap(QStringLiteral("sito.bmp"));
    QColor mostratoPrimaDellaConferma;
    finestre.servizi.fileDaAprire.push_back(sito);
    quandoAperto<Tnuova>([&](Tnuova& dialogo) {
        clicca(dialogo, "CaricaUnoSfondo");
        // Read while the dialog is still open, to show that the picture is drawn when chosen and
        // not when confirmed.
        mostratoPrimaDellaConferma = colore(finestre.menu.tela().immagine(), 5, 5);
        clicca(dialogo, "conferma");
    });
    clicca(finestre.menu, "NuovaReteIMG");
    EXPECT_EQ(mostratoPrimaDellaConferma, Verde);
    EXPECT_TRUE(finestre.servizi.dialoghiAperti.front().filtro.startsWith(
        QStringLiteral("Immagini (*.bmp *.png *.jpg *.jpeg *.tif *.tiff *.gif)")));
    EXPECT_EQ(bloccoAltriDati(),
              (Righe{"***DATIALTRI***", "sfondo", "si", "immagine", "sito.bmp"}));
    EXPECT_TRUE(controllo<QToolButton>(finestre.menu, "CambiaSfondoIMG").isEnabled());

    // Later redraws find the picture where it was chosen, whatever the working folder.
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    finestre.menu.ridisegnaRete();
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 5, 5), Verde);
    // The ring passes 10 pixels above the centre (100, 100). Black here and green in the corner
    // mean that the redraw puts the picture down first and the node over it.
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 100, 90), QColor(Qt::black));
}

TEST_F(NuovaRete, SfondoIlleggibileSegnalatoENonRegistrato) {
    const QString finto = cartella.filePath(QStringLiteral("finto.bmp"));
    {
        // The inner block closes the file, so its bytes are on disk before the dialog tries to
        // load it.
        QFile file(finto);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Starts with the two letters that open a real bitmap, so neither the extension nor the
        // signature gives it away: only loading it fails.
        file.write("BM, ma solo per finta");
    }
    nuovaConSfondo(finto);
    EXPECT_EQ(finestre.servizi.errori.size(), 1);
    // The network is still created, with the same three lines as when no picture is chosen.
    EXPECT_EQ(bloccoAltriDati(), (Righe{"***DATIALTRI***", "sfondo", "no"}));
    EXPECT_FALSE(controllo<QToolButton>(finestre.menu, "CambiaSfondoIMG").isEnabled());
}

TEST_F(NuovaRete, SceltaDelloSfondoAnnullataNonRegistraNulla) {
    nuovaConSfondo(std::nullopt);
    // Giving up the choice is no error, unlike a picture that cannot be read.
    EXPECT_TRUE(finestre.servizi.errori.isEmpty());
    EXPECT_EQ(bloccoAltriDati(), (Righe{"***DATIALTRI***", "sfondo", "no"}));
}

// A confirmed new network takes away the old network's node images.
TEST_F(NuovaRete, ConfermataToglieLeImmaginiDeiNodiPrecedenti) {
    nuovaRete(finestre, QStringLiteral("Prima"), QString());
    piazzaNodo(finestre, {40, 40}, StileNodo::Ordinario);
    clicca(finestre.menu, "InizializzaNodi");
    // Without an image here, the zero expected after the second network would prove nothing.
    ASSERT_EQ(contaImmaginiNodi(finestre.menu), 1);
    finestre.servizi.risposte.push_back(Risposta::No);
    nuovaRete(finestre, QStringLiteral("Seconda"), QString());
    EXPECT_EQ(contaImmaginiNodi(finestre.menu), 0);
    EXPECT_EQ(finestre.menu.numeroNodi(), 0);
    EXPECT_TRUE(finestre.menu.inserimentoNodi());
}

// Enter confirms the dialog, never opens the picture chooser (no file dialog
// is scripted), and every showing puts the focus in "Rete", even when the
// user left it on "conferma" the time before.
TEST_F(NuovaRete, InvioConfermaEOgniAperturaParteDalNomeDellaRete) {
    // The first round leaves the focus on "conferma"; the second shows that it returns to the
    // name. No answer is scripted for unsaved work, as a network just created has none.
    for (const char* rete : {"Borgo", "Colle"}) {
        SCOPED_TRACE(rete);
        quandoAperto<Tnuova>([rete](Tnuova& dialogo) {
            QWidget* fuoco = dialogo.focusWidget();
            EXPECT_EQ(fuoco, &controllo<QLineEdit>(dialogo, "reteTXT"));
            QTest::keyClicks(fuoco, QString::fromLatin1(rete));
            controllo<QPushButton>(dialogo, "conferma").setFocus();
            QTest::keyClick(dialogo.focusWidget(), Qt::Key_Return);
        });
        clicca(finestre.menu, "NuovaReteIMG");
        // Also shows that the old name does not stay in front of the typed one: the second round
        // gives "Colle", not "BorgoColle".
        EXPECT_EQ(finestre.menu.datirete().riga(5), rete);
    }
    // Here Return is pressed in the name field itself, so the dialog's default button has to be
    // the one that confirms.
    quandoAperto<Tnuova>([](Tnuova& dialogo) {
        QTest::keyClicks(dialogo.focusWidget(), QStringLiteral("Piano"));
        QTest::keyClick(dialogo.focusWidget(), Qt::Key_Return);
    });
    clicca(finestre.menu, "NuovaReteIMG");
    EXPECT_EQ(finestre.menu.datirete().riga(5), "Piano");
}

// A small background does not shrink the drawing for the networks after it.
TEST_F(NuovaRete, DopoUnoSfondoPiccoloLaReteApertaSiVedeTutta) {
    nuovaConSfondo(bitmap(QStringLiteral("piccola.bmp"), {400, 300}));
    // Makes sure the small picture was really in use before the next network is opened.
    ASSERT_EQ(colore(finestre.menu.tela().immagine(), 5, 5), Verde);

    finestre.servizi.fileDaAprire.push_back(
        QDir(QStringLiteral(BRENNVALE_ESEMPI)).filePath(QStringLiteral("paese.dri")));
    clicca(finestre.menu, "ApriReteIMG");
    ASSERT_TRUE(finestre.servizi.errori.isEmpty())
        << finestre.servizi.errori.join('\n').toStdString();
    const Documento& rete = finestre.menu.datirete();
    const QImage& disegno = finestre.menu.tela().immagine();
    // Back to full size: on a sheet still 400 x 300, nodes further right or lower would be cut
    // off.
    EXPECT_EQ(disegno.size(), QSize(620, 540));
    int nodi = 0;
    for (std::size_t i = 0; i < rete.conta(); ++i) {
        if (rete.riga(i) == marcatore::Nodo) {
            const Punto centro = RecordNodo(rete, i).posizione();
            SCOPED_TRACE(RecordNodo(rete, i).numero());
            // Looks where the node's ring passes. Any colour but white will do, so the check does
            // not depend on how the node is drawn.
            EXPECT_NE(colore(disegno, centro.x, centro.y - 10), QColor(Qt::white));
            ++nodi;
        }
    }
    // Keeps the loop from passing without having found the nodes it should check.
    EXPECT_EQ(nodi, 27);
}

} // namespace
} // namespace bv::test
