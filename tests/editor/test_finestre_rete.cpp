// The main window's whole editing flow and its network file commands, clicked
// through the real windows: new network, nodes of the three kinds, pipes
// between node images, save, and open into fresh windows.
#include "finestre_prova.h"
#include "test_disegno_rete_aiuti.h"

#include "document/file_rete.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace bv::test {
namespace {

using Righe = std::vector<std::string>;

// Drives the windows by simulated clicks and then compares document rows, counters and pixels of
// the drawing with fixed values. An answer for a file dialog is queued in finestre.servizi before
// the click that asks for it, and the same object records the dialogs, warnings and errors that
// follow. The first fixture only offers a temporary folder, where each test builds its own
// windows; the second also holds windows with a ten-node network already open, so its tests start
// from a known state that a failed or cancelled command has to preserve.
const QColor Blu(0, 0, 255);

// Copies the half-open range from da up to da + quante, so righe(documento, 16, 12) gives rows 16
// to 27. There is no bounds check: the document must be at least da + quante rows long.
Righe righe(const Documento& documento, std::size_t da, std::size_t quante) {
    return Righe(documento.righe().begin() + static_cast<long>(da),
                 documento.righe().begin() + static_cast<long>(da + quante));
}

// The ring of a node: in the centre's column the pen colour runs from 10
// pixels above to 10 below (pipes only cross at the centre), and the fill
// colour shows inside it.
void verificaNodo(const QImage& immagine, QPoint centro, const QColor& penna,
                  const QColor& riempimento) {
    const QRect colonna(centro.x(), centro.y() - 15, 1, 31);
    // Only the outermost pen pixels count, so a pipe of the same colour crossing the centre does
    // not alter the result. For the centre (300, 120) the column covers 105 to 135 and the box
    // must run from 110 to 130, each end within one pixel.
    const QRect anello = riquadroDelColore(immagine, penna, colonna);
    EXPECT_LE(std::abs(anello.top() - (centro.y() - 10)), 1) << anello.top();
    EXPECT_LE(std::abs(anello.bottom() - (centro.y() + 10)), 1) << anello.bottom();
    const QRect intorno(centro.x() - 15, centro.y() - 15, 31, 31);
    EXPECT_FALSE(riquadroDelColore(immagine, riempimento, intorno).isEmpty());
}

// Ordinary node 1 at (100, 100), reservoir 2 at (300, 120), pump node 3 at
// (200, 300); pipe 1 from 2 to 1, pipe 2 from 1 to 3 (its midpoint is (150, 200)).
void verificaDisegnoDellaRete(const QImage& immagine) {
    SCOPED_TRACE("nodo ordinario");
    verificaNodo(immagine, {100, 100}, Qt::black, Qt::white);
    SCOPED_TRACE("serbatoio");
    verificaNodo(immagine, {300, 120}, Blu, QColor(79, 167, 255));
    SCOPED_TRACE("nodo pompa");
    verificaNodo(immagine, {200, 300}, QColor(0, 128, 0), QColor(193, 255, 132));
    // Pipes are drawn in the same blue as the reservoir's ring; this point lies far from all three
    // rings, so only the second pipe can colour it.
    EXPECT_EQ(colore(immagine, 150, 200), Blu);
}

class FlussoRete : public ::testing::Test {
  protected:
    QTemporaryDir cartella;
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
};

TEST_F(FlussoRete, ReteCreataSalvataERiapertaUgualeNelleRigheENelDisegno) {
    FinestreProva finestre;
    TmenuGEN& menu = finestre.menu;
    nuovaRete(finestre, QStringLiteral("Borgo"), QStringLiteral("Ing. Rossi"));
    ASSERT_EQ(menu.datirete().conta(), 16u);

    piazzaNodo(finestre, {100, 100}, StileNodo::Ordinario);
    piazzaNodo(finestre, {300, 120}, StileNodo::Serbatoio);
    piazzaNodo(finestre, {200, 300}, StileNodo::Pompa);
    EXPECT_EQ(menu.numeroNodi(), 3);

    // Ends node placement and creates one image per node; the pipes entered next refer to those
    // nodes by number, so all the nodes come first.
    clicca(menu, "InizializzaNodi");
    EXPECT_FALSE(menu.inserimentoNodi());
    EXPECT_EQ(contaImmaginiNodi(menu), 3);
    memorizzaArco(menu, "2", "1", "100", "80", "200", 0);
    memorizzaArco(menu, "1", "3", "50", "90", "150", 2);
    EXPECT_EQ(menu.numeroArchi(), 2);
    EXPECT_TRUE(controllo<QLineEdit>(menu, "Lunghezza").text().isEmpty());

    // The expected positions follow from the record sizes: 16 header rows, 12 for node 1, 14 for
    // the reservoir with its extra Carico pair, 12 for node 3 and 14 per pipe. The records thus
    // start at 16, 28, 42, 54 and 68, and the total is 82.
    const Documento& documento = menu.datirete();
    EXPECT_EQ(righe(documento, 16, 12),
              (Righe{"---NODO---", "1", "X", "100", "Y", "100", "Port. Usc", "0,00", "Serbatoio",
                     "no", "Pompa", "no"}));
    EXPECT_EQ(righe(documento, 28, 14),
              (Righe{"---NODO---", "2", "X", "300", "Y", "120", "Port. Usc", "0,00", "Serbatoio",
                     "si", "Pompa", "no", "Carico", "0,00"}));
    EXPECT_EQ(righe(documento, 42, 12),
              (Righe{"---NODO---", "3", "X", "200", "Y", "300", "Port. Usc", "0,00", "Serbatoio",
                     "no", "Pompa", ""}));
    EXPECT_EQ(righe(documento, 68, 14),
              (Righe{"---ARCO---", "2", "nodo iniziale", "1", "nodo finale", "3", "Lunghezz mtr",
                     "50", "scabrezza", "90", "diametro mm", "150", "materiale m", "1,78"}));
    // Row 67 is the last of the first pipe's record, 54 to 67: the material value is 2,00 for the
    // pipe stored with final argument 0 and 1,78 for the one stored with 2.
    EXPECT_EQ(documento.riga(67), "2,00");
    EXPECT_EQ(documento.conta(), 82u);

    const QString file = percorso(QStringLiteral("rete.dri"));
    finestre.servizi.fileDaSalvare.push_back(file);
    clicca(menu, "SalvaReteIMG");
    ASSERT_EQ(finestre.servizi.dialoghiSalvati.size(), 1);
    const FiltroFile& filtro = finestre.servizi.dialoghiSalvati.front();
    EXPECT_EQ(filtro.titolo, QStringLiteral("Brennvale Modellizzatore di Reti idriche"));
    EXPECT_EQ(filtro.filtro, QStringLiteral("Brennvale Rete Stradale (*.dri)"));
    EXPECT_EQ(filtro.nomeProposto, QStringLiteral("DatiRete"));
    EXPECT_EQ(filtro.estensione, QStringLiteral("dri"));
    EXPECT_EQ(leggiFileTesto(file.toStdString()).righe, documento.righe());
    verificaDisegnoDellaRete(menu.tela().immagine());

    FinestreProva riaperte;
    riaperte.servizi.fileDaAprire.push_back(file);
    clicca(riaperte.menu, "ApriReteIMG");
    EXPECT_TRUE(riaperte.servizi.errori.isEmpty())
        << riaperte.servizi.errori.join('\n').toStdString();
    EXPECT_EQ(riaperte.menu.datirete().righe(), documento.righe());
    EXPECT_EQ(riaperte.menu.numeroNodi(), 3);
    EXPECT_EQ(riaperte.menu.numeroArchi(), 2);
    EXPECT_EQ(contaImmaginiNodi(riaperte.menu), 3);
    EXPECT_FALSE(riaperte.menu.inserimentoNodi());
    EXPECT_FALSE(controllo<QToolButton>(riaperte.menu, "CambiaSfondoIMG").isEnabled());
    verificaDisegnoDellaRete(riaperte.menu.tela().immagine());
}

// Closing the node dialog without confirming undoes the placement, so the
// numbering never has a gap.
TEST_F(FlussoRete, NodoAnnullatoNonLasciaNumeroNeCerchioNeRecord) {
    const std::function<void(TinfoNODI&)> chiusure[] = {
        [](TinfoNODI& dialogo) { QTest::keyClick(&dialogo, Qt::Key_Escape); },
        [](TinfoNODI& dialogo) { dialogo.close(); },
    };
    for (const auto& chiudi : chiusure) {
        FinestreProva finestre;
        nuovaRete(finestre, QStringLiteral("R"), QString());
        piazzaNodo(finestre, {50, 50}, StileNodo::Ordinario);
        // Registered before the click, because the handler has to act while the dialog which that
        // click opens is still on screen.
        quandoAperto<TinfoNODI>(chiudi);
        QTest::mouseClick(&controllo<QWidget>(finestre.menu, "disegno"), Qt::LeftButton, {},
                          QPoint(200, 200));
        EXPECT_EQ(finestre.menu.numeroNodi(), 1);
        // The square covers 185 to 215 on both axes, five pixels more than a ring of radius 10
        // around (200, 200), and node 1 at (50, 50) stays well outside it.
        EXPECT_TRUE(
            riquadroDelColore(finestre.menu.tela().immagine(), Qt::black, QRect(185, 185, 31, 31))
                .isEmpty());

        EXPECT_EQ(numeroProposto(finestre, {300, 300}), QStringLiteral("2"));
        EXPECT_EQ(finestre.menu.datirete().contaMarcatori(marcatore::Nodo), 2u);
        // Node 2 starts at row 28, right after the 16 header rows and the 12 of node 1; a record
        // left by the cancelled node would have pushed it further down.
        EXPECT_EQ(finestre.menu.datirete().cercaNodo("2"), 28);
    }
}

// Inherits the temporary folder, which as part of the base is destroyed after the windows here.
// SetUp goes through the same Apri command as the tests, so one open dialog is already recorded
// when a test begins; its assertions are fatal, and if one fails the test body is not run.
class AperturaRete : public FlussoRete {
  protected:
    // The window holds a 10-node network opened from "dieci.dri".
    void SetUp() override {
        Documento dieci = reteVuota();
        for (int nodo = 1; nodo <= 10; ++nodo) {
            aggiungiNodo(dieci, nodo, 30 * nodo, 40);
        }
        aggiungiArco(dieci, 1, "1", "2");
        apri(scrivi(QStringLiteral("dieci.dri"), dieci));
        ASSERT_TRUE(finestre.servizi.errori.isEmpty());
        ASSERT_EQ(finestre.menu.numeroNodi(), 10);
    }

