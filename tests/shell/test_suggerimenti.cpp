// Hover hints: the pointer is moved the way the window system moves it (into
// the window under it, then down to the control), across tools, panels,
// captions and controls that must leave the hint alone.
#include "dialoghi_modali.h"
#include "servizi_finti.h"

#include "editor/tmenu_gen.h"
#include "shell/insieme_finestre.h"
#include "shell/tform_hint.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace bv::test {
namespace {

// A control of a window: by object name, or a caption by its text.
struct Posto {
    const char* finestra;
    const char* nome;
    bool didascalia = false;
};

class Suggerimenti : public ::testing::Test {
  protected:
    Suggerimenti() {
        mostraFinestraPrincipale(insieme);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&insieme.menuGEN()));
    }
    ~Suggerimenti() override {
        for (QWidget* aperta : insieme.finestre()) {
            if (aperta != &insieme.menuGEN()) {
                aperta->hide();
            }
        }
    }

    QWidget& finestra(const char* nome) {
        for (QWidget* candidata : insieme.finestre()) {
            if (candidata->objectName() == QLatin1String(nome)) {
                return *candidata;
            }
        }
        throw std::runtime_error(std::string("finestra mancante: ") + nome);
    }

    QWidget& trova(const Posto& posto) {
        QWidget& contenitore = finestra(posto.finestra);
        if (contenitore.objectName() == QLatin1String(posto.nome)) {
            return contenitore;
        }
        if (!posto.didascalia) {
            return controllo<QWidget>(contenitore, posto.nome);
        }
        for (QLabel* scritta : contenitore.findChildren<QLabel*>()) {
            if (scritta->text() == QLatin1String(posto.nome)) {
                return *scritta;
            }
        }
        throw std::runtime_error(std::string("didascalia mancante: ") + posto.nome);
    }

    // A control of its window, shown first when hidden. The calculation and
    // report windows are modal: each blocks the windows under it from then on.
    QWidget& raggiungi(const Posto& posto) {
        QWidget& sua = finestra(posto.finestra);
        if (!sua.isVisible()) {
            sua.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&sua));
        }
        return trova(posto);
    }

    // The pointer enters the window under it at the point over `controllo`.
    static void muovi(QWidget& controllo, std::optional<QPoint> punto = std::nullopt) {
        QWindow* finestra = controllo.window()->windowHandle();
        ASSERT_NE(finestra, nullptr) << controllo.objectName().toStdString();
        const QPoint globale = controllo.mapToGlobal(punto.value_or(controllo.rect().center()));
        QTest::mouseMove(finestra, finestra->mapFromGlobal(globale));
    }

    bool visibile() { return hint().isVisible(); }
    QString riga(const char* nome) { return controllo<QLabel>(hint(), nome).text(); }
    TFormHint& hint() { return insieme.formHint(); }

    QApplication& applicazione = applicazioneWidget();
    ServiziFinti servizi;
    InsiemeFinestre insieme{servizi};
};

