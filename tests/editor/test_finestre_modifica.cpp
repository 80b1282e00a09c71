// The node and arc modification dialogs and the data overlay, clicked through
// the real windows on a network opened from a file; every change is saved and
// the saved file read back line by line.
#include "finestre_prova.h"
#include "test_disegno_rete_aiuti.h"

#include "disegno/proprieta_rete.h"
#include "document/file_rete.h"
#include "document/tracciato.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

using Righe = std::vector<std::string>;

Righe unisci(std::initializer_list<Righe> parti) {
    Righe tutte;
    for (const Righe& parte : parti) {
        tutte.insert(tutte.end(), parte.begin(), parte.end());
    }
    return tutte;
}

// Header, other data and a pump block announcing three pumps (their curves
// are not needed here).
const Righe Intestazione = {"---Brennvale---", "-Modellizzator-", "-Reti  Idriche-",
                            "---------------", "------RETE-----", "Prova",
                            "--PROGETTISTA--", "Ufficio",         "---------------",
                            "***DATIALTRI***", "sfondo",          "no",
                            "***DATIPOMPE***", "numero",          "3",
                            "***DATI RETE***"};

Righe nodo(const std::string& numero, const std::string& x, const std::string& y,
           const std::string& portata, const std::string& serbatoio, const std::string& pompa) {
    return {"---NODO---", numero,  "X",         x,         "Y",     y,
            "Port. Usc",  portata, "Serbatoio", serbatoio, "Pompa", pompa};
}

Righe carico(const std::string& valore) {
    return {"Carico", valore};
}

Righe arco(const std::string& numero, const std::string& da, const std::string& a,
           const std::string& lunghezza, const std::string& scabrezza, const std::string& diametro,
           const std::string& esponente) {
    return {"---ARCO---",   numero,    "nodo iniziale", da,        "nodo finale", a,
            "Lunghezz mtr", lunghezza, "scabrezza",     scabrezza, "diametro mm", diametro,
            "materiale m",  esponente};
}

// Ordinary node 1, reservoir 2 (head 45), pump node 3 (pump 2), ordinary
// node 4; pipe 1 from 4 to 1, pipe 2 from 2 to 3.
const Righe Nodo1 = nodo("1", "100", "100", "0,01", "no", "no");
const Righe Serbatoio2 = unisci({nodo("2", "300", "100", "0,00", "si", "no"), carico("45")});
const Righe Pompa3 = nodo("3", "300", "300", "0,02", "no", "2");
const Righe Nodo4 = nodo("4", "100", "300", "0,03", "no", "no");
const Righe Arco1 = arco("1", "4", "1", "200", "90", "150", "1,82");
const Righe Arco2 = arco("2", "2", "3", "200", "80", "300", "2,00");

Righe reteDiProva() {
    return unisci({Intestazione, Nodo1, Serbatoio2, Pompa3, Nodo4, Arco1, Arco2});
}

class Modifiche : public ::testing::Test {
  protected:
    // Opens the lines as a network file.
    void apri(const Righe& righe) {
        Documento documento;
        documento.sostituisciTutto(righe, false);
        const QString file = cartella.filePath(QStringLiteral("rete.dri"));
        scriviFileRete(file.toStdString(), documento);
        finestre.servizi.fileDaAprire.push_back(file);
        clicca(finestre.menu, "ApriReteIMG");
        ASSERT_TRUE(finestre.servizi.errori.isEmpty())
            << finestre.servizi.errori.join('\n').toStdString();
    }

    // "Salva" to a new file, and that file's lines read back.
    Righe salvaERileggi() {
        const QString file = cartella.filePath(QStringLiteral("salvata%1.dri").arg(++salvataggi));
        finestre.servizi.fileDaSalvare.push_back(file);
        clicca(finestre.menu, "SalvaReteIMG");
        return leggiFileTesto(file.toStdString()).righe;
    }

