// The node dialog's check-box rules, node images and pipe entry, the palette
// tools of later windows, and errors raised inside handlers.
#include "finestre_prova.h"
#include "test_disegno_rete_aiuti.h"

#include "editor/gestione_errori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>

namespace bv::test {
namespace {

using Righe = std::vector<std::string>;

class DialogoNodo : public ::testing::Test {
  protected:
    // A network whose pump block holds the given count, and node 1 at (10, 20) being placed.
    void prepara(const std::string& pompe) {
        Documento& documento = finestre.menu.datirete();
        documento.scriviIntestazione("R", "P", std::nullopt, pompe);
        documento.aggiungi(std::string(marcatore::DatiRete));
        finestre.infoNODI.prepara(1, 10, 20);
    }

    QCheckBox& serbatoio() { return controllo<QCheckBox>(finestre.infoNODI, "serbatoioTXT"); }
    QCheckBox& pompa() { return controllo<QCheckBox>(finestre.infoNODI, "pompaTXT"); }
    QLineEdit& carico() { return controllo<QLineEdit>(finestre.infoNODI, "caricoTXT"); }
    QComboBox& numeroPompa() { return controllo<QComboBox>(finestre.infoNODI, "numeropompaTXT"); }

    QStringList vociPompe() {
        QStringList voci;
        for (int i = 0; i < numeroPompa().count(); ++i) {
            voci.append(numeroPompa().itemText(i));
        }
        return voci;
    }

    Righe ultimoRecord(std::size_t righe) const {
        const auto& tutte = finestre.menu.datirete().righe();
        return Righe(tutte.end() - static_cast<long>(righe), tutte.end());
    }

