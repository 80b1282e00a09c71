// The calculation window end to end on the worked example: listing, labels,
// notices, drawing, saved file and printed pages, and what opening resets.
#include "presentation/tcalcolo.h"

#include "riquadro_listato.h"
#include "riquadro_stampa.h"

#include "didascalie_strumenti.h"
#include "disegno/disegno_rete.h"
#include "disegno/vista_rete.h"
#include "document/file_rete.h"
#include "editor/caratteri.h"
#include "servizi_finti.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace bv {
namespace {

class Applicazione : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char nome[] = "test_tcalcolo";
        static char* argv[] = {nome, nullptr};
        applicazione_ = new QApplication(argc, argv);
        registraCaratteriSostitutivi();
    }
    void TearDown() override { delete applicazione_; }

  private:
    QApplication* applicazione_ = nullptr;
};

const auto* const registrata = ::testing::AddGlobalTestEnvironment(new Applicazione);

const QString Esempio = QStringLiteral(BRENNVALE_ESEMPI "/prova.dri");
const QString Pie = QStringLiteral("calcolo eseguito con Brennvale Modellizzatore Idraulico");

// Nodes of the worked example: 1 and 2 ordinary, 3 the reservoir.
const QPoint Nodo1(220, 200);
const QPoint Nodo2(420, 320);
const QPoint Nodo3(100, 100);

const QColor Blu(0, 0, 255);
const QColor Blu_notte(0, 0, 128);
const QColor Rosso(255, 0, 0);

// The expected listing, written from the worked example's figures (UTF-8, LF).
QStringList listatoAtteso() {
    QFile file(QStringLiteral(BRENNVALE_DATI_TEST "/prova_listato.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString testo = QString::fromUtf8(file.readAll());
    if (testo.endsWith(QLatin1Char('\n'))) {
        testo.chop(1);
    }
    return testo.split(QLatin1Char('\n'));
}

bool contieneColore(const QImage& immagine, const QRect& zona, const QColor& colore) {
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            if (immagine.pixelColor(x, y) == colore) {
                return true;
            }
        }
    }
    return false;
}

// A 3 x 3 box around a point, to allow for the pixel rounding of ellipses.
QRect intorno(QPoint centro) {
    return {centro.x() - 1, centro.y() - 1, 3, 3};
}

// The left edge of a node circle, where a ring would be drawn.
QRect bordoSinistro(QPoint nodo) {
    return intorno(nodo - QPoint(10, 0));
}

// Where a node's "H:" label is written: right of and above the circle.
QRect etichettaCarico(QPoint nodo) {
    return {nodo.x() + 10, nodo.y() - 15, 45, 11};
}

// What the main window lends the calculation window: the network, its
// counters and the drawing, opened and painted as the main window does.
struct ReteDiProva {
    Documento datirete;
    int numeroNodi = 0;
    int numeroArchi = 0;
    Tela tela;
    PuntoEtichetta puntoEtichetta;
    SfondoRete sfondo;
    int aggiornamenti = 0;

    VistaRete vista() {
        return {datirete,
                numeroNodi,
                numeroArchi,
                tela,
                puntoEtichetta,
                sfondo,
                [this] { ++aggiornamenti; }};
    }

    void apri(const QString& percorso) {
        TestoLetto letto = leggiFileTesto(percorso.toStdString());
        datirete.sostituisciTutto(std::move(letto.righe), letto.ultimaSenzaACapo);
        sfondo.reteAperta(percorso);
        numeroNodi = static_cast<int>(datirete.contaMarcatori(marcatore::Nodo));
        numeroArchi = static_cast<int>(datirete.contaMarcatori(marcatore::Arco));
        ridisegnaRete(tela, datirete, puntoEtichetta, sfondo);
    }
};

class TestTcalcolo : public ::testing::Test {
  protected:
    TestTcalcolo() : calcolo(rete.vista(), servizi) {}

    void apriEsempio() { rete.apri(Esempio); }

    template <typename Controllo = QWidget> Controllo* controllo(const char* nome) {
        auto* trovato = calcolo.findChild<Controllo*>(QString::fromLatin1(nome));
        EXPECT_NE(trovato, nullptr) << nome;
        return trovato;
    }