    // "ModNod" with the gestures of the user inside the dialog, which they must close.
    void modificaNodi(std::function<void(TModificaNodi&)> gesti) {
        quandoAperto<TModificaNodi>(std::move(gesti));
        clicca(finestre.menu, "ModificaNodiIMG");
    }
    void modificaArchi(std::function<void(TModificaArchi&)> gesti) {
        quandoAperto<TModificaArchi>(std::move(gesti));
        clicca(finestre.menu, "ModificaArchiIMG");
    }

    const Righe& righe() const { return finestre.menu.datirete().righe(); }

    QTemporaryDir cartella;
    int salvataggi = 0;
    FinestreProva finestre;
};

// ---- node dialog ----

QLineEdit& testo(QWidget& dialogo, const char* nome) {
    return controllo<QLineEdit>(dialogo, nome);
}
QCheckBox& casella(QWidget& dialogo, const char* nome) {
    return controllo<QCheckBox>(dialogo, nome);
}
QComboBox& pompe(QWidget& dialogo) {
    return controllo<QComboBox>(dialogo, "numeropompaTXT");
}
QStringList voci(const QComboBox& lista) {
    QStringList risultato;
    for (int i = 0; i < lista.count(); ++i) {
        risultato.append(lista.itemText(i));
    }
    return risultato;
}

void trovaNodo(TModificaNodi& dialogo, const QString& numero) {
    testo(dialogo, "nodoTXT").setText(numero);
    clicca(dialogo, "TrovaNodo");
}

// What the dialog shows: outflow, the two boxes, the head field, the pump list.
struct StatoNodo {
    QString portata;
    bool serbatoio;
    QString carico;
    bool caricoAttivo;
    bool pompa;
    QStringList pompe;
    QString pompaScelta;
};

void verificaStato(TModificaNodi& dialogo, const StatoNodo& atteso, const char* caso) {
    SCOPED_TRACE(caso);
    EXPECT_EQ(testo(dialogo, "portataTXT").text(), atteso.portata);
    EXPECT_EQ(casella(dialogo, "serbatoioTXT").isChecked(), atteso.serbatoio);
    EXPECT_EQ(testo(dialogo, "caricoTXT").text(), atteso.carico);
    EXPECT_EQ(testo(dialogo, "caricoTXT").isEnabled(), atteso.caricoAttivo);
    EXPECT_EQ(casella(dialogo, "pompaTXT").isChecked(), atteso.pompa);
    EXPECT_EQ(pompe(dialogo).isEnabled(), atteso.pompa);
    EXPECT_EQ(voci(pompe(dialogo)), atteso.pompe);
    EXPECT_EQ(pompe(dialogo).currentText(), atteso.pompaScelta);
}

const QStringList TrePompe{"1", "2", "3"};

// Find in one session, so each look-up starts from what the one before left.
TEST_F(Modifiche, TrovaNodoMostraOgniSpecieDiNodo) {
    apri(reteDiProva());
    modificaNodi([](TModificaNodi& dialogo) {
        verificaStato(dialogo, {"0,00", false, "0,00", false, false, {}, ""}, "apertura");
        EXPECT_TRUE(testo(dialogo, "nodoTXT").text().isEmpty());

        trovaNodo(dialogo, "3");
        verificaStato(dialogo, {"0,02", false, "0", false, true, TrePompe, "2"}, "pompa 2");
        // the pump box was already checked: its rule does not run again
        trovaNodo(dialogo, "3");
        verificaStato(dialogo, {"0,02", false, "00,0", false, true, TrePompe, "2"},
                      "pompa trovata due volte");
        trovaNodo(dialogo, "2");
        verificaStato(dialogo, {"0,00", true, "45", true, false, {}, ""}, "serbatoio");
        trovaNodo(dialogo, "1");
        verificaStato(dialogo, {"0,01", false, "00,0", false, false, {}, ""}, "ordinario");
        for (const char* assente : {"03", " 3", "9"}) {
            trovaNodo(dialogo, assente);
            verificaStato(dialogo, {"0,01", false, "00,0", false, false, {}, ""}, assente);
        }
        clicca(dialogo, "Annulla");
    });
    EXPECT_EQ(righe(), reteDiProva()) << "Find and Cancel leave the network as it was";

    // Opening again resets what the last session left.
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "3");
        clicca(dialogo, "Annulla");
    });
    modificaNodi([](TModificaNodi& dialogo) {
        verificaStato(dialogo, {"0,00", false, "0,00", false, false, {}, ""}, "riapertura");
        EXPECT_TRUE(testo(dialogo, "nodoTXT").text().isEmpty());
        clicca(dialogo, "Annulla");
    });
}