    FinestreProva finestre;
};

// Setting a box from code runs its rule, as a click would.
TEST_F(DialogoNodo, PompaPoiSerbatoioDaCodice) {
    prepara("2");
    pompa().setChecked(true);
    EXPECT_TRUE(numeroPompa().isEnabled());
    EXPECT_EQ(vociPompe(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(carico().text(), QStringLiteral("0"));
    EXPECT_FALSE(carico().isEnabled());
    EXPECT_EQ(finestre.infoNODI.stileScelto(), StileNodo::Pompa);

    serbatoio().setChecked(true);
    EXPECT_FALSE(pompa().isChecked());
    EXPECT_FALSE(numeroPompa().isEnabled());
    EXPECT_TRUE(vociPompe().isEmpty());
    EXPECT_TRUE(carico().isEnabled());
    EXPECT_EQ(carico().text(), QStringLiteral("0"));
    EXPECT_EQ(finestre.infoNODI.stileScelto(), StileNodo::Serbatoio);

    serbatoio().setChecked(false);
    EXPECT_FALSE(carico().isEnabled());
}

TEST_F(DialogoNodo, NodoPompaSenzaPompeRegistraUnNumeroVuoto) {
    prepara("0");
    pompa().setChecked(true);
    EXPECT_TRUE(numeroPompa().isEnabled());
    EXPECT_TRUE(vociPompe().isEmpty());
    clicca(finestre.infoNODI, "conferma");
    EXPECT_EQ(ultimoRecord(12), (Righe{"---NODO---", "1", "X", "10", "Y", "20", "Port. Usc", "0,00",
                                       "Serbatoio", "no", "Pompa", ""}));
}

TEST_F(DialogoNodo, SerbatoioConCaricoProposto) {
    prepara("0");
    serbatoio().setChecked(true);
    clicca(finestre.infoNODI, "conferma");
    EXPECT_EQ(ultimoRecord(6), (Righe{"Serbatoio", "si", "Pompa", "no", "Carico", "0,00"}));
}

// Emptying the pump list empties what was typed in it: the next node's pump
// number starts blank, with or without pumps in the list.
TEST_F(DialogoNodo, NumeroPompaScrittoNonPassaAlNodoSuccessivo) {
    for (const std::string conteggio : {"0", "2"}) {
        prepara(conteggio);
        pompa().setChecked(true);
        numeroPompa().setEditText(QStringLiteral("3"));
        clicca(finestre.infoNODI, "conferma");
        EXPECT_EQ(ultimoRecord(1), Righe{"3"}) << conteggio;

        finestre.infoNODI.prepara(2, 30, 40);
        EXPECT_TRUE(numeroPompa().currentText().isEmpty()) << conteggio;
        pompa().setChecked(true);
        clicca(finestre.infoNODI, "conferma");
        EXPECT_EQ(ultimoRecord(1), Righe{""}) << conteggio;
    }
}

// A count that is not an integer, or beyond anything the document could hold,
// is a conversion error shown to the user; the list stays empty.
TEST_F(DialogoNodo, NumeroDiPompeNonValidoSegnalato) {
    for (const std::string conteggio : {"due", "999999999"}) {
        finestre.servizi.errori.clear();
        prepara(conteggio);
        pompa().setChecked(true);
        ASSERT_EQ(finestre.servizi.errori.size(), 1) << conteggio;
        EXPECT_EQ(finestre.servizi.errori.front(),
                  QStringLiteral("''%1'' is not a valid integer value")
                      .arg(QString::fromStdString(conteggio)));
        EXPECT_TRUE(vociPompe().isEmpty());
    }
}

// The outflow field has the focus at every placement, so a value can be typed
// at once, and Enter confirms.
TEST_F(DialogoNodo, PortataConIlFuocoEInvioConferma) {
    nuovaRete(finestre, QStringLiteral("R"), QString());
    for (const char* portata : {"0,5", "1,25"}) {
        quandoAperto<TinfoNODI>([portata](TinfoNODI& dialogo) {
            QWidget* fuoco = dialogo.focusWidget();
            EXPECT_EQ(fuoco, &controllo<QLineEdit>(dialogo, "portataTXT"));
            QTest::keyClick(fuoco, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(fuoco, QString::fromLatin1(portata));
            QTest::keyClick(fuoco, Qt::Key_Enter);
        });
        QTest::mouseClick(&controllo<QWidget>(finestre.menu, "disegno"), Qt::LeftButton, {},
                          QPoint(50, 50));
        EXPECT_EQ(finestre.menu.datirete().riga(finestre.menu.datirete().conta() - 5), portata);
    }
}

// The texts of the menu that a right-click at punto of bersaglio opens, the
// menu closed again; empty when no menu opens.
QStringList vociMenuClickDestro(QWidget& bersaglio, QPoint punto) {
    QStringList voci;
    QTimer orologio;
    orologio.setInterval(5);
    QObject::connect(&orologio, &QTimer::timeout, [&voci] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* azione : menu->actions()) {
                voci.append(azione->text());
            }
            menu->close();
        }
    });
    orologio.start();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, bersaglio.mapToGlobal(punto));
    QApplication::sendEvent(&bersaglio, &evento);
    return voci;
}

class ImmaginiNodi : public ::testing::Test {
  protected:
    void SetUp() override {
        Documento& documento = finestre.menu.datirete();
        documento = reteVuota();
        for (int nodo = 1; nodo <= 7; ++nodo) {
            aggiungiNodo(documento, nodo, 60 * nodo, 100);
        }
    }

    QString testo(const char* nome) { return controllo<QLineEdit>(finestre.menu, nome).text(); }

