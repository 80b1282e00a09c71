// Changes to the network that must not be lost by mistake: the question
// before unsaved work is dropped, and undo / redo of document changes.
#include "finestre_prova.h"
#include "test_disegno_rete_aiuti.h"

#include "document/file_rete.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

const QString Domanda = QStringLiteral("La rete è stata modificata. Salvare le modifiche?");

// A white pixel where a node's ring would be: nothing drawn there.
bool senzaNodo(const QImage& immagine, QPoint centro) {
    return colore(immagine, centro.x(), centro.y() - 10) == QColor(Qt::white);
}

class ModificheRete : public ::testing::Test {
  protected:
    void SetUp() override {
        nuovaRete(finestre, QStringLiteral("Borgo"), QStringLiteral("Ing. Rossi"));
        ASSERT_FALSE(finestre.menu.modificata());
    }

    // Window shortcuts act in the active window only.
    void premi(QKeySequence tasti) {
        finestre.menu.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestre.menu));
        QTest::keySequence(&finestre.menu, tasti);
    }

    QTemporaryDir cartella;
    FinestreProva finestre;
};

TEST_F(ModificheRete, ChiusuraConModificheChiedeEAnnullaTieneTutto) {
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    const auto righe = finestre.menu.datirete().righe();
    finestre.servizi.risposte.push_back(Risposta::Annulla);
    EXPECT_FALSE(finestre.menu.close());
    EXPECT_EQ(finestre.servizi.domande, QStringList{Domanda});
    EXPECT_TRUE(finestre.menu.isVisible());
    EXPECT_EQ(finestre.menu.datirete().righe(), righe);
    EXPECT_FALSE(senzaNodo(finestre.menu.tela().immagine(), {100, 100}));

    finestre.servizi.risposte.push_back(Risposta::No);
    EXPECT_TRUE(finestre.menu.close());
}

// Sì saves first; a save that is cancelled or fails keeps the window open.
TEST_F(ModificheRete, SiSalvaPrimaEUnSalvataggioMancatoNonChiude) {
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    finestre.servizi.risposte = {Risposta::Si, Risposta::Si};
    finestre.servizi.fileDaSalvare = {std::nullopt, cartella.filePath("manca/rete.dri")};
    EXPECT_FALSE(finestre.menu.close());
    EXPECT_FALSE(finestre.menu.close());
    EXPECT_EQ(finestre.servizi.errori.size(), 1);
    EXPECT_TRUE(finestre.menu.modificata());

    const QString file = cartella.filePath("rete.dri");
    finestre.servizi.risposte.push_back(Risposta::Si);
    finestre.servizi.fileDaSalvare.push_back(file);
    EXPECT_TRUE(finestre.menu.close());
    Documento salvato;
    leggiFileRete(file.toStdString(), salvato);
    EXPECT_EQ(salvato.righe(), finestre.menu.datirete().righe());
}

// Nothing changed since the network was created, opened or saved: no question.
TEST_F(ModificheRete, NessunaDomandaSenzaModifiche) {
    const QString file = cartella.filePath("rete.dri");
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    finestre.servizi.fileDaSalvare.push_back(file);
    clicca(finestre.menu, "SalvaReteIMG");
    finestre.servizi.fileDaAprire.push_back(file);
    clicca(finestre.menu, "ApriReteIMG");
    EXPECT_TRUE(finestre.menu.close());
    EXPECT_TRUE(finestre.servizi.domande.isEmpty());
}

// "Nuova", "Apri" and the EPANET import ask before replacing unsaved work;
// Annulla leaves it.
TEST_F(ModificheRete, NuovaEApriChiedonoPrimaDiSostituire) {
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    const auto righe = finestre.menu.datirete().righe();
    finestre.servizi.risposte = {Risposta::Annulla, Risposta::Annulla, Risposta::Annulla};
    clicca(finestre.menu, "NuovaReteIMG");
    clicca(finestre.menu, "ApriReteIMG");
    controllo<QWidget>(finestre.menu, "disegno")
        .findChild<QAction*>(QStringLiteral("ImportaInp"))
        ->trigger();
    EXPECT_EQ(finestre.servizi.domande.size(), 3);
    EXPECT_TRUE(finestre.servizi.dialoghiAperti.isEmpty());
    EXPECT_EQ(finestre.menu.datirete().righe(), righe);

    finestre.servizi.risposte.push_back(Risposta::No);
    nuovaRete(finestre, QStringLiteral("Altra"), QString());
    EXPECT_EQ(finestre.menu.numeroNodi(), 0);
    EXPECT_FALSE(finestre.menu.modificata());
}