    void premi(const char* strumento) { controllo<QToolButton>(strumento)->click(); }
    // Precision 0 never converges and the limit is beyond any int counter:
    // the next run goes on until it is stopped.
    void calcoloSenzaFine() {
        controllo<QLineEdit>("PrecisioneTXT")->setText(QStringLiteral("0"));
        controllo<QLineEdit>("IterazioniMax")->setText(QStringLiteral("99999999999"));
    }
    QString testo(const char* etichetta) { return controllo<QLabel>(etichetta)->text(); }
    QString campo(const char* nome) { return controllo<QLineEdit>(nome)->text(); }
    QStringList listato() { return calcolo.righeListato(); }
    const QImage& disegno() { return rete.tela.immagine(); }

    test::ServiziFinti servizi;
    ReteDiProva rete;
    Tcalcolo calcolo;
    QTemporaryDir cartella;
};

TEST_F(TestTcalcolo, SiPresentaConIValoriIniziali) {
    EXPECT_EQ(calcolo.windowTitle(), QStringLiteral("Risoluzione Rete Idrica"));
    EXPECT_EQ(calcolo.size(), QSize(590, 487));
    EXPECT_TRUE(calcolo.isModal());

    const struct {
        const char* campo;
        const char* testo;
    } Preimpostati[] = {
        {"PrecisioneTXT", "0,001"}, {"IterazioniMax", "100"}, {"VminTXT", "0,6"},
        {"VmaxTXT", "3"},           {"HminTXT", "20"},        {"HmaxTXT", "40"},
    };
    for (const auto& riga : Preimpostati) {
        EXPECT_EQ(campo(riga.campo), QString::fromUtf8(riga.testo)) << riga.campo;
    }
    EXPECT_EQ(testo("Pagine"), QStringLiteral("Pagine 00 "));
    EXPECT_EQ(testo("iterazioniTXT"), QStringLiteral("iterazioni 000"));
    EXPECT_FALSE(controllo<QCheckBox>("MostraIterazioni")->isChecked());
    EXPECT_EQ(controllo<RiquadroListato>("datiottenuti")->font().pixelSize(), 12);
    for (const char* nascosto : {"DisegnaVersi", "datiottenutiSTAMPA", "nodiTXT", "archiTXT"}) {
        EXPECT_TRUE(controllo(nascosto)->isHidden()) << nascosto;
    }
}

TEST_F(TestTcalcolo, LeDidascalieStannoCentrateSottoIPulsantiSenzaToccarsi) {
    const test::FilaDiStrumenti Strumenti = {{"CalcolaReteIMG", "Calcola"},
                                             {"SalvaRisultatiIMG", "Salva"},
                                             {"DisegnaCarichiIMG", "Risultati"},
                                             {"StampaIMG", "Stampa"},
                                             {"CreaRelazioneIMG", "Relazione"}};
    for (const auto& strumento : Strumenti) {
        const QLabel* didascalia = nullptr;
        for (const QLabel* etichetta : calcolo.findChildren<QLabel*>()) {
            if (etichetta->text() == QLatin1String(strumento.didascalia)) {
                didascalia = etichetta;
            }
        }
        ASSERT_NE(didascalia, nullptr) << strumento.didascalia;
        EXPECT_EQ(didascalia->y(), 45) << strumento.didascalia;
        EXPECT_GE(QFontMetrics(didascalia->font()).height(), 9) << "still readable";
    }
    test::verificaFilaDiDidascalie(calcolo, Strumenti);
}

TEST_F(TestTcalcolo, LeEtichetteFinisconoPrimaDelCampoAccanto) {
    const struct {
        const char* etichetta;
        const char* testo;
        QPoint posto;
        const char* campo;
    } Etichette[] = {{"Label1", "Precisione", {256, 11}, "PrecisioneTXT"},
                     {"Label2", "iteraz.max", {256, 40}, "IterazioniMax"},
                     {"Label8", "Limiti", {383, 22}, "VminTXT"},
                     {"Label10", "V [m/sec]", {486, 8}, "VmaxTXT"},
                     {"Label9", "H [m]", {494, 38}, "HmaxTXT"}};
    for (const auto& riga : Etichette) {
        SCOPED_TRACE(riga.etichetta);
        const QLabel* etichetta = controllo<QLabel>(riga.etichetta);
        ASSERT_NE(etichetta, nullptr);
        EXPECT_EQ(etichetta->text(), QString::fromLatin1(riga.testo));
        EXPECT_EQ(etichetta->pos(), riga.posto);
        const int fineTesto =
            etichetta->x() + QFontMetrics(etichetta->font()).horizontalAdvance(etichetta->text());
        EXPECT_LE(fineTesto, controllo<QLineEdit>(riga.campo)->x() - 2);
    }
    EXPECT_TRUE(controllo<QLabel>("Label8")->font().bold());
}

