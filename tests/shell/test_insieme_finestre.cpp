// Start-up: the window set in its order with only the main window shown, and
// the about window that closes on its picture but not on its texts.
#include "dialoghi_modali.h"
#include "servizi_finti.h"

#include "editor/tmenu_gen.h"
#include "editor/tmodifica_archi.h"
#include "editor/tmodifica_nodi.h"
#include "presentation/tcalcolo.h"
#include "shell/avvio.h"
#include "shell/insieme_finestre.h"
#include "shell/tform_hint.h"
#include "shell/tinformazioni.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace bv::test {
namespace {

QString Esempio(const char* nome) {
    return QDir(QStringLiteral(BRENNVALE_ESEMPI)).filePath(QString::fromLatin1(nome));
}

class Avvio : public ::testing::Test {
  protected:
    QApplication& applicazione = applicazioneWidget();
    ServiziFinti servizi;
    InsiemeFinestre insieme{servizi};
};

TEST_F(Avvio, FinestreCreateInOrdineESoloLaPrincipaleVisibile) {
    mostraFinestraPrincipale(insieme);
    QStringList nomi;
    for (const auto& finestra : insieme.finestre()) {
        nomi.append(finestra->objectName());
        EXPECT_EQ(finestra->isVisible(), finestra == &insieme.menuGEN())
            << finestra->objectName().toStdString();
    }
    // All twelve, the main window first.
    EXPECT_EQ(nomi, (QStringList{"TmenuGEN", "Tcalcolo", "Tinformazioni", "Tstampa", "TinfoNODI",
                                 "Tnuova", "Tcurvepompe", "TModificaNodi", "TModificaArchi",
                                 "TRelazione", "TDimensiona", "TFormHint"}));
    EXPECT_EQ(insieme.menuGEN().size(), QSize(784, 548));
    EXPECT_EQ(insieme.menuGEN().windowTitle(),
              QStringLiteral("Brennvale Modellizzatore di Reti Idriche    versione  14-1-2010"));
}

// Every window opens with its frame in the middle of the screen, at its first
// showing and again at every later one, wherever it was moved meanwhile; one
// taller or wider than the screen starts at its top or left edge, so that its
// title bar is on the screen. The hover hint alone goes next to the pointer.
TEST_F(Avvio, OgniFinestraSiApreAlCentroOgniVolta) {
    for (QWidget* finestra : insieme.finestre()) {
        if (finestra == &insieme.formHint()) {
            continue;
        }
        SCOPED_TRACE(finestra->objectName().toStdString());
        const QRect disponibile = finestra->screen()->availableGeometry();
        const QPoint centro = disponibile.center();
        for (int volta = 1; volta <= 2; ++volta) {
            finestra->show();
            QApplication::processEvents();
            const QRect cornice = finestra->frameGeometry();
            const QPoint scarto = cornice.center() - centro;
            if (cornice.height() <= disponibile.height()) {
                EXPECT_LE(std::abs(scarto.y()), 1) << "volta " << volta;
            } else {
                EXPECT_EQ(cornice.top(), disponibile.top()) << "volta " << volta;
            }
            if (cornice.width() <= disponibile.width()) {
                EXPECT_LE(std::abs(scarto.x()), 1) << "volta " << volta;
            } else {
                EXPECT_EQ(cornice.left(), disponibile.left()) << "volta " << volta;
            }
            finestra->move(centro / 3);
            finestra->hide();
        }
    }
}

TEST_F(Avvio, FinestraInformazioniSiChiudeSoloSullImmagineDiSfondo) {
    auto& informazioni = insieme.informazioni();
    EXPECT_EQ(informazioni.versione(), QStringLiteral("versione  14-gen-2010"));
    EXPECT_EQ(informazioni.size(), QSize(719, 737));
    // White is see-through: the corner and the white around the drop (at
    // (0, 392), its tip near (96, 412)) are outside the window's shape; the
    // card, the drop and the card under the drop picture's corner inside it.
    const struct {
        QPoint punto;
        bool dentro;
    } Forma[] = {{{5, 5}, false},    {{400, 300}, true}, {{5, 400}, false},
                 {{96, 410}, false}, {{96, 550}, true},  {{180, 400}, true}};
    for (const auto& caso : Forma) {
        EXPECT_EQ(informazioni.mask().contains(caso.punto), caso.dentro)
            << caso.punto.x() << "," << caso.punto.y();
    }
    // The drop picture paints nothing over the card where its own white is.
    EXPECT_NE(informazioni.grab().toImage().pixelColor(180, 400), QColor(Qt::white));

    bool apertaDopoClickSulTesto = false;
    quandoAperto<Tinformazioni>([&](Tinformazioni& finestra) {
        auto& versione = controllo<QLabel>(finestra, "versioneTXT");
        QTest::mouseClick(&versione, Qt::LeftButton, {}, QPoint(5, 5));
        apertaDopoClickSulTesto = finestra.isVisible();
        QTest::mouseClick(&controllo<QLabel>(finestra, "sfondo"), Qt::LeftButton, {},
                          QPoint(400, 300));
    });
    insieme.menuGEN().show();
    controllo<QAbstractButton>(insieme.menuGEN(), "InfoIMG").click();
    EXPECT_TRUE(apertaDopoClickSulTesto);
    EXPECT_FALSE(informazioni.isVisible());
    EXPECT_TRUE(servizi.avvisi.isEmpty());
}

TEST_F(Avvio, LoStrumentoCalcolaApreLaFinestraDiCalcoloModale) {
    auto& calcolo = insieme.calcolo();
    apriFileDallaRigaDiComando(insieme, {QStringLiteral("brennvale"), Esempio("prova.dri")});
    calcolo.CalcolaReteIMGClick();
    ASSERT_FALSE(calcolo.righeListato().isEmpty());
    servizi.avvisi.clear();

    QWidget* modale = nullptr;
    QTimer::singleShot(0, &calcolo, [&] {
        modale = QApplication::activeModalWidget();
        calcolo.reject();
    });
    controllo<QToolButton>(insieme.menuGEN(), "CalcolaReteIMG").click();

    EXPECT_EQ(modale, &calcolo);
    EXPECT_TRUE(calcolo.righeListato().isEmpty());
    EXPECT_TRUE(servizi.avvisi.isEmpty());
}

// Another network opened: the calculation window lets go of the old one's
// listing and tables at once, though it stays hidden.
TEST_F(Avvio, AprireUnAltraReteLiberaIlCalcoloPrecedente) {
    auto& calcolo = insieme.calcolo();
    apriFileDallaRigaDiComando(insieme, {QStringLiteral("brennvale"), Esempio("prova.dri")});
    calcolo.CalcolaReteIMGClick();
    ASSERT_TRUE(calcolo.calcoloValido());
    ASSERT_NE(calcolo.windowTitle(), QStringLiteral("Risoluzione Rete Idrica"));

    apriFileDallaRigaDiComando(insieme, {QStringLiteral("brennvale"), Esempio("paese.dri")});
    EXPECT_TRUE(calcolo.listato().empty());
    EXPECT_EQ(calcolo.statoCalcolo().nNodi(), 0U);
    EXPECT_FALSE(calcolo.calcoloValido());
    EXPECT_EQ(calcolo.windowTitle(), QStringLiteral("Risoluzione Rete Idrica"));
    EXPECT_EQ(calcolo.testoIterazioni(), QStringLiteral("iterazioni 000"));
}

// "ModNod" and "ModArc" open their dialogs modally, sized as given, with the
// fields emptied for a new look-up and the focus in the first of them.
TEST_F(Avvio, GliStrumentiDiModificaApronoILoroDialoghi) {
    struct Caso {
        const char* strumento;
        QDialog* dialogo;
        const char* campo;
        QSize misura;
    };
    const Caso casi[] = {
        {"ModificaNodiIMG", &insieme.modificaNodi(), "nodoTXT", {405, 232}},
        {"ModificaArchiIMG", &insieme.modificaArchi(), "NodoIniziale", {401, 316}},
    };
    for (const Caso& caso : casi) {
        controllo<QLineEdit>(*caso.dialogo, caso.campo).setText(QStringLiteral("7"));
        QWidget* modale = nullptr;
        QWidget* fuoco = nullptr;
        QString testo;
        QTimer::singleShot(0, caso.dialogo, [&] {
            modale = QApplication::activeModalWidget();
            fuoco = caso.dialogo->focusWidget();
            testo = controllo<QLineEdit>(*caso.dialogo, caso.campo).text();
            caso.dialogo->reject();
        });
        controllo<QToolButton>(insieme.menuGEN(), caso.strumento).click();
        EXPECT_EQ(modale, caso.dialogo) << caso.strumento;
        EXPECT_EQ(fuoco, &controllo<QLineEdit>(*caso.dialogo, caso.campo)) << caso.strumento;
        EXPECT_TRUE(testo.isEmpty()) << caso.strumento;
        EXPECT_EQ(caso.dialogo->size(), caso.misura) << caso.strumento;
    }
    EXPECT_TRUE(servizi.avvisi.isEmpty());
}

// A network named on the command line opens at start-up like "Apri"; an
// unreadable one is reported and changes nothing.
TEST_F(Avvio, FileDellaRigaDiComandoApertoAllAvvio) {
    const QString programma = QStringLiteral("brennvale");
    apriFileDallaRigaDiComando(insieme, {programma});
    EXPECT_EQ(insieme.menuGEN().datirete().conta(), 0u);
    apriFileDallaRigaDiComando(
        insieme, {programma, QDir(QStringLiteral(BRENNVALE_ESEMPI)).filePath("prova.dri")});
    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join('\n').toStdString();
    EXPECT_EQ(insieme.menuGEN().numeroNodi(), 3);
    EXPECT_FALSE(insieme.menuGEN().modificata());

    apriFileDallaRigaDiComando(insieme, {programma, QStringLiteral("/nessuna/rete.dri")});
    EXPECT_EQ(servizi.errori.size(), 1);
    EXPECT_EQ(insieme.menuGEN().numeroNodi(), 3);
}

// Qt's standard buttons read in Italian whatever the process locale.
TEST(Traduzioni, PulsantiStandardInItaliano) {
    ASSERT_TRUE(caricaTraduzioniQt(applicazioneWidget()));
    QMessageBox scatola(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const auto testo = [&scatola](QMessageBox::StandardButton pulsante) {
        return scatola.button(pulsante)->text().remove(u'&');
    };
    EXPECT_EQ(testo(QMessageBox::Yes), QStringLiteral("Sì"));
    EXPECT_EQ(testo(QMessageBox::No), QStringLiteral("No"));
    EXPECT_EQ(testo(QMessageBox::Cancel), QStringLiteral("Annulla"));

    // The file dialogs' list: a folder's kind.
    QFileSystemModel modello;
    QTemporaryDir cartella;
    QDir(cartella.path()).mkdir(QStringLiteral("a"));
    const QModelIndex radice = modello.setRootPath(cartella.path());
    QTRY_COMPARE(modello.rowCount(radice), 1);
    EXPECT_EQ(modello.index(0, 2, radice).data().toString(), QStringLiteral("Cartella"));
}

// The print dialog's page choice and double-sided printing, which Qt's own
// Italian catalogue lacks.
TEST(Traduzioni, DialogoDiStampaInItaliano) {
    ASSERT_TRUE(caricaTraduzioniQt(applicazioneWidget()));
    QPrinter stampante;
    QPrintDialog dialogo(&stampante);
    const auto testo = [&dialogo](const char* nome) {
        return controllo<QAbstractButton>(dialogo, nome).text();
    };
    EXPECT_EQ(testo("pagesRadioButton"), QStringLiteral("Pagine"));
    EXPECT_EQ(testo("noDuplex"), QStringLiteral("No"));
    EXPECT_EQ(testo("duplexLong"), QStringLiteral("Rilegatura sul lato lungo"));
    EXPECT_EQ(controllo<QGroupBox>(dialogo, "duplex").title(), QStringLiteral("Stampa fronte/retro"));
    EXPECT_TRUE(controllo<QLineEdit>(dialogo, "pagesLineEdit")
                    .toolTip()
                    .startsWith(QStringLiteral("Indicare pagine o intervalli")));
    // Texts that Qt's catalogue has stay Qt's.
    EXPECT_EQ(testo("printAll"), QStringLiteral("Stampa tutto"));
}

} // namespace
} // namespace bv::test