// Enter finds from the number field; in a value field it neither finds again
// over the typed values nor confirms them.
TEST_F(Modifiche, InvioCercaDalNumeroSoltanto) {
    apri(reteDiProva());
    modificaNodi([](TModificaNodi& dialogo) {
        testo(dialogo, "nodoTXT").setText("2");
        QTest::keyClick(&testo(dialogo, "nodoTXT"), Qt::Key_Return);
        EXPECT_EQ(testo(dialogo, "caricoTXT").text(), "45");
        testo(dialogo, "caricoTXT").setText("50");
        QTest::keyClick(&testo(dialogo, "caricoTXT"), Qt::Key_Return);
        EXPECT_EQ(testo(dialogo, "caricoTXT").text(), "50");
        EXPECT_TRUE(dialogo.isVisible());
        clicca(dialogo, "Annulla");
    });
    modificaArchi([](TModificaArchi& dialogo) {
        testo(dialogo, "NodoIniziale").setText("2");
        testo(dialogo, "NodoFinale").setText("3");
        QTest::keyClick(&testo(dialogo, "NodoFinale"), Qt::Key_Return);
        EXPECT_EQ(testo(dialogo, "diametro").text(), "300");
        testo(dialogo, "diametro").setText("350");
        QTest::keyClick(&testo(dialogo, "diametro"), Qt::Key_Return);
        EXPECT_EQ(testo(dialogo, "diametro").text(), "350");
        EXPECT_TRUE(dialogo.isVisible());
        clicca(dialogo, "Annulla");
    });
    EXPECT_EQ(righe(), reteDiProva());
}

// A dialog's keys reach it once it is the active window.
void attiva(QWidget& finestra) {
    finestra.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    // On a busy machine a window closed just before may hand its activation
    // over late, to another window: the keys would then miss this one.
    EXPECT_TRUE(QTest::qWaitFor([&finestra] {
        QCoreApplication::processEvents();
        if (QGuiApplication::focusWindow() != finestra.windowHandle()) {
            finestra.activateWindow();
            return false;
        }
        return QApplication::activeWindow() == &finestra;
    }));
}

// The dialog closed by the keys; left open, it is closed here and fails.
void chiusoDaSe(QDialog& dialogo) {
    EXPECT_FALSE(dialogo.isVisible());
    if (dialogo.isVisible()) {
        dialogo.reject();
    }
}

// Ctrl+Enter confirms from any field, a look-up field included, with either
// Enter key: the values typed are written and the dialog closes.
TEST_F(Modifiche, CtrlInvioConfermaDaOgniCampo) {
    apri(reteDiProva());
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "2");
        testo(dialogo, "caricoTXT").setText("50");
        attiva(dialogo);
        QTest::keyClick(&testo(dialogo, "caricoTXT"), Qt::Key_Enter,
                        Qt::ControlModifier | Qt::KeypadModifier);
        chiusoDaSe(dialogo);
    });
    modificaArchi([](TModificaArchi& dialogo) {
        testo(dialogo, "NodoIniziale").setText("2");
        testo(dialogo, "NodoFinale").setText("3");
        clicca(dialogo, "TrovaArco");
        testo(dialogo, "diametro").setText("350");
        attiva(dialogo);
        QTest::keyClick(&testo(dialogo, "NodoFinale"), Qt::Key_Return, Qt::ControlModifier);
        chiusoDaSe(dialogo);
    });
    const Documento& documento = finestre.menu.datirete();
    EXPECT_EQ(RecordNodo(documento, static_cast<std::size_t>(documento.cercaNodo("2"))).carico(),
              "50");
    EXPECT_EQ(documento.righe().at(documento.cercaArchi("2", "3").front() + 11), "350");
}