    FinestreProva finestre;
};

TEST_F(ImmaginiNodi, PrimoClickNodoInizialePoiSempreNodoFinale) {
    clicca(finestre.menu, "InizializzaNodi");
    ASSERT_EQ(contaImmaginiNodi(finestre.menu), 7);
    for (const char* numero : {"2", "5", "7"}) {
        cliccaImmagineNodo(finestre.menu, QString::fromLatin1(numero));
    }
    EXPECT_EQ(testo("NodoIniziale"), QStringLiteral("2"));
    EXPECT_EQ(testo("NodoFinale"), QStringLiteral("7"));
}

TEST_F(ImmaginiNodi, InizializzaRipetutoNonLasciaImmaginiVecchie) {
    clicca(finestre.menu, "InizializzaNodi");
    clicca(finestre.menu, "AggiungiNodiArchi");
    EXPECT_TRUE(finestre.menu.inserimentoNodi());
    const QString nuovo = numeroProposto(finestre, {500, 400});
    EXPECT_EQ(contaImmaginiNodi(finestre.menu), 7);
    clicca(finestre.menu, "InizializzaNodi");
    EXPECT_EQ(contaImmaginiNodi(finestre.menu), 8);
    cliccaFinestra(finestre.menu, QPoint(161 + 500, 4 + 400));
    EXPECT_EQ(testo("NodoIniziale"), nuovo);
}

// Each node takes the clicks on the 22 x 22 square over its circle, and where
// two squares overlap the node entered later lies on top, in either mode: the
// click picks a node, never places a new one over it nor falls to the drawing.
TEST_F(ImmaginiNodi, ClickSulQuadratoDelNodoIlPiuRecenteSopra) {
    aggiungiNodo(finestre.menu.datirete(), 8, 190, 100); // over node 3's right half
    clicca(finestre.menu, "InizializzaNodi");
    clicca(finestre.menu, "AggiungiNodiArchi");
    const Righe prima = finestre.menu.datirete().righe();
    const struct {
        QPoint nelDisegno;
        const char* preso;
    } Casi[] = {
        {{180 - 11, 100 - 11}, "3"}, {{178, 110}, "3"},     {{179, 100}, "8"},
        {{190 + 10, 100 + 10}, "8"}, {{190 + 11, 100}, ""}, {{180, 100 - 12}, ""},
    };
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.preso);
        controllo<QLineEdit>(finestre.menu, "NodoIniziale").clear();
        const QPoint punto = caso.nelDisegno + QPoint(161, 4);
        if (*caso.preso == '\0') {
            // Off every node the drawing places a node: the dialog is closed unconfirmed.
            quandoAperto<QDialog>([](QDialog& dialogo) { dialogo.reject(); });
        }
        cliccaFinestra(finestre.menu, punto);
        EXPECT_EQ(testo("NodoIniziale"), QString::fromLatin1(caso.preso));
        EXPECT_EQ(suggerimentoIn(finestre.menu, punto),
                  *caso.preso == '\0' ? QString() : QStringLiteral("<qt>") + caso.preso);
    }
    EXPECT_EQ(finestre.menu.datirete().righe(), prima);
}

// Node images cover the drawing wherever the network is dense: a right-click on
// one opens the drawing's menu as a right-click on the bare drawing does; off
// the drawing, on the palette, no menu opens.
TEST_F(ImmaginiNodi, ClickDestroSuUnNodoApreIlMenuDelDisegno) {
    clicca(finestre.menu, "InizializzaNodi");
    QWidget& disegno = controllo<QWidget>(finestre.menu, "disegno");
    QStringList vociDisegno;
    for (const QAction* azione : disegno.actions()) {
        vociDisegno.append(azione->text());
    }
    ASSERT_TRUE(vociDisegno.contains(QStringLiteral("Dimensiona…")));
    const QPoint sulNodo = puntoNodo(finestre.menu, QStringLiteral("3"));
    QWidget* nodo = finestre.menu.childAt(sulNodo);
    ASSERT_NE(nodo, nullptr);
    const struct {
        const char* dove;
        QWidget* bersaglio;
        QPoint punto;
        QStringList attese;
    } Casi[] = {
        {"nodo", nodo, nodo->mapFrom(&finestre.menu, sulNodo), vociDisegno},
        {"disegno libero", &disegno, {400, 300}, vociDisegno},
        {"palette", &finestre.menu, {40, 40}, {}},
    };
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.dove);
        EXPECT_EQ(vociMenuClickDestro(*caso.bersaglio, caso.punto), caso.attese);
    }
}