TEST_F(TestTcalcolo, OgniAvvisoMostraIlListatoFinoAllaSuaVerifica) {
    apriEsempio();
    QStringList ultimaRigaVisibile;
    bool ultimaRigaInVista = false;
    servizi.duranteAvviso = [&](const QString&) {
        auto* riquadro = controllo<RiquadroListato>("datiottenuti");
        const std::size_t mostrate = riquadro->righeMostrate();
        ultimaRigaVisibile.append(riquadro->testoRiga(mostrate - 1));
        ultimaRigaInVista =
            riquadro->primaRigaInVista() > 0 && riquadro->ultimaRigaInVista() == mostrate - 1;
    };
    premi("CalcolaReteIMG");
    const QString intestazione = QStringLiteral("Nodi con Carchi troppo alti > 40 m :");
    EXPECT_EQ(ultimaRigaVisibile, QStringList({intestazione, intestazione}));
    EXPECT_TRUE(ultimaRigaInVista) << "the box is scrolled to the notice's check";
    EXPECT_EQ(listato(), listatoAtteso());
}

TEST_F(TestTcalcolo, CalcolaLEsempioEdisegnaVersiEVerifiche) {
    apriEsempio();
    premi("CalcolaReteIMG");

    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listato().size(), 118);
    EXPECT_EQ(listato(), listatoAtteso());
    EXPECT_EQ(testo("Pagine"), QStringLiteral("Pagine 2 "));
    EXPECT_EQ(testo("iterazioniTXT"), QStringLiteral("iterazioni 14"));
    EXPECT_EQ(calcolo.windowTitle(),
              QStringLiteral("Risoluzione Rete Idrica con iterazioni 14 e Pagine 2  di stampa"));
    EXPECT_EQ(servizi.avvisi,
              QStringList({QStringLiteral("Nodo 1 con carco 43,8404 troppo alto"),
                           QStringLiteral("Nodo 2 con carco 42,4715 troppo alto")}));
    EXPECT_TRUE(calcolo.calcoloValido());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the busy pointer is given back

    // Both pipes within the velocity limits: blue, with a navy dot 20 pixels
    // before their downstream node (node 1 for pipe 3-1, node 2 for pipe 1-2).
    EXPECT_EQ(disegno().pixelColor(160, 150), Blu);
    EXPECT_EQ(disegno().pixelColor(320, 260), Blu);
    EXPECT_TRUE(contieneColore(disegno(), intorno({205, 188}), Blu_notte));
    EXPECT_TRUE(contieneColore(disegno(), intorno({403, 310}), Blu_notte));
    // Nodes 1 and 2 are above Hmax and ringed; the reservoir never is.
    EXPECT_TRUE(contieneColore(disegno(), bordoSinistro(Nodo1), Rosso));
    EXPECT_TRUE(contieneColore(disegno(), bordoSinistro(Nodo2), Rosso));
    EXPECT_FALSE(contieneColore(disegno(), bordoSinistro(Nodo3), Rosso));
}

TEST_F(TestTcalcolo, RisultatiScriveLeEtichetteNeiColoriDelleVerifiche) {
    apriEsempio();
    premi("CalcolaReteIMG");
    servizi.avvisi.clear();
    premi("DisegnaCarichiIMG");

    EXPECT_TRUE(servizi.avvisi.isEmpty());
    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();
    // Heads above Hmax in red, the reservoir's in navy.
    EXPECT_TRUE(contieneColore(disegno(), etichettaCarico(Nodo1), Rosso));
    EXPECT_TRUE(contieneColore(disegno(), etichettaCarico(Nodo2), Rosso));
    EXPECT_TRUE(contieneColore(disegno(), etichettaCarico(Nodo3), Blu_notte));
    EXPECT_FALSE(contieneColore(disegno(), etichettaCarico(Nodo3), Rosso));
    // The flow label of pipe 3-1, 10 pixels downstream of its middle, in navy.
    EXPECT_TRUE(contieneColore(disegno(), {168, 157, 30, 11}, Blu_notte));

    // A limit changed after the calculation recolours at the next drawing.
    controllo<QLineEdit>("HmaxTXT")->setText(QStringLiteral("60"));
    premi("DisegnaCarichiIMG");
    EXPECT_FALSE(contieneColore(disegno(), etichettaCarico(Nodo1), Rosso));
    EXPECT_FALSE(contieneColore(disegno(), bordoSinistro(Nodo1), Rosso));
}