TEST_F(Modifiche, UnNodoOrdinarioDiventaSerbatoioESpostaTuttoDiDueRighe) {
    apri(reteDiProva());
    const auto revisione = finestre.menu.datirete().revisione();
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "1");
        testo(dialogo, "portataTXT").setText("0,015");
        casella(dialogo, "serbatoioTXT").setChecked(true);
        testo(dialogo, "caricoTXT").setText("35,5");
        clicca(dialogo, "ConfermaModifiche");
    });
    EXPECT_GT(finestre.menu.datirete().revisione(), revisione);
    EXPECT_EQ(salvaERileggi(), unisci({Intestazione, nodo("1", "100", "100", "0,015", "si", "no"),
                                       carico("35,5"), Serbatoio2, Pompa3, Nodo4, Arco1, Arco2}));
    // the circle repainted in place in the reservoir style
    const QImage& disegno = finestre.menu.tela().immagine();
    EXPECT_EQ(colore(disegno, 100, 90), QColor(0, 0, 255));
    EXPECT_EQ(colore(disegno, 105, 105), QColor(79, 167, 255));
}

// A confirmed modification is one undo step: the lines and the circle come
// back as they were, and redo writes the modification again.
TEST_F(Modifiche, UnaModificaSiAnnullaESiRipristina) {
    apri(reteDiProva());
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "1");
        casella(dialogo, "serbatoioTXT").setChecked(true);
        testo(dialogo, "caricoTXT").setText("35,5");
        clicca(dialogo, "ConfermaModifiche");
    });
    const Righe modificate = righe();
    ASSERT_NE(modificate, reteDiProva());
    finestre.menu.AnnullaClick();
    EXPECT_EQ(righe(), reteDiProva());
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 105, 105), QColor(Qt::white));
    EXPECT_FALSE(finestre.menu.modificata());
    finestre.menu.RipristinaClick();
    EXPECT_EQ(righe(), modificate);
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 105, 105), QColor(79, 167, 255));
}