TEST_F(Suggerimenti, OgniStrumentoMostraIlSuoSuggerimento) {
    const Posto strumenti[] = {
        {"TmenuGEN", "NuovaReteIMG"},
        {"TmenuGEN", "ApriReteIMG"},
        {"TmenuGEN", "SalvaReteIMG"},
        {"TmenuGEN", "CambiaSfondoIMG"},
        {"TmenuGEN", "SalvaDisegnoIMG"},
        {"TmenuGEN", "StampaReteIMG"},
        {"TmenuGEN", "ModificaNodiIMG"},
        {"TmenuGEN", "ModificaArchiIMG"},
        {"TmenuGEN", "CalcolaReteIMG"},
        {"TmenuGEN", "MostraProprietaIMG"},
        {"TmenuGEN", "NascondiProprietaIMG"},
        {"Tcalcolo", "CalcolaReteIMG"},
        {"Tcalcolo", "SalvaRisultatiIMG"},
        {"Tcalcolo", "DisegnaCarichiIMG"},
        {"Tcalcolo", "StampaIMG"},
        {"Tcalcolo", "CreaRelazioneIMG"},
        {"TRelazione", "SalvaRisultatiIMG"},
        {"TRelazione", "StampaIMG"},
    };
    // A disabled tool ("Cam.Img" after "Nuova") still says what it does.
    trova({"TmenuGEN", "CambiaSfondoIMG"}).setEnabled(false);
    for (const Posto& strumento : strumenti) {
        SCOPED_TRACE(std::string(strumento.finestra) + "::" + strumento.nome);
        hint().hide();
        muovi(raggiungi(strumento), QPoint(3, 4));
        EXPECT_TRUE(visibile());
        EXPECT_EQ(riga("titolo"), QStringLiteral("Serve a: "));
        EXPECT_NE(riga("testo1").trimmed(), QString());
        EXPECT_NE(riga("testo2").trimmed(), QString());
    }
}

// The same tool name in two windows, and texts with a straight quote for the
// apostrophe or a typo that stays.
TEST_F(Suggerimenti, TestiDegliStrumentiDalNomeUgualeOScrittiComeSono) {
    struct Caso {
        Posto strumento;
        const char* riga1;
        const char* riga2;
    };
    const Caso casi[] = {
        {{"TmenuGEN", "CambiaSfondoIMG"}, "Cambiare l\"immagine", "di sfondo della Rete"},
        {{"TmenuGEN", "SalvaDisegnoIMG"}, "Salva la rete come", "un\"immagine BMP"},
        {{"TmenuGEN", "CalcolaReteIMG"}, "Esegue i calcoli", "della Rete idrica"},
        {{"TmenuGEN", "SalvaReteIMG"}, "Salvare i dati", "della Rete Idrica"},
        {{"Tcalcolo", "CalcolaReteIMG"}, "Esegue i calcoli", "della Rete idrica"},
        {{"Tcalcolo", "SalvaRisultatiIMG"}, "Salva i risultati", "della Rete idrica"},
        {{"Tcalcolo", "StampaIMG"}, "Stampa i risutati", "della Rete idrica"},
        {{"TRelazione", "SalvaRisultatiIMG"}, "Salva la relazione", "della Rete idrica"},
        {{"TRelazione", "StampaIMG"}, "Stampa la relazione", "della Rete idrica"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.strumento.finestra) + "::" + caso.strumento.nome);
        muovi(raggiungi(caso.strumento));
        EXPECT_EQ(riga("testo1"), QString::fromLatin1(caso.riga1));
        EXPECT_EQ(riga("testo2"), QString::fromLatin1(caso.riga2));
    }
}

TEST_F(Suggerimenti, DaModNodAModArcIlPannelloInMezzoNascondeIlSuggerimento) {
    muovi(trova({"TmenuGEN", "ModificaNodiIMG"}), QPoint(40, 20));
    ASSERT_TRUE(visibile());
    EXPECT_EQ(riga("testo2"), QStringLiteral("un nodo"));

    // Between the two tools (x = 8 + 42 up to 56) lies the panel of their row.
    muovi(trova({"TmenuGEN", "contenitore3"}), QPoint(50, 20));
    EXPECT_FALSE(visibile());

    muovi(trova({"TmenuGEN", "ModificaArchiIMG"}), QPoint(1, 20));
    EXPECT_TRUE(visibile());
    EXPECT_EQ(riga("testo1"), QStringLiteral("Modifica i dati di"));
    EXPECT_EQ(riga("testo2"), QStringLiteral("un Arco"));
}