TEST_F(TestTcalcolo, RisultatiERelazioneSenzaCalcoloValidoAvvisanoENonDisegnano) {
    enum class Prima { NessunCalcolo, CalcoloPoiNodoAggiunto, CalcoloPoiCalcoloFallito };
    const struct {
        const char* caso;
        Prima prima;
    } Casi[] = {{"nessun calcolo", Prima::NessunCalcolo},
                {"rete cambiata dopo il calcolo", Prima::CalcoloPoiNodoAggiunto},
                {"calcolo fallito dopo uno riuscito", Prima::CalcoloPoiCalcoloFallito}};
    for (const char* strumento : {"DisegnaCarichiIMG", "CreaRelazioneIMG"}) {
        for (const auto& caso : Casi) {
            SCOPED_TRACE(std::string(strumento) + ": " + caso.caso);
            servizi.errori.clear();
            apriEsempio();
            controllo<QLineEdit>("PrecisioneTXT")->setText(QStringLiteral("0,001"));
            if (caso.prima != Prima::NessunCalcolo) {
                premi("CalcolaReteIMG");
            }
            if (caso.prima == Prima::CalcoloPoiNodoAggiunto) {
                rete.datirete.aggiungi("---NODO---");
            }
            if (caso.prima == Prima::CalcoloPoiCalcoloFallito) {
                // stops inside the iteration, before any pipe result
                controllo<QLineEdit>("PrecisioneTXT")->setText(QStringLiteral("x"));
                premi("CalcolaReteIMG");
            }
            servizi.avvisi.clear();
            servizi.errori.clear();
            const QImage prima = disegno().copy();
            premi(strumento);
            EXPECT_EQ(servizi.avvisi,
                      QStringList{QStringLiteral("Eseguire prima il calcolo della rete")});
            EXPECT_TRUE(servizi.errori.isEmpty());
            EXPECT_EQ(disegno(), prima);
        }
    }
}

// A bad value in the network: the message keeps the conversion text and
// names the pipe and the field in a second line.
TEST_F(TestTcalcolo, UnDiametroNonValidoNominaLaTubazione) {
    apriEsempio();
    const long arco = rete.datirete.cercaMarcatore(marcatore::Arco);
    ASSERT_GE(arco, 0);
    rete.datirete.sostituisci(static_cast<std::size_t>(arco) + 11, "");
    premi("CalcolaReteIMG");
    EXPECT_EQ(servizi.errori,
              QStringList{QStringLiteral(
                  "'' is not a valid floating point value\n(tubazione 1, diametro)")});
}

TEST_F(TestTcalcolo, UnErroreDiCalcoloLasciaLeRigheScritteEnonDisegna) {
    apriEsempio();
    controllo<QLineEdit>("VmaxTXT")->setText(QStringLiteral("x"));
    const QImage prima = disegno().copy();
    // While the error box is up, the labels already tell the iterations run
    // and no pages.
    QString etichetteDuranteErrore;
    servizi.duranteErrore = [&](const QString&) {
        etichetteDuranteErrore = testo("Pagine") + QLatin1Char('|') + testo("iterazioniTXT");
    };
    premi("CalcolaReteIMG");

    EXPECT_EQ(servizi.errori,
              QStringList{QStringLiteral("'x' is not a valid floating point value")});
    EXPECT_EQ(etichetteDuranteErrore, QStringLiteral("Pagine 00|iterazioni 14"));
    // The run stopped at the first velocity check, after its heading.
    ASSERT_FALSE(listato().isEmpty());
    EXPECT_EQ(listato().last(),
              QStringLiteral("Tubazioni con velocità troppo elevate > x m/sec :"));
    EXPECT_EQ(testo("Pagine"), QStringLiteral("Pagine 00"));
    EXPECT_EQ(calcolo.windowTitle(), QStringLiteral("Risoluzione Rete Idrica"));
    EXPECT_EQ(disegno(), prima);
}