// Where the focus rests after a dialog, in the empty "Lunghezza" box, Ctrl+Z
// and Ctrl+Y undo and redo the network; a box with typing of its own undoes
// that first. The drawing's menu names the step, and is disabled without one.
TEST_F(Modifiche, CtrlZDallaCasellaVuotaAnnullaLaRete) {
    apri(reteDiProva());
    TmenuGEN& menu = finestre.menu;
    const QAction& annulla = controllo<QAction>(menu, "Annulla");
    const QAction& ripristina = controllo<QAction>(menu, "Ripristina");
    EXPECT_FALSE(annulla.isEnabled());
    EXPECT_EQ(annulla.text(), QStringLiteral("Annulla"));
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "1");
        casella(dialogo, "serbatoioTXT").setChecked(true);
        clicca(dialogo, "ConfermaModifiche");
    });
    const Righe modificate = righe();
    EXPECT_TRUE(annulla.isEnabled());
    EXPECT_EQ(annulla.text(), QStringLiteral("Annulla modifica del nodo"));
    EXPECT_FALSE(ripristina.isEnabled());

    menu.show();
    attiva(menu);
    QLineEdit& lunghezza = testo(menu, "Lunghezza");
    lunghezza.setFocus();
    QTest::keyClick(&lunghezza, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(righe(), reteDiProva());
    EXPECT_EQ(ripristina.text(), QStringLiteral("Ripristina modifica del nodo"));
    QTest::keyClick(&lunghezza, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(righe(), modificate);

    QTest::keyClicks(&lunghezza, QStringLiteral("12"));
    QTest::keyClick(&lunghezza, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(lunghezza.text().isEmpty());
    EXPECT_EQ(righe(), modificate);
    QTest::keyClick(&lunghezza, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(righe(), reteDiProva());
    menu.hide();
}

TEST_F(Modifiche, UnSerbatoioDiventaPompaETieneLaVecchiaCoppia) {
    apri(reteDiProva());
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "2");
        casella(dialogo, "pompaTXT").setChecked(true);
        EXPECT_FALSE(casella(dialogo, "serbatoioTXT").isChecked());
        pompe(dialogo).setCurrentIndex(2);
        clicca(dialogo, "ConfermaModifiche");
    });
    const Righe attese = unisci({Intestazione, Nodo1, nodo("2", "300", "100", "0,00", "no", "3"),
                                 carico("45"), Pompa3, Nodo4, Arco1, Arco2});
    EXPECT_EQ(salvaERileggi(), attese);
    EXPECT_EQ(colore(finestre.menu.tela().immagine(), 300, 90), QColor(0, 128, 0))
        << "repainted as a pump node";

    // A reservoir again: a new pair in front of the old one, and Find shows it.
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "2");
        verificaStato(dialogo, {"0,00", false, "0", false, true, TrePompe, "3"}, "pompa 3");
        casella(dialogo, "serbatoioTXT").setChecked(true);
        testo(dialogo, "caricoTXT").setText("40");
        clicca(dialogo, "ConfermaModifiche");
    });
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "2");
        verificaStato(dialogo, {"0,00", true, "40", true, false, {}, ""}, "serbatoio di nuovo");
        clicca(dialogo, "Annulla");
    });
    EXPECT_EQ(salvaERileggi(),
              unisci({Intestazione, Nodo1, nodo("2", "300", "100", "0,00", "si", "no"),
                      carico("40"), carico("45"), Pompa3, Nodo4, Arco1, Arco2}));
}

// The values go to the node whose number the field holds at Confirm, the
// first of two that carry it; an empty pump choice is stored empty.
TEST_F(Modifiche, ConfermaScriveNelPrimoNodoColNumeroDelCampo) {
    apri(unisci({reteDiProva(), nodo("4", "500", "500", "0,09", "no", "no")}));
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "1");
        testo(dialogo, "nodoTXT").setText("4");
        casella(dialogo, "pompaTXT").setChecked(true);
        clicca(dialogo, "ConfermaModifiche");
    });
    EXPECT_EQ(salvaERileggi(), unisci({Intestazione, Nodo1, Serbatoio2, Pompa3,
                                       nodo("4", "100", "300", "0,01", "no", ""), Arco1, Arco2,
                                       nodo("4", "500", "500", "0,09", "no", "no")}));
}

TEST_F(Modifiche, ConfermaSenzaNodoChiudeENonCambiaNulla) {
    apri(reteDiProva());
    const auto revisione = finestre.menu.datirete().revisione();
    const QImage prima = finestre.menu.tela().immagine();
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "1");
        testo(dialogo, "nodoTXT").setText("01");
        casella(dialogo, "serbatoioTXT").setChecked(true);
        clicca(dialogo, "ConfermaModifiche");
    });
    EXPECT_FALSE(finestre.modificaNodi.isVisible());
    EXPECT_EQ(righe(), reteDiProva());
    EXPECT_EQ(finestre.menu.datirete().revisione(), revisione);
    EXPECT_EQ(finestre.menu.tela().immagine(), prima);
}

// ---- arc dialog ----

void cercaArco(TModificaArchi& dialogo, const QString& da, const QString& a) {
    testo(dialogo, "NodoIniziale").setText(da);
    testo(dialogo, "NodoFinale").setText(a);
    clicca(dialogo, "TrovaArco");
}