// The tooltip shows the number exactly as the file holds it, never as markup.
TEST_F(ImmaginiNodi, NumeroDelNodoMostratoComeTestoSemplice) {
    aggiungiNodo(finestre.menu.datirete(), 99, 300, 300);
    finestre.menu.datirete().sostituisci(finestre.menu.datirete().cercaNodo("99") + 1, "<b>7</b>");
    clicca(finestre.menu, "InizializzaNodi");
    EXPECT_EQ(suggerimentoIn(finestre.menu, puntoNodo(finestre.menu, QStringLiteral("<b>7</b>"))),
              QStringLiteral("<qt>&lt;b&gt;7&lt;/b&gt;"));
    cliccaImmagineNodo(finestre.menu, QStringLiteral("<b>7</b>"));
    EXPECT_EQ(testo("NodoIniziale"), QStringLiteral("<b>7</b>"));
}

TEST_F(ImmaginiNodi, ArcoConCaselleVuoteRegistratoComeScritto) {
    clicca(finestre.menu, "MemorizzaArco");
    const auto& righe = finestre.menu.datirete().righe();
    EXPECT_EQ(Righe(righe.end() - 14, righe.end()),
              (Righe{"---ARCO---", "1", "nodo iniziale", "", "nodo finale", "", "Lunghezz mtr", "",
                     "scabrezza", "", "diametro mm", "", "materiale m", "2,00"}));
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 0, 0), QColor(0, 0, 255));
}

// Odd values are stored as typed, but a line under the pipe panel says at
// once what the calculation will refuse: while typing, and for the pipe stored.
TEST_F(ImmaginiNodi, ValoriDaRifiutareSegnalatiMentreSiScrivonoEDopo) {
    struct Caso {
        const char* da;
        const char* a;
        const char* lunghezza;
        const char* diametro;
        QString mentreSiScrive;
        QString dopo;
    };
    const Caso casi[] = {
        {"1", "2", "100", "200", "", ""},
        {"1", "9", "100", "200", "nodo \"9\" inesistente", "nodo \"9\" inesistente"},
        {"1", "2", "cento", "200", "lunghezza: non è un numero", "lunghezza: non è un numero"},
        {"1", "2", "100", "", "", "diametro: non è un numero"},
    };
    const QLabel& avviso = controllo<QLabel>(finestre.menu, "avvisoArco");
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.dopo.toStdString());
        controllo<QLineEdit>(finestre.menu, "NodoIniziale").setText(caso.da);
        controllo<QLineEdit>(finestre.menu, "NodoFinale").setText(caso.a);
        controllo<QLineEdit>(finestre.menu, "Lunghezza").setText(caso.lunghezza);
        controllo<QLineEdit>(finestre.menu, "scabrezza").setText("80");
        controllo<QLineEdit>(finestre.menu, "diametro").setText(caso.diametro);
        EXPECT_EQ(avviso.text(), caso.mentreSiScrive);
        clicca(finestre.menu, "MemorizzaArco");
        EXPECT_EQ(avviso.text(), caso.dopo);
        EXPECT_EQ(avviso.isVisibleTo(&finestre.menu), !caso.dopo.isEmpty());
        const auto& righe = finestre.menu.datirete().righe();
        EXPECT_EQ(righe[righe.size() - 9], caso.a) << "stored as typed";
    }
    // Readable, and whole inside the pipe panel, the longest warning included.
    EXPECT_TRUE(
        controllo<QWidget>(finestre.menu, "contenitore5").geometry().contains(avviso.geometry()));
    EXPECT_GE(QFontInfo(avviso.font()).pixelSize(), 11);
    EXPECT_LE(
        QFontMetrics(avviso.font()).horizontalAdvance(QStringLiteral("scabrezza: non è un numero")),
        avviso.width());
}

// Where a check box's box is drawn, in its window's pixels.
int xDelQuadratino(const QCheckBox& casella) {
    QStyleOptionButton opzioni;
    opzioni.initFrom(&casella);
    opzioni.text = casella.text();
    const QRect quadratino =
        casella.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opzioni, &casella);
    return casella.mapTo(casella.window(), quadratino.topLeft()).x();
}