TEST_F(TestTcalcolo, DuranteGliAvvisiLeEtichetteSonoDelCalcoloInCorso) {
    apriEsempio();
    premi("CalcolaReteIMG");
    ASSERT_EQ(testo("iterazioniTXT"), QStringLiteral("iterazioni 14"));

    // A second run with another count: while its notices are on screen the
    // labels must not show the first run's pages and iterations.
    controllo<QLineEdit>("PrecisioneTXT")->setText(QStringLiteral("0,5"));
    QStringList durante;
    servizi.duranteAvviso = [&](const QString&) {
        durante.append(testo("Pagine") + QLatin1Char('|') + testo("iterazioniTXT"));
    };
    premi("CalcolaReteIMG");
    const QString finale = testo("iterazioniTXT");
    EXPECT_NE(finale, QStringLiteral("iterazioni 14"));
    ASSERT_FALSE(durante.isEmpty());
    for (const QString& etichette : durante) {
        EXPECT_EQ(etichette, QStringLiteral("Pagine 00|") + finale);
    }
}

TEST_F(TestTcalcolo, LaCasellaDellAvvisoTaceGliAltriMaIlListatoLiHaTutti) {
    apriEsempio();
    const QStringList avvisiAttesi = {QStringLiteral("Nodo 1 con carco 43,8404 troppo alto"),
                                      QStringLiteral("Nodo 2 con carco 42,4715 troppo alto")};
    auto* riquadro = controllo<RiquadroListato>("datiottenuti");

    servizi.caselleAvvisi = {true};
    premi("CalcolaReteIMG");
    EXPECT_EQ(servizi.avvisi, avvisiAttesi.mid(0, 1));
    EXPECT_EQ(servizi.caselleMostrate,
              QStringList{QStringLiteral("Non mostrare gli altri avvisi di questo calcolo")});
    EXPECT_EQ(listato(), listatoAtteso());
    EXPECT_EQ(riquadro->righeMostrate(), static_cast<std::size_t>(listatoAtteso().size()));
    EXPECT_TRUE(servizi.errori.isEmpty());
    EXPECT_TRUE(calcolo.calcoloValido());
    // Scrolled to the heading of the first check with entries.
    EXPECT_EQ(riquadro->verticalScrollBar()->value(),
              listato().indexOf(QStringLiteral("Nodi con Carchi troppo alti > 40 m :")));

    // The box is unchecked again at the next run: every notice shows.
    servizi.avvisi.clear();
    premi("CalcolaReteIMG");
    EXPECT_EQ(servizi.avvisi, avvisiAttesi);
}