TEST_F(Suggerimenti, PannelliDidascalieESfondiNascondonoIlSuggerimento) {
    const Posto principale[] = {
        {"TmenuGEN", "disegno"},      {"TmenuGEN", "contenitore1"}, {"TmenuGEN", "contenitore5"},
        {"TmenuGEN", "contenitore6"}, {"TmenuGEN", "Nuova", true},  {"TmenuGEN", "Nascondi", true},
        {"TmenuGEN", "N.iniz", true}, {"TmenuGEN", "m1/3/s", true}, {"TmenuGEN", "materiale", true},
        {"TFormHint", "TFormHint"},   {"TFormHint", "Image1"},      {"TFormHint", "testo2"},
    };
    for (const Posto& posto : principale) {
        muovi(trova({"TmenuGEN", "NuovaReteIMG"}));
        ASSERT_TRUE(visibile());
        muovi(trova(posto), QPoint(1, 1));
        EXPECT_FALSE(visibile()) << posto.finestra << "::" << posto.nome;
    }

    const Posto calcolo[] = {
        {"Tcalcolo", "Sfondo"},           {"Tcalcolo", "datiottenuti"},
        {"Tcalcolo", "Precisione", true}, {"Tcalcolo", "iteraz.max", true},
        {"Tcalcolo", "Relazione", true},  {"TFormHint", "titolo"},
    };
    for (const Posto& posto : calcolo) {
        muovi(raggiungi({"Tcalcolo", "StampaIMG"}));
        ASSERT_TRUE(visibile());
        muovi(trova(posto), QPoint(1, 1));
        EXPECT_FALSE(visibile()) << posto.finestra << "::" << posto.nome;
    }

    // The report window, opened over the calculation window: its background.
    muovi(raggiungi({"TRelazione", "SalvaRisultatiIMG"}));
    ASSERT_TRUE(visibile());
    muovi(trova({"TRelazione", "Sfondo"}), QPoint(300, 52));
    EXPECT_FALSE(visibile());
}

// "Inform.", the edit boxes, the buttons, the material list, the caption
// "Lunghezza" and the background picture neither show nor hide the hint.
TEST_F(Suggerimenti, AltriControlliLascianoIlSuggerimentoComEra) {
    const Posto neutri[] = {
        {"TmenuGEN", "InfoIMG"},         {"TmenuGEN", "Inform.", true},
        {"TmenuGEN", "Lunghezza", true}, {"TmenuGEN", "Lunghezza"},
        {"TmenuGEN", "NodoIniziale"},    {"TmenuGEN", "InizializzaNodi"},
        {"TmenuGEN", "MemorizzaArco"},   {"TmenuGEN", "materiale"},
        {"TmenuGEN", "Sfondo"},
    };
    for (const Posto& posto : neutri) {
        SCOPED_TRACE(posto.nome);
        hint().hide();
        // The background picture shows only between the panels and the drawing.
        const std::optional<QPoint> punto = QLatin1String(posto.nome) == QLatin1String("Sfondo")
                                                ? std::optional(QPoint(1, 1))
                                                : std::nullopt;
        muovi(trova(posto), punto);
        EXPECT_FALSE(visibile());

        muovi(trova({"TmenuGEN", "SalvaReteIMG"}));
        ASSERT_TRUE(visibile());
        muovi(trova(posto), punto);
        EXPECT_TRUE(visibile());
        EXPECT_EQ(riga("testo1"), QStringLiteral("Salvare i dati"));
    }
}