QStringList campiArco(TModificaArchi& dialogo) {
    QStringList campi;
    for (const char* nome :
         {"NodoInizialeN", "NodoFinaleN", "Lunghezza", "scabrezza", "diametro"}) {
        campi.append(testo(dialogo, nome).text());
    }
    campi.append(controllo<QComboBox>(dialogo, "materiale").currentText());
    return campi;
}

TEST_F(Modifiche, TrovaArcoInEntrambiIVersi) {
    apri(reteDiProva());
    modificaArchi([](TModificaArchi& dialogo) {
        const QStringList atteso{"4", "1", "200", "90", "150", "acciaio"};
        cercaArco(dialogo, "4", "1");
        EXPECT_EQ(campiArco(dialogo), atteso);
        controllo<QComboBox>(dialogo, "materiale").setCurrentIndex(2);
        cercaArco(dialogo, "1", "4");
        EXPECT_EQ(campiArco(dialogo), atteso) << "as stored, whatever the search order";
        cercaArco(dialogo, "1", "04");
        EXPECT_EQ(campiArco(dialogo), atteso) << "no match changes nothing";
        clicca(dialogo, "Annulla");
    });
    EXPECT_EQ(righe(), reteDiProva());

    // Opening again empties every field and keeps the material.
    modificaArchi([](TModificaArchi& dialogo) {
        EXPECT_EQ(campiArco(dialogo), (QStringList{"", "", "", "", "", "acciaio"}));
        EXPECT_TRUE(testo(dialogo, "NodoIniziale").text().isEmpty());
        EXPECT_TRUE(testo(dialogo, "NodoFinale").text().isEmpty());
        clicca(dialogo, "Annulla");
    });
}

// Two pipes between nodes 2 and 3, one each way: Find shows the later one,
// Confirm writes both with the new pair's orientation.
TEST_F(Modifiche, DueArchiParalleliRiscrittiEntrambi) {
    apri(unisci({reteDiProva(), arco("3", "3", "2", "210", "85", "250", "1,78")}));
    modificaArchi([](TModificaArchi& dialogo) {
        cercaArco(dialogo, "2", "3");
        EXPECT_EQ(campiArco(dialogo), (QStringList{"3", "2", "210", "85", "250", "cemento"}));
        testo(dialogo, "Lunghezza").setText("190");
        testo(dialogo, "diametro").setText("<b>200</b>");
        controllo<QComboBox>(dialogo, "materiale").setCurrentIndex(0);
        clicca(dialogo, "ConfermaModifiche");
    });
    EXPECT_EQ(salvaERileggi(), unisci({Intestazione, Nodo1, Serbatoio2, Pompa3, Nodo4, Arco1,
                                       arco("2", "3", "2", "190", "85", "<b>200</b>", "2,00"),
                                       arco("3", "3", "2", "190", "85", "<b>200</b>", "2,00")}));
}

// Typed text leaves the exponent as it was, also when it spells an entry's
// name and Enter is pressed on it.
TEST_F(Modifiche, UnMaterialeScrittoLasciaLEsponente) {
    for (const char* scritto : {"pvc", "ghisa"}) {
        SCOPED_TRACE(scritto);
        apri(reteDiProva());
        modificaArchi([scritto](TModificaArchi& dialogo) {
            cercaArco(dialogo, "1", "4");
            testo(dialogo, "NodoInizialeN").setText("1");
            testo(dialogo, "NodoFinaleN").setText("4");
            testo(dialogo, "scabrezza").setText("75");
            QLineEdit* materiale = controllo<QComboBox>(dialogo, "materiale").lineEdit();
            materiale->selectAll();
            QTest::keyClicks(materiale, QString::fromLatin1(scritto));
            QTest::keyClick(materiale, Qt::Key_Return);
            clicca(dialogo, "ConfermaModifiche");
        });
        EXPECT_EQ(salvaERileggi(),
                  unisci({Intestazione, Nodo1, Serbatoio2, Pompa3, Nodo4,
                          arco("1", "1", "4", "200", "75", "150", "1,82"), Arco2}));
    }

    // Find chooses the stored material again, over the typed text.
    modificaArchi([](TModificaArchi& dialogo) {
        cercaArco(dialogo, "1", "4");
        EXPECT_EQ(controllo<QComboBox>(dialogo, "materiale").currentText(), "acciaio");
        clicca(dialogo, "Annulla");
    });
}