TEST_F(TestTcalcolo, UnCalcoloLungoMostraLAvanzamentoESiPuoFermare) {
    apriEsempio();
    // A completed run first: the stopped one must not leave its figures up.
    premi("CalcolaReteIMG");
    ASSERT_NE(calcolo.windowTitle(), QStringLiteral("Risoluzione Rete Idrica"));
    servizi.avvisi.clear();
    const QImage prima = disegno().copy();
    // Precision 0 never converges; the limit is beyond any int counter.
    calcoloSenzaFine();

    QString avanzamento;
    bool calcolaAbilitato = true;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        auto* dialogo = calcolo.findChild<QProgressDialog*>(QStringLiteral("avanzamentoCalcolo"));
        if (dialogo == nullptr || !dialogo->isVisible() ||
            !dialogo->labelText().contains(QRegularExpression(QStringLiteral("[1-9]")))) {
            return;
        }
        avanzamento = dialogo->labelText();
        calcolaAbilitato = controllo<QToolButton>("CalcolaReteIMG")->isEnabled();
        premi("CalcolaReteIMG"); // a second click during the run does nothing
        dialogo->findChild<QPushButton*>()->click();
    });
    sonda.start(50);
    premi("CalcolaReteIMG");
    sonda.stop();

    EXPECT_TRUE(avanzamento.contains(
        QRegularExpression(QStringLiteral("^Calcolo in corso: iterazione [1-9][0-9]*$"))))
        << avanzamento.toStdString();
    EXPECT_FALSE(calcolaAbilitato);
    // A stop asked for is told as information, not as an error.
    EXPECT_EQ(servizi.avvisi,
              QStringList{QStringLiteral("Calcolo interrotto: i risultati non sono completi")});
    EXPECT_TRUE(servizi.errori.isEmpty());
    EXPECT_FALSE(calcolo.calcoloValido());
    EXPECT_EQ(disegno(), prima);
    EXPECT_EQ(testo("iterazioniTXT"), QStringLiteral("iterazioni 000"));
    EXPECT_EQ(testo("Pagine"), QStringLiteral("Pagine 00"));
    EXPECT_EQ(calcolo.windowTitle(), QStringLiteral("Risoluzione Rete Idrica"));
    EXPECT_TRUE(controllo<QToolButton>("CalcolaReteIMG")->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The program quits (the desktop logs out, the event loop is left) while a
// run goes on in the shown window: the run is stopped and the program's
// event loop returns at once, with no message left waiting for the user.
TEST_F(TestTcalcolo, UscireDalProgrammaDuranteUnCalcoloLoFermaSubito) {
    apriEsempio();
    calcoloSenzaFine();
    QElapsedTimer dallUscita;
    QTimer::singleShot(0, &calcolo, [this] { calcolo.apri(); });
    QTimer::singleShot(50, &calcolo, [this] { premi("CalcolaReteIMG"); });
    QTimer::singleShot(400, &calcolo, [&dallUscita] {
        dallUscita.start();
        QCoreApplication::exit(0);
    });
    QApplication::exec();

    ASSERT_TRUE(dallUscita.isValid()) << "the run was still going when it was meant to quit";
    EXPECT_LT(dallUscita.elapsed(), 1000);
    EXPECT_FALSE(calcolo.isVisible());
    EXPECT_TRUE(servizi.errori.isEmpty());
    EXPECT_TRUE(servizi.avvisi.isEmpty());
    EXPECT_FALSE(calcolo.calcoloValido());
}

// Closing the window during a run stops the run and closes the window as
// soon as the worker has ended.
TEST_F(TestTcalcolo, ChiudereLaFinestraDuranteUnCalcoloLoFerma) {
    apriEsempio();
    calcoloSenzaFine();
    QElapsedTimer dallaChiusura;
    QTimer::singleShot(0, &calcolo, [this] { premi("CalcolaReteIMG"); });
    QTimer::singleShot(300, &calcolo, [this, &dallaChiusura] {
        dallaChiusura.start();
        calcolo.close();
    });
    calcolo.apri();

    ASSERT_TRUE(dallaChiusura.isValid());
    EXPECT_LT(dallaChiusura.elapsed(), 1000);
    EXPECT_FALSE(calcolo.isVisible());
    EXPECT_TRUE(servizi.errori.isEmpty());
    EXPECT_FALSE(calcolo.calcoloValido());
    EXPECT_TRUE(controllo<QToolButton>("CalcolaReteIMG")->isEnabled());
}

// Reopened for a network that changed since the last run, the window shows
// none of that run's figures; for the same network its caption stays.
TEST_F(TestTcalcolo, RiaprireDopoUnaModificaNonMostraCifreVecchie) {
    apriEsempio();
    premi("CalcolaReteIMG");
    const QString didascalia = calcolo.windowTitle();
    ASSERT_NE(didascalia, QStringLiteral("Risoluzione Rete Idrica"));
    calcolo.preparaApertura();
    EXPECT_EQ(calcolo.windowTitle(), didascalia);

    rete.datirete.aggiungi("---NODO---");
    calcolo.preparaApertura();
    EXPECT_EQ(calcolo.windowTitle(), QStringLiteral("Risoluzione Rete Idrica"));
    EXPECT_EQ(testo("Pagine"), QStringLiteral("Pagine 00"));
    EXPECT_EQ(testo("iterazioniTXT"), QStringLiteral("iterazioni 000"));
}

TEST_F(TestTcalcolo, AprireSvuotaIlListatoMaTieneLeImpostazioni) {
    apriEsempio();
    controllo<QLineEdit>("PrecisioneTXT")->setText(QStringLiteral("0,01"));
    premi("CalcolaReteIMG");
    const QString didascalia = calcolo.windowTitle();
    ASSERT_FALSE(listato().isEmpty());

    for (int volta = 0; volta < 2; ++volta) {
        QTimer::singleShot(0, &calcolo, &QDialog::reject);
        calcolo.apri();
        EXPECT_TRUE(listato().isEmpty());
        EXPECT_EQ(testo("Pagine"), QStringLiteral("Pagine 00"));
        EXPECT_EQ(testo("iterazioniTXT"), QStringLiteral("iterazioni 000"));
        // The longer texts are shown whole, not cut to the last run's width.
        for (const char* nome : {"Pagine", "iterazioniTXT"}) {
            const QLabel* etichetta = controllo<QLabel>(nome);
            EXPECT_GE(etichetta->width(),
                      QFontMetrics(etichetta->font()).horizontalAdvance(etichetta->text()))
                << nome;
        }
        EXPECT_EQ(campo("PrecisioneTXT"), QStringLiteral("0,01"));
        EXPECT_EQ(calcolo.windowTitle(), didascalia);
    }
}

QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return file.readAll();
}