// The hint never stands over what its tool opened: a click on a tool hides
// it, and so does any modal window or standard dialog that opens. It takes
// no clicks, and the pointer reaching it hides it, whatever the window under it.
TEST_F(Suggerimenti, NascostoAlClickEDaOgniFinestraCheSiApre) {
    QWidget& modNod = trova({"TmenuGEN", "ModificaNodiIMG"});
    muovi(modNod);
    ASSERT_TRUE(visibile());
    QTest::mousePress(&modNod, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(visibile());
    QTest::mouseRelease(&modNod, Qt::LeftButton, {}, QPoint(-20, -20)); // no click

    QWidget& menu = insieme.menuGEN();
    QDialog modale(&menu);
    modale.setModal(true);
    QFileDialog dialogoFile(&menu);
    dialogoFile.setOption(QFileDialog::DontUseNativeDialog);
    QMessageBox domanda(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                        QMessageBox::Ok, &menu);
    int x = 10;
    for (QDialog* dialogo : std::initializer_list<QDialog*>{&modale, &dialogoFile, &domanda}) {
        muovi(modNod, QPoint(x += 3, 12)); // a movement to where the pointer is counts for none
        ASSERT_TRUE(visibile()) << dialogo->metaObject()->className();
        dialogo->show();
        EXPECT_FALSE(visibile()) << dialogo->metaObject()->className();
        dialogo->hide();
    }
    EXPECT_TRUE(hint().windowFlags().testFlag(Qt::WindowTransparentForInput));

    // Over the report window: the pointer moves from its tool onto the hint.
    QWidget& salva = raggiungi({"TRelazione", "SalvaRisultatiIMG"});
    muovi(salva, QPoint(2, 2));
    ASSERT_TRUE(visibile());
    QWidget& relazione = *salva.window();
    const QPoint sulSuggerimento = hint().frameGeometry().center();
    QTest::mouseMove(relazione.windowHandle(),
                     relazione.windowHandle()->mapFromGlobal(sulSuggerimento));
    EXPECT_FALSE(visibile());
}

TEST_F(Suggerimenti, IlSuggerimentoSegueIlPuntatoreDallaCorniceDellaSuaFinestra) {
    TmenuGEN& menu = insieme.menuGEN();
    menu.move(40, 30);
    muovi(trova({"TmenuGEN", "ModificaNodiIMG"}), QPoint(5, 6));
    // The tool at (8, 164), the pointer 5 and 6 pixels into it, the hint 20
    // to the right and 50 below.
    EXPECT_EQ(hint().pos(), menu.frameGeometry().topLeft() + QPoint(8 + 5 + 20, 164 + 6 + 50));
    muovi(trova({"TmenuGEN", "ModificaNodiIMG"}), QPoint(30, 2));
    EXPECT_EQ(hint().pos(), menu.frameGeometry().topLeft() + QPoint(8 + 30 + 20, 164 + 2 + 50));

    // A tool of the calculation window counts from that window, wherever the main one is.
    QWidget& calcolo = finestra("Tcalcolo");
    raggiungi({"Tcalcolo", "SalvaRisultatiIMG"});
    calcolo.move(300, 200);
    muovi(trova({"Tcalcolo", "SalvaRisultatiIMG"}), QPoint(5, 6));
    EXPECT_TRUE(visibile());
    EXPECT_EQ(hint().pos(), calcolo.frameGeometry().topLeft() + QPoint(55 + 5 + 20, 3 + 6 + 50));
}

TEST_F(Suggerimenti, IlSuggerimentoNonTogliIlFuocoAllaCasellaInCuiSiScrive) {
    TmenuGEN& menu = insieme.menuGEN();
    menu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    auto& lunghezza = controllo<QLineEdit>(menu, "Lunghezza");
    lunghezza.setFocus();
    QTest::keyClick(menu.windowHandle(), Qt::Key_1);

    muovi(trova({"TmenuGEN", "CalcolaReteIMG"}));
    ASSERT_TRUE(visibile());
    QTest::keyClick(menu.windowHandle(), Qt::Key_2);

    EXPECT_EQ(lunghezza.text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::activeWindow(), &menu);
    EXPECT_EQ(QApplication::focusWidget(), &lunghezza);
    EXPECT_FALSE(hint().isActiveWindow());
    EXPECT_EQ(hint().size(), QSize(249, 81));
    EXPECT_NEAR(hint().windowOpacity(), 200.0 / 255.0, 0.01);
}

} // namespace
} // namespace bv::test