// A pipe written without its exponent line, directly followed by node 5:
// Confirm gives it the line instead of overwriting the node's marker.
TEST_F(Modifiche, UnArcoDi13RigheRiceveLEsponenteEIlNodoSeguenteResta) {
    Righe legacy = arco("3", "1", "2", "120", "90", "100", "");
    legacy.pop_back();
    apri(unisci({reteDiProva(), legacy, nodo("5", "200", "200", "0,04", "no", "no")}));
    modificaArchi([](TModificaArchi& dialogo) {
        controllo<QComboBox>(dialogo, "materiale").setCurrentIndex(1);
        cercaArco(dialogo, "1", "2");
        EXPECT_EQ(campiArco(dialogo), (QStringList{"1", "2", "120", "90", "100", "acciaio"}))
            << "the marker line is no exponent: the material stays";
        controllo<QComboBox>(dialogo, "materiale").setCurrentIndex(0);
        clicca(dialogo, "ConfermaModifiche");
    });
    EXPECT_EQ(salvaERileggi(),
              unisci({reteDiProva(), arco("3", "1", "2", "120", "90", "100", "2,00"),
                      nodo("5", "200", "200", "0,04", "no", "no")}));
    modificaNodi([](TModificaNodi& dialogo) {
        trovaNodo(dialogo, "5");
        EXPECT_EQ(testo(dialogo, "portataTXT").text(), "0,04") << "node 5 is still found";
        clicca(dialogo, "Annulla");
    });
}

TEST_F(Modifiche, ConfermaArcoSenzaCorrispondenzaChiudeENonCambiaNulla) {
    apri(reteDiProva());
    modificaArchi([](TModificaArchi& dialogo) {
        cercaArco(dialogo, "1", "4");
        testo(dialogo, "NodoFinale").setText("3");
        clicca(dialogo, "ConfermaModifiche");
    });
    EXPECT_FALSE(finestre.modificaArchi.isVisible());
    EXPECT_EQ(righe(), reteDiProva());
}

// ---- data overlay ----

TEST_F(Modifiche, DettagliMostraIDatiENascondiLiToglie) {
    apri(reteDiProva());
    const QImage& disegno = finestre.menu.tela().immagine();
    const QColor verdeScuro(0, 64, 0);
    EXPECT_TRUE(riquadroDelColore(disegno, verdeScuro, disegno.rect()).isEmpty());

    clicca(finestre.menu, "MostraProprietaIMG");
    // the reservoir's head above right of node 2 at (300, 100)
    EXPECT_FALSE(riquadroDelColore(disegno, QColor(0, 0, 128), QRect(310, 85, 40, 11)).isEmpty());
    EXPECT_FALSE(riquadroDelColore(disegno, verdeScuro, disegno.rect()).isEmpty());

    clicca(finestre.menu, "NascondiProprietaIMG");
    Tela semplice;
    semplice.impostaCarattere(finestre.menu.tela().carattere());
    semplice.impostaColoreCarattere(finestre.menu.tela().coloreCarattere());
    PuntoEtichetta punto;
    ridisegnaRete(semplice, finestre.menu.datirete(), punto, finestre.menu.sfondo());
    EXPECT_EQ(disegno, semplice.immagine());
    EXPECT_EQ(righe(), reteDiProva());
}

} // namespace
} // namespace bv::test