TEST_F(TestTcalcolo, SalvaScriveIlListatoInWindows1252) {
    apriEsempio();
    premi("CalcolaReteIMG");
    // A name typed without extension gets ".txt".
    servizi.fileDaSalvare.push_back(cartella.filePath(QStringLiteral("Risultati")));
    premi("SalvaRisultatiIMG");

    ASSERT_EQ(servizi.dialoghiSalvati.size(), 1);
    const FiltroFile& dialogo = servizi.dialoghiSalvati.front();
    EXPECT_EQ(dialogo.titolo, QStringLiteral("Brennvale Modellizzatore di Reti Stradali"));
    EXPECT_EQ(dialogo.filtro, QStringLiteral("Semplice file di testo (*.txt)"));
    EXPECT_EQ(dialogo.nomeProposto, QStringLiteral("Risultati"));
    EXPECT_EQ(dialogo.estensione, QStringLiteral("txt"));

    QByteArray atteso;
    for (const QString& riga : listatoAtteso()) {
        atteso += riga.toUtf8().replace("\xC3\xA0", "\xE0") + "\r\n";
    }
    EXPECT_EQ(contenuto(cartella.filePath(QStringLiteral("Risultati.txt"))), atteso);
    EXPECT_TRUE(atteso.contains('\xE0'));
    EXPECT_TRUE(servizi.errori.isEmpty());
}

// The listing of a network with every iteration runs over several blocks of
// the save: the file holds the very bytes the command-line tool writes.
TEST_F(TestTcalcolo, SalvaGliStessiByteDelloStrumentoARigaDiComando) {
    const QString paese = QStringLiteral(BRENNVALE_ESEMPI "/paese.dri");
    rete.apri(paese);
    controllo<QCheckBox>("MostraIterazioni")->setChecked(true);
    premi("CalcolaReteIMG");
    const QString salvato = cartella.filePath(QStringLiteral("finestra.txt"));
    servizi.fileDaSalvare.push_back(salvato);
    premi("SalvaRisultatiIMG");
    ASSERT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();

    const QString riga = cartella.filePath(QStringLiteral("riga.txt"));
    QProcess strumento;
    strumento.start(QStringLiteral(BRENNVALE_CALCOLA),
                    {QStringLiteral("--mostra-iterazioni"), QStringLiteral("-o"), riga, paese});
    ASSERT_TRUE(strumento.waitForFinished(60000));
    ASSERT_EQ(strumento.exitCode(), 0) << strumento.readAllStandardError().toStdString();
    const QByteArray atteso = contenuto(riga);
    EXPECT_GT(atteso.size(), 2 * 65536);
    EXPECT_TRUE(contenuto(salvato) == atteso);
}

TEST_F(TestTcalcolo, SalvaTieneOgniCarattereDelListato) {
    apriEsempio();
    // A no-break space in the network name, which a text box turns into a blank.
    ASSERT_EQ(rete.datirete.riga(5), "Prova");
    rete.datirete.sostituisci(5, "Prova\u00A0Est");
    premi("CalcolaReteIMG");
    servizi.fileDaSalvare.push_back(cartella.filePath(QStringLiteral("Risultati.txt")));
    premi("SalvaRisultatiIMG");

    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(contenuto(cartella.filePath(QStringLiteral("Risultati.txt")))
                    .contains("|  della Prova\xA0"
                              "Est con progettista Rossi\r\n"));
}

TEST_F(TestTcalcolo, SalvaUnListatoVuotoScriveUnFileVuoto) {
    servizi.fileDaSalvare.push_back(cartella.filePath(QStringLiteral("vuoto.txt")));
    premi("SalvaRisultatiIMG");
    EXPECT_EQ(contenuto(cartella.filePath(QStringLiteral("vuoto.txt"))), QByteArray());
}

TEST_F(TestTcalcolo, SalvaAnnullatoNonScriveNulla) {
    apriEsempio();
    premi("CalcolaReteIMG");
    servizi.fileDaSalvare.push_back(std::nullopt);
    premi("SalvaRisultatiIMG");
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
    EXPECT_TRUE(servizi.errori.isEmpty());
}