// Undo takes the node back: its circle, its record and its number, which the
// next node gets again; redo brings it back as it was.
TEST_F(ModificheRete, AnnullaERipristinaIlPiazzamentoDiUnNodo) {
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    const auto righeUnNodo = finestre.menu.datirete().righe();
    const QImage disegnoUnNodo = finestre.menu.tela().immagine();
    piazzaNodo(finestre, {300, 120}, StileNodo::Serbatoio);
    const auto righeDueNodi = finestre.menu.datirete().righe();
    const QImage disegnoDueNodi = finestre.menu.tela().immagine();

    premi(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(finestre.menu.datirete().righe(), righeUnNodo);
    EXPECT_EQ(finestre.menu.numeroNodi(), 1);
    EXPECT_TRUE(senzaNodo(finestre.menu.tela().immagine(), {300, 120}));
    EXPECT_EQ(finestre.menu.tela().immagine(), disegnoUnNodo);

    for (const QKeySequence& ripristina :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        premi(ripristina);
        EXPECT_EQ(finestre.menu.datirete().righe(), righeDueNodi);
        EXPECT_EQ(finestre.menu.numeroNodi(), 2);
        EXPECT_EQ(finestre.menu.tela().immagine(), disegnoDueNodi);
        premi(QKeySequence(Qt::CTRL | Qt::Key_Z));
    }

    EXPECT_EQ(numeroProposto(finestre, {400, 400}), QStringLiteral("2"));
    premi(QKeySequence(Qt::CTRL | Qt::Key_Y));
    EXPECT_NE(finestre.menu.datirete().righe(), righeDueNodi) << "a new edit drops the redo step";
}

// A stored pipe is one step too; undoing it restores the pipe counter and the
// node images stay clickable for the next pipe. Undo back to the network as
// created leaves nothing unsaved.
TEST_F(ModificheRete, AnnullaUnArcoERitornaAllaReteSalvata) {
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    piazzaNodo(finestre, {300, 120}, StileNodo::Ordinario);
    clicca(finestre.menu, "InizializzaNodi");
    const auto revisione = finestre.menu.datirete().revisione();
    memorizzaArco(finestre.menu, "1", "2", "100", "80", "200", 0);
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 200, 110), QColor(0, 0, 255));

    finestre.menu.AnnullaClick();
    EXPECT_EQ(finestre.menu.numeroArchi(), 0);
    EXPECT_EQ(finestre.menu.datirete().contaMarcatori(marcatore::Arco), 0u);
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 200, 110), QColor(Qt::white));
    EXPECT_GT(finestre.menu.datirete().revisione(), revisione) << "results become stale";
    EXPECT_EQ(contaImmaginiNodi(finestre.menu), 2);

    finestre.menu.AnnullaClick();
    finestre.menu.AnnullaClick();
    finestre.menu.AnnullaClick(); // nothing more to undo
    EXPECT_EQ(finestre.menu.numeroNodi(), 0);
    EXPECT_FALSE(finestre.menu.modificata());
    EXPECT_TRUE(finestre.menu.close());
}

// An opened network starts a new history: nothing from before can be undone into it.
TEST_F(ModificheRete, AprireSvuotaLaStoria) {
    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    const QString file = cartella.filePath("rete.dri");
    finestre.servizi.fileDaSalvare.push_back(file);
    clicca(finestre.menu, "SalvaReteIMG");
    finestre.servizi.fileDaAprire.push_back(file);
    clicca(finestre.menu, "ApriReteIMG");
    const auto righe = finestre.menu.datirete().righe();
    finestre.menu.AnnullaClick();
    EXPECT_EQ(finestre.menu.datirete().righe(), righe);
    EXPECT_EQ(finestre.menu.numeroNodi(), 1);
}

} // namespace
} // namespace bv::test