// The two kind boxes of both node dialogs are 145 pixels wide with their
// boxes in one column, show their whole captions, and keep clear of "Carico".
TEST(CaselleTipoNodo, InColonnaInteriEStaccateDalCarico) {
    FinestreProva finestre;
    QDialog* const dialoghi[] = {&finestre.infoNODI, &finestre.modificaNodi};
    for (QDialog* dialogo : dialoghi) {
        SCOPED_TRACE(dialogo->objectName().toStdString());
        const auto& serbatoio = controllo<QCheckBox>(*dialogo, "serbatoioTXT");
        const auto& pompa = controllo<QCheckBox>(*dialogo, "pompaTXT");
        EXPECT_EQ(xDelQuadratino(serbatoio), xDelQuadratino(pompa));
        for (const QCheckBox* casella : {&serbatoio, &pompa}) {
            EXPECT_EQ(casella->width(), 145);
            EXPECT_LE(casella->sizeHint().width(), casella->width()) << "caption cut";
        }
        const QLabel* carico = nullptr;
        for (const QLabel* scritta : dialogo->findChildren<QLabel*>()) {
            if (scritta->text() == QStringLiteral("Carico")) {
                carico = scritta;
            }
        }
        ASSERT_NE(carico, nullptr);
        EXPECT_GE(carico->x() - (serbatoio.x() + serbatoio.width()), 4);
    }
}

TEST_F(DialogoNodo, PortataNonNumericaSegnalataSubito) {
    prepara("0");
    QLineEdit& portata = controllo<QLineEdit>(finestre.infoNODI, "portataTXT");
    const QLabel& avviso = controllo<QLabel>(finestre.infoNODI, "avvisoNodo");
    EXPECT_TRUE(avviso.text().isEmpty());
    portata.setText("0.5");
    EXPECT_EQ(avviso.text(), QStringLiteral("portata uscente: non è un numero"));
    portata.setText("0,5");
    serbatoio().setChecked(true);
    carico().setText("");
    EXPECT_EQ(avviso.text(), QStringLiteral("carico: non è un numero"));
    clicca(finestre.infoNODI, "conferma");
    EXPECT_EQ(ultimoRecord(2), (Righe{"Carico", ""}));
}

// An error inside a handler reaches the user as a message and stops only that handler.
TEST_F(ImmaginiNodi, ErroreNelGestoreMostratoEIlProgrammaProsegue) {
    finestre.menu.datirete().sostituisci(finestre.menu.datirete().cercaNodo("4") + 3, "abc");
    clicca(finestre.menu, "InizializzaNodi");
    EXPECT_EQ(finestre.servizi.errori,
              QStringList{QStringLiteral("''abc'' is not a valid integer value")});
    EXPECT_EQ(contaImmaginiNodi(finestre.menu), 3);
    EXPECT_FALSE(finestre.menu.inserimentoNodi());
}

TEST(StrumentiPalette, SenzaFinestraNonFannoNulla) {
    FinestreProva finestre;
    for (const char* nome : {"StampaReteIMG", "CalcolaReteIMG", "InfoIMG"}) {
        clicca(finestre.menu, nome);
    }
    EXPECT_TRUE(finestre.servizi.avvisi.isEmpty());
    EXPECT_TRUE(finestre.servizi.errori.isEmpty());
    EXPECT_EQ(finestre.menu.datirete().conta(), 0u);
}

TEST(StrumentiPalette, StrumentoCollegatoEseguitoConErroriMostrati) {
    int chiamate = 0;
    FinestreProva finestre([&chiamate] {
        ++chiamate;
        throw std::bad_alloc();
    });
    clicca(finestre.menu, "CalcolaReteIMG");
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(finestre.servizi.errori, QStringList{QStringLiteral("Memoria insufficiente")});
    EXPECT_TRUE(finestre.servizi.avvisi.isEmpty());
}

} // namespace
} // namespace bv::test