    QString scrivi(const QString& nome, const Documento& documento) const {
        const QString file = percorso(nome);
        scriviFileRete(file.toStdString(), documento);
        return file;
    }

    // Answers exactly one dialog: std::nullopt stands for a cancelled choice. The answer has to be
    // queued before the click, as the click consumes it.
    void apri(const std::optional<QString>& scelto) {
        finestre.servizi.fileDaAprire.push_back(scelto);
        clicca(finestre.menu, "ApriReteIMG");
    }

    FinestreProva finestre;
};

TEST_F(AperturaRete, SenzaFileSceltoAvvisaENonCambiaNulla) {
    const std::optional<QString> scelte[] = {std::nullopt, QString()};
    for (const auto& scelta : scelte) {
        const Righe prima = finestre.menu.datirete().righe();
        apri(scelta);
        // Takes the warning off the list, so the second pass cannot succeed on the message left by
        // the first.
        EXPECT_EQ(finestre.servizi.avvisi.takeLast(), QStringLiteral("nessun file selezionato"));
        EXPECT_EQ(finestre.menu.datirete().righe(), prima);
        EXPECT_EQ(finestre.menu.numeroNodi(), 10);
        EXPECT_EQ(contaImmaginiNodi(finestre.menu), 10);
    }
}

// The open dialog proposes nothing at first, then the last network that opened;
// a file that failed to open is not proposed.
TEST_F(AperturaRete, DialogoApriProponeLUltimaReteAperta) {
    apri(percorso(QStringLiteral("manca.dri")));
    apri(std::nullopt);
    const QList<FiltroFile>& dialoghi = finestre.servizi.dialoghiAperti;
    // One dialog comes from SetUp, one from the missing file and one from the cancelled choice.
    // The second proposes dieci.dri because SetUp opened it; the third still does, since the
    // attempt in between failed.
    ASSERT_EQ(dialoghi.size(), 3);
    for (const FiltroFile& filtro : dialoghi) {
        EXPECT_EQ(filtro.titolo, QStringLiteral("Brennvale Modellizzatore di Reti idriche"));
        EXPECT_EQ(filtro.filtro, QStringLiteral("Brennvale Rete Stradale (*.dri)"));
    }
    EXPECT_TRUE(dialoghi[0].nomeProposto.isEmpty());
    EXPECT_EQ(dialoghi[1].nomeProposto, percorso(QStringLiteral("dieci.dri")));
    EXPECT_EQ(dialoghi[2].nomeProposto, percorso(QStringLiteral("dieci.dri")));
}

// A network opened by a path relative to the working folder is saved back to
// that very file, whatever the working folder is by the time of "Salva".
TEST_F(AperturaRete, PercorsoRelativoSalvatoNelFileAperto) {
    const std::pair<const char*, std::function<void(const QString&)>> aperture[] = {
        {"riga di comando", [&](const QString& file) { finestre.menu.apriFile(file); }},
        {"Apri", [&](const QString& file) { apri(file); }},
    };
    const QString assoluto = percorso(QStringLiteral("dieci.dri"));
    const QString lavoro = QDir::currentPath();
    for (const auto& [modo, apriRelativo] : aperture) {
        SCOPED_TRACE(modo);
        // The working folder belongs to the whole process. It is changed just for the opening and
        // put back before the checks, so the relative name no longer leads to the file by itself
        // and later tests are undisturbed.
        ASSERT_TRUE(QDir::setCurrent(cartella.path()));
        apriRelativo(QStringLiteral("dieci.dri"));
        ASSERT_TRUE(QDir::setCurrent(lavoro));
        ASSERT_TRUE(finestre.servizi.errori.isEmpty());
        // Both dialogs are cancelled, as the absolute path they propose is what matters; the
        // cancelled opening leaves a warning, cleared before the next round.
        finestre.servizi.fileDaSalvare.push_back(std::nullopt);
        clicca(finestre.menu, "SalvaReteIMG");
        EXPECT_EQ(finestre.servizi.dialoghiSalvati.constLast().nomeProposto, assoluto);
        finestre.servizi.fileDaAprire.push_back(std::nullopt);
        clicca(finestre.menu, "ApriReteIMG");
        EXPECT_EQ(finestre.servizi.dialoghiAperti.constLast().nomeProposto, assoluto);
        finestre.servizi.avvisi.clear();
    }
}

TEST_F(AperturaRete, FileIlleggibileNonCambiaNulla) {
    // Values copied before the command, since datirete() and tela() show the current state
    // afterwards.
    const Righe prima = finestre.menu.datirete().righe();
    const QImage disegnoPrima = finestre.menu.tela().immagine();
    apri(percorso(QStringLiteral("manca.dri")));
    EXPECT_EQ(finestre.servizi.errori.size(), 1);
    EXPECT_EQ(finestre.menu.datirete().righe(), prima);
    EXPECT_EQ(finestre.menu.numeroNodi(), 10);
    EXPECT_EQ(finestre.menu.numeroArchi(), 1);
    EXPECT_EQ(contaImmaginiNodi(finestre.menu), 10);
    EXPECT_EQ(finestre.menu.tela().immagine(), disegnoPrima);
}

// A missing background is reported once; the network is still drawn on white
// and recounted, so the next node takes the next free number.
TEST_F(AperturaRete, SfondoMancanteSegnalatoEReteDisegnataSulBianco) {
    Documento quattro = reteVuota(std::string("manca.bmp"));
    for (int nodo = 1; nodo <= 4; ++nodo) {
        aggiungiNodo(quattro, nodo, 100 * nodo, 200);
    }
    apri(scrivi(QStringLiteral("quattro.dri"), quattro));
    EXPECT_EQ(finestre.servizi.errori.size(), 1);
    EXPECT_EQ(finestre.menu.numeroNodi(), 4);
    EXPECT_EQ(finestre.menu.numeroArchi(), 0);
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 5, 5), QColor(Qt::white));
    verificaNodo(finestre.menu.tela().immagine(), {400, 200}, Qt::black, Qt::white);
    EXPECT_TRUE(controllo<QToolButton>(finestre.menu, "CambiaSfondoIMG").isEnabled());
    // Opening frees the old images; without arcs no new ones are made and the
    // pipe-entry mode of the network before stays.
    EXPECT_EQ(contaImmaginiNodi(finestre.menu), 0);
    EXPECT_FALSE(finestre.menu.inserimentoNodi());

    // Pipe entry is still on, so node placement has to be switched back on before a click can add
    // a node. The click at (500, 500) is clear of the four nodes, and the recount of the opened
    // network gives 4 + 1 = 5.
    clicca(finestre.menu, "AggiungiNodiArchi");
    QString numeroProposto;
    quandoAperto<TinfoNODI>([&numeroProposto](TinfoNODI& dialogo) {
        numeroProposto = controllo<QLabel>(dialogo, "nodoTXT").text();
        dialogo.reject();
    });
    QTest::mouseClick(&controllo<QWidget>(finestre.menu, "disegno"), Qt::LeftButton, {},
                      QPoint(500, 500));
    EXPECT_EQ(numeroProposto, QStringLiteral("5"));
}