TEST_F(TestTcalcolo, SalvaInUnaCartellaInesistenteMostraLErrore) {
    servizi.fileDaSalvare.push_back(cartella.filePath(QStringLiteral("manca/Risultati.txt")));
    premi("SalvaRisultatiIMG");
    EXPECT_EQ(servizi.errori.size(), 1);
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

QString testoDelPdf(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_EQ(pdftotext.exitCode(), 0);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Height in points of the first printed word equal to `parola`; 0 when absent.
double altezzaDellaParola(const QString& pdf, const QString& parola) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    const QString riquadri = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression parolaInRiquadro(
        QStringLiteral(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">)re") +
        QRegularExpression::escape(parola) + QStringLiteral("</word>"));
    const QRegularExpressionMatch trovata = parolaInRiquadro.match(riquadri);
    return trovata.hasMatch() ? trovata.captured(2).toDouble() - trovata.captured(1).toDouble()
                              : 0.0;
}

TEST_F(TestTcalcolo, StampaIlListatoConIlPieDiPagina) {
    apriEsempio();
    premi("CalcolaReteIMG");
    const QString pdf = cartella.filePath(QStringLiteral("listato.pdf"));
    servizi.stampeSuPdf.push_back(pdf);
    premi("StampaIMG");
    ASSERT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();

    // The print box: a tab before every line, two empty lines, the footer.
    QStringList attese;
    for (const QString& riga : listatoAtteso()) {
        attese.append(QLatin1Char('\t') + riga);
    }
    attese << QString() << QString() << Pie;
    EXPECT_EQ(controllo<RiquadroStampa>("datiottenutiSTAMPA")->testo(),
              attese.join(QLatin1Char('\n')));
    EXPECT_EQ(listato(), listatoAtteso());

    const QString stampato = testoDelPdf(pdf);
    const qsizetype titolo = stampato.indexOf(QStringLiteral("CALCOLO rete idrica col metodo"));
    const qsizetype fine = stampato.indexOf(QStringLiteral("----------FINE----------"));
    const qsizetype piede = stampato.indexOf(Pie);
    EXPECT_GE(titolo, 0);
    EXPECT_GT(fine, titolo);
    EXPECT_GT(piede, fine);
    EXPECT_TRUE(
        stampato.contains(QStringLiteral("Tubazioni con velocità troppo elevate > 3 m/sec :")));
    // Printed at the size it has on screen (12 pixels at 96 dpi, 9 points),
    // not 12 of the printer's dots.
    const double altezza = altezzaDellaParola(pdf, QStringLiteral("CALCOLO"));
    EXPECT_GT(altezza, 8.0);
    EXPECT_LT(altezza, 13.0);
    // No page numbers at the foot of the pages (the listing has no line
    // holding only a counting number).
    for (const QString& riga : stampato.split(QLatin1Char('\n'))) {
        EXPECT_FALSE(
            QRegularExpression(QStringLiteral("^\\s*[1-9][0-9]*\\s*$")).match(riga).hasMatch())
            << riga.toStdString();
    }
}

// The printout has as many pages as "Pagine" says (76 listing lines a page),
// also with the iteration matrices, whose rows fit the page.
TEST_F(TestTcalcolo, StampaDiTantePagineQuanteNeDiceLaFinestra) {
    for (const bool iterazioni : {false, true}) {
        SCOPED_TRACE(iterazioni);
        apriEsempio();
        controllo<QCheckBox>("MostraIterazioni")->setChecked(iterazioni);
        premi("CalcolaReteIMG");
        ASSERT_TRUE(servizi.errori.isEmpty());
        const qsizetype attese = listato().size() / 76 + 1;
        EXPECT_EQ(testo("Pagine").trimmed(), QStringLiteral("Pagine %1").arg(attese));

        const QString pdf = cartella.filePath(QStringLiteral("pagine.pdf"));
        servizi.stampeSuPdf.push_back(pdf);
        premi("StampaIMG");
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(pdfinfo.waitForFinished(30000));
        const QString informazioni = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(attese))
                        .match(informazioni)
                        .hasMatch())
            << informazioni.toStdString();
        EXPECT_TRUE(testoDelPdf(pdf).contains(Pie));
    }
}

TEST_F(TestTcalcolo, StampaAnnullataNonStampaNulla) {
    apriEsempio();
    premi("CalcolaReteIMG");
    servizi.stampeSuPdf.push_back(std::nullopt);
    premi("StampaIMG");
    EXPECT_TRUE(controllo<RiquadroStampa>("datiottenutiSTAMPA")->testo().isEmpty());
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

} // namespace
} // namespace bv