// While a network is read and drawn the pointer says to wait; never while a
// message is on screen, and it is the ordinary one again afterwards, also
// when the file could not be read at all.
TEST_F(AperturaRete, PuntatoreDiAttesaSoloMentreSiCarica) {
    const auto puntatore = [] {
        const QCursor* sopra = QGuiApplication::overrideCursor();
        return QString::fromLatin1(
            sopra != nullptr && sopra->shape() == Qt::WaitCursor ? "attesa" : "normale");
    };
    QStringList visti;
    CollegamentiMenu collegamenti;
    collegamenti.infoNODI = &finestre.infoNODI;
    collegamenti.nuova = &finestre.nuova;
    collegamenti.reteSostituita = [&] { visti.append("rete: " + puntatore()); };
    finestre.menu.collega(collegamenti);
    finestre.servizi.duranteErrore = [&](const QString&) {
        visti.append("errore: " + puntatore());
    };
    Documento senzaSfondo = reteVuota(std::string("manca.bmp"));
    aggiungiNodo(senzaSfondo, 1, 100, 100);
    apri(scrivi(QStringLiteral("senza_sfondo.dri"), senzaSfondo));
    apri(percorso(QStringLiteral("manca.dri")));
    // The first opening replaces the network while the pointer still says to wait, then reports
    // the missing background with the ordinary pointer. The second fails before any replacement,
    // so it adds an error entry and no rete entry.
    EXPECT_EQ(visti, (QStringList{"rete: attesa", "errore: normale", "errore: normale"}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Node numbers or values left in the pipe panel would belong to the network
// before: a confirmed new network and an opened one start with empty boxes.
TEST_F(AperturaRete, NuovaReteConfermataOReteApertaSvuotanoIlPannelloArchi) {
    Documento unNodo = reteVuota();
    aggiungiNodo(unNodo, 1, 50, 50);
    const QString senzaArchi = scrivi(QStringLiteral("uno.dri"), unNodo);
    const std::pair<const char*, std::function<void()>> cambi[] = {
        {"Nuova confermata", [&] { nuovaRete(finestre, QStringLiteral("Nuova"), QString()); }},
        {"rete senza archi aperta", [&] { apri(senzaArchi); }},
    };
    const char* caselle[] = {"NodoIniziale", "NodoFinale", "Lunghezza", "scabrezza", "diametro"};
    for (const auto& [cambio, cambiaRete] : cambi) {
        SCOPED_TRACE(cambio);
        // Each round reopens the ten-node network, since the change before has replaced it. Its
        // pipe gives it clickable node images: the first click fills the initial node, the second
        // the final one.
        apri(percorso(QStringLiteral("dieci.dri")));
        cliccaImmagineNodo(finestre.menu, QStringLiteral("3"));
        cliccaImmagineNodo(finestre.menu, QStringLiteral("4"));
        for (const char* casella : {"Lunghezza", "scabrezza", "diametro"}) {
            controllo<QLineEdit>(finestre.menu, casella).setText(QStringLiteral("7"));
        }
        // Proves that the panel was really filled; without this, boxes that never took a value
        // would pass the checks below.
        ASSERT_EQ(controllo<QLineEdit>(finestre.menu, "NodoFinale").text(), QStringLiteral("4"));

        cambiaRete();
        for (const char* casella : caselle) {
            EXPECT_TRUE(controllo<QLineEdit>(finestre.menu, casella).text().isEmpty()) << casella;
        }
    }
    EXPECT_TRUE(finestre.servizi.errori.isEmpty());
}

TEST_F(AperturaRete, SfondoPresenteNellaCartellaDellaRete) {
    QImage sfondo(300, 200, QImage::Format_RGB32);
    sfondo.fill(QColor(10, 200, 30));
    // The document names only sito.bmp, so the picture is found through the folder of the network
    // file, where it must exist before opening. BMP loses nothing, hence the exact colour below.
    ASSERT_TRUE(sfondo.save(percorso(QStringLiteral("sito.bmp")), "BMP"));
    Documento rete = reteVuota(std::string("sito.bmp"));
    aggiungiNodo(rete, 1, 100, 100);
    apri(scrivi(QStringLiteral("consfondo.dri"), rete));
    EXPECT_TRUE(finestre.servizi.errori.isEmpty())
        << finestre.servizi.errori.join('\n').toStdString();
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 5, 5), QColor(10, 200, 30));
    EXPECT_TRUE(controllo<QToolButton>(finestre.menu, "CambiaSfondoIMG").isEnabled());
}

} // namespace
} // namespace bv::test
