// EPANET exchange from the drawing's right-click menu: the export writes the
// network's input file and gathers its warnings in one notice; the import
// replaces the network as opening a file does, or leaves it untouched.
#include "finestre_prova.h"
#include "test_disegno_rete_aiuti.h"

#include "document/file_rete.h"
#include "esporta/inp_esporta.h"
#include "solver/calcolo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

using Righe = std::vector<std::string>;

// Each test gets its own folder and its own windows. The scripted services hold queues of answers,
// filled before the action that needs them, and lists of the errors, notices, questions and
// dialogs that came up. The folder is declared before the windows, so it is deleted after they are
// gone.
class ScambioEpanet : public ::testing::Test {
  protected:
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }

    // The example network copied into the test folder, then opened.
    void apriEsempio(const QString& nome) {
        const QString copia = percorso(nome);
        // Working on a copy keeps the files that a test writes beside the network out of the
        // examples folder. QFile::copy refuses an existing target, so a test can open the same
        // example only once.
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRENNVALE_ESEMPI "/") + nome, copia));
        finestre.servizi.fileDaAprire.push_back(copia);
        clicca(finestre.menu, "ApriReteIMG");
        ASSERT_TRUE(finestre.servizi.errori.isEmpty());
    }

    void voce(const char* nome) {
        // The entries are looked up as children of the drawing, by object name and not by their
        // visible text. trigger() runs the whole command, dialogs included, before it returns.
        auto* azione = controllo<QWidget>(finestre.menu, "disegno")
                           .findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_NE(azione, nullptr) << nome;
        azione->trigger();
    }

    QTemporaryDir cartella;
    FinestreProva finestre;
};

TEST_F(ScambioEpanet, IlMenuDelDisegnoOffreLeSueVoci) {
    const QWidget& disegno = controllo<QWidget>(finestre.menu, "disegno");
    // With this policy Qt builds the right-click menu from the widget's own actions, so the list
    // read below is the menu, in its order. The separator counts as an action with empty text.
    EXPECT_EQ(disegno.contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList voci;
    for (const QAction* azione : disegno.actions()) {
        voci.append(azione->text());
    }
    EXPECT_EQ(voci, (QStringList{QStringLiteral("Annulla"), QStringLiteral("Ripristina"),
                                 QString(), QStringLiteral("Esporta in formato EPANET (.inp)…"),
                                 QStringLiteral("Importa da EPANET (.inp)…"),
                                 QStringLiteral("Dimensiona…")}));
}

// One notice lists every warning; a network EPANET reproduces exactly gets none.
TEST_F(ScambioEpanet, EsportaScriveIlFileEMostraLeAvvertenzeInUnSoloAvviso) {
    const struct {
        const char* esempio;
        int avvertenze;
    } Casi[] = {{"prova.dri", 0}, {"paese.dri", 2}};
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.esempio);
        // The same windows serve both cases, so the notices of the first must not count for the
        // second. Errors are left to pile up and are checked once at the end.
        finestre.servizi.avvisi.clear();
        apriEsempio(QString::fromLatin1(caso.esempio));
        const QString file = percorso(QString::fromLatin1(caso.esempio) + QStringLiteral(".inp"));
        finestre.servizi.fileDaSalvare.push_back(file);
        voce("EsportaInp");

        const FiltroFile& dialogo = finestre.servizi.dialoghiSalvati.last();
        EXPECT_EQ(dialogo.filtro, QStringLiteral("EPANET (*.inp)"));
        EXPECT_EQ(dialogo.estensione, QStringLiteral("inp"));
        // The proposed name is the open file without its four-character ".dri", in the same
        // folder: prova.dri gives prova.
        EXPECT_EQ(dialogo.nomeProposto, percorso(QString::fromLatin1(caso.esempio).chopped(4)));
        // The exporter is called directly on the same lines, so this test checks that the window
        // writes its result unchanged, not the format itself.
        const InpEsportato atteso = esportaInp(finestre.menu.datirete().righe());
        EXPECT_EQ(leggiFileTesto(file.toStdString()).righe, atteso.righe);
        if (caso.avvertenze == 0) {
            EXPECT_TRUE(finestre.servizi.avvisi.isEmpty());
            continue;
        }
        ASSERT_EQ(finestre.servizi.avvisi.size(), 1);
        const QStringList righe = finestre.servizi.avvisi.front().split(QLatin1Char('\n'));
        // One heading line, then one line per warning: paese.dri has two, so three lines, and
        // righe[2] carries the second warning, avvisi[1].
        ASSERT_EQ(righe.size(), caso.avvertenze + 1);
        EXPECT_EQ(righe[2], QStringLiteral("- ") + QString::fromStdString(atteso.avvisi[1]));
    }
    EXPECT_TRUE(finestre.servizi.errori.isEmpty());
}

TEST_F(ScambioEpanet, EsportaAnnullataOReteIlleggibileNonScriveNulla) {
    apriEsempio(QStringLiteral("prova.dri"));
    // An empty optional stands for a dialog the user cancels.
    finestre.servizi.fileDaSalvare.push_back(std::nullopt);
    voce("EsportaInp");
    EXPECT_EQ(finestre.servizi.dialoghiSalvati.size(), 1);

    // A length that is not a number: the error comes before any dialog.
    finestre.menu.datirete().aggiungiArco({.numero = "3",
                                           .nodoIniziale = "1",
                                           .nodoFinale = "2",
                                           .lunghezza = "dieci",
                                           .scabrezza = "90",
                                           .diametro = "100"});
    voce("EsportaInp");
    // Still the one dialog from the cancelled export: the network is converted before a file name
    // is asked for.
    EXPECT_EQ(finestre.servizi.dialoghiSalvati.size(), 1);
    ASSERT_EQ(finestre.servizi.errori.size(), 1);
    EXPECT_TRUE(finestre.servizi.errori.front().contains(QStringLiteral("'dieci'")));
    EXPECT_TRUE(finestre.servizi.avvisi.isEmpty());
    // The copied example is still the only file in the folder, so neither attempt left an empty or
    // partial export behind.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"prova.dri"});
}

// The imported network takes the place of the current one, like an opened
// file: counters, node images, drawing, empty panel; the dropped parts of the
// file are told in one notice, which says where the mapping of EPANET ids went.
TEST_F(ScambioEpanet, ImportaSostituisceLaReteEDiceCosaHaTralasciato) {
    apriEsempio(QStringLiteral("paese.dri"));
    // Text left in the pipe panel, to see that the import clears it as opening a file does.
    controllo<QLineEdit>(finestre.menu, "Lunghezza").setText(QStringLiteral("12"));
    const QString inp = percorso(QStringLiteral("quartiere.inp"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRENNVALE_DATI_TEST "/quartiere_lps_hw.inp"), inp));
    finestre.servizi.fileDaAprire.push_back(inp);
    voce("ImportaInp");

    EXPECT_EQ(finestre.servizi.dialoghiAperti.last().filtro, QStringLiteral("EPANET (*.inp)"));
    TmenuGEN& menu = finestre.menu;
    // The whole document is compared with a stored one, line by line; the counts below check that
    // the window's counters and node images followed it.
    EXPECT_EQ(menu.datirete().righe(),
              leggiFileTesto(BRENNVALE_DATI_TEST "/quartiere_lps_hw.txt").righe);
    EXPECT_EQ(menu.numeroNodi(), 5);
    EXPECT_EQ(menu.numeroArchi(), 4);
    EXPECT_EQ(contaImmaginiNodi(menu), 5);
    EXPECT_FALSE(menu.inserimentoNodi());
    EXPECT_TRUE(controllo<QLineEdit>(menu, "Lunghezza").text().isEmpty());
    EXPECT_FALSE(controllo<QToolButton>(menu, "CambiaSfondoIMG").isEnabled());
    // Node 1 sits at (187, 187): its black ring, and nothing of the town before.
    EXPECT_FALSE(
        riquadroDelColore(menu.tela().immagine(), Qt::black, QRect(176, 176, 23, 23)).isEmpty());
    EXPECT_TRUE(finestre.servizi.errori.isEmpty());
    EXPECT_TRUE(finestre.servizi.domande.isEmpty());
    ASSERT_EQ(finestre.servizi.avvisi.size(), 1);
    const QString& avviso = finestre.servizi.avvisi.front();
    EXPECT_TRUE(avviso.startsWith(QStringLiteral("Importazione da EPANET:")));
    // The line breaks on both sides pin the entire line, so PU1 must be the only pump listed.
    EXPECT_TRUE(avviso.contains(QStringLiteral("\n- pompe: PU1\n")));
    // The mapping goes beside the input file, with .mappa.csv in place of .inp.
    const QString mappa = percorso(QStringLiteral("quartiere.mappa.csv"));
    // The mapping paragraph has to close the notice, after the list of dropped parts, with its
    // path in the platform's own separators.
    EXPECT_TRUE(avviso.endsWith(QStringLiteral("\n\nCorrispondenza tra identificativi EPANET e "
                                               "numeri di nodi e tubazioni salvata in:\n") +
                                QDir::toNativeSeparators(mappa)))
        << avviso.toStdString();
    const Righe righeMappa = leggiFileTesto(mappa.toStdString()).righe;
    ASSERT_FALSE(righeMappa.empty());
    EXPECT_EQ(righeMappa.front(), "Elemento;Id EPANET;Numero");
    // The full list behind "Mostra dettagli".
    ASSERT_EQ(finestre.servizi.dettagli.size(), 1);
    EXPECT_TRUE(finestre.servizi.dettagli.front().contains(QStringLiteral("\n- curve: C1\n")));
}

// A pump and a valve left out cut J2, J3 and J5 off the reservoir: the
// program offers to remove them with their pipes. Sì removes them as one
// undo step and the mapping speaks of the network that is left; No keeps them.
class NodiStaccatiAllImportazione : public ScambioEpanet {
  protected:
    void importa(Risposta risposta) {
        const QString inp = percorso(QStringLiteral("staccati.inp"));
        QFile file(inp);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Nodes are numbered in file order, J1 to J5 as 1 to 5 and R as 6. Pipes join R, J1 and J4
        // on one side and J2, J3 and J5 on the other. Only the pump J1-J2 and the valve J4-J5 link
        // the two groups, and neither is imported, hence the 2, 3, 5 in the question.
        file.write("[JUNCTIONS]\n J1 0 1\n J2 0 1\n J3 0 1\n J4 0 1\n J5 0 1\n"
                   "[RESERVOIRS]\n R 50\n"
                   "[PIPES]\n P1 R J1 100 100 0.011\n P2 J2 J3 100 100 0.011\n"
                   " P3 J1 J4 100 100 0.011\n P4 J3 J5 100 100 0.011\n"
                   "[PUMPS]\n PU J1 J2 HEAD C1\n[VALVES]\n V1 J4 J5 100 PRV 30 0\n"
                   "[OPTIONS]\n Units LPS\n Headloss C-M\n");
        // Closing flushes the text to disk, so the import reads the complete file.
        file.close();
        finestre.servizi.fileDaAprire.push_back(inp);
        // The answer has to be queued before the import starts, since the question comes up while
        // voce is still running.
        finestre.servizi.risposte.push_back(risposta);
        voce("ImportaInp");
        ASSERT_EQ(finestre.servizi.domande.size(), 1);
        EXPECT_TRUE(finestre.servizi.domande.front().startsWith(QStringLiteral(
            "Nella rete importata questi nodi non sono collegati ad alcun serbatoio: 2, 3, 5 "
            "(3 nodi).")))
            << finestre.servizi.domande.front().toStdString();
        // Whichever answer is given, there is a single notice: the outcome of the removal is told
        // in it and not in a second one.
        ASSERT_EQ(finestre.servizi.avvisi.size(), 1);
    }

    Righe mappa() const {
        return leggiFileTesto(percorso(QStringLiteral("staccati.mappa.csv")).toStdString()).righe;
    }
};

TEST_F(NodiStaccatiAllImportazione, SiLiRimuoveInUnSoloPasso) {
    importa(Risposta::Si);
    TmenuGEN& menu = finestre.menu;
    // Six nodes less 2, 3 and 5 leave three; of the four pipes, P2 and P4 go with them.
    EXPECT_EQ(menu.numeroNodi(), 3);
    EXPECT_EQ(menu.numeroArchi(), 2);
    EXPECT_EQ(contaImmaginiNodi(menu), 3);
    EXPECT_TRUE(finestre.servizi.avvisi.front().contains(
        QStringLiteral("Rimossi 3 nodi non collegati ad alcun serbatoio e 2 tubazioni")));
    // The mapping gives the numbers after the removal closed the gaps: J4 goes from 4 to 2, R from
    // 6 to 3 and P3 from 3 to 2. Written with the earlier numbers, it would point to the wrong
    // nodes.
    EXPECT_EQ(mappa(), (Righe{"Elemento;Id EPANET;Numero", "nodo;J1;1", "nodo;J4;2", "nodo;R;3",
                              "tubazione;P1;1", "tubazione;P3;2"}));
    StatoCalcolo stato;
    // What is left can be calculated, as each remaining node reaches the reservoir.
    EXPECT_TRUE(EseguiCalcolo(menu.datirete().righe(), {}, stato, 1).completato);

    // A reference to the live action, so its text before the undo and its state after it are both
    // current.
    const QAction& annulla =
        *controllo<QWidget>(menu, "disegno").findChild<QAction*>(QStringLiteral("Annulla"));
    EXPECT_EQ(annulla.text(), QStringLiteral("Annulla rimozione dei nodi non collegati"));
    voce("Annulla");
    EXPECT_EQ(menu.numeroNodi(), 6);
    EXPECT_EQ(menu.numeroArchi(), 4);
    // One undo brings back all the nodes and pipes, and then nothing is left to undo: the import
    // itself is not a step, so the user cannot go back past it to the earlier network.
    EXPECT_FALSE(annulla.isEnabled());
}

TEST_F(NodiStaccatiAllImportazione, NoLiLascia) {
    importa(Risposta::No);
    EXPECT_EQ(finestre.menu.numeroNodi(), 6);
    EXPECT_EQ(finestre.menu.numeroArchi(), 4);
    EXPECT_FALSE(finestre.servizi.avvisi.front().contains(QStringLiteral("Rimossi")));
    EXPECT_EQ(mappa().size(), 11U);
    EXPECT_EQ(mappa()[5], "nodo;J5;5");
}

// Without any reservoir every node is cut off: nothing would be left to
// calculate, so no removal is offered.
TEST_F(ScambioEpanet, SenzaSerbatoiNessunaRimozioneOfferta) {
    const QString inp = percorso(QStringLiteral("senza.inp"));
    QFile file(inp);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[JUNCTIONS]\n J1 0 1\n J2 0 1\n[PIPES]\n P1 J1 J2 100 100 0.011\n"
               "[OPTIONS]\n Headloss C-M\n");
    file.close();
    finestre.servizi.fileDaAprire.push_back(inp);
    voce("ImportaInp");
    EXPECT_EQ(finestre.menu.numeroNodi(), 2);
    // No answer is queued either, as no question is expected. The notice names the nodes by their
    // EPANET ids and says they were already cut off in the file, not by the import.
    EXPECT_TRUE(finestre.servizi.domande.isEmpty());
    ASSERT_EQ(finestre.servizi.avvisi.size(), 1);
    EXPECT_TRUE(finestre.servizi.avvisi.front().contains(
        QStringLiteral("nodi senza collegamento a un serbatoio già nel file EPANET: J1, J2")))
        << finestre.servizi.avvisi.front().toStdString();
}

// The network is imported even where the mapping cannot be written; the
// notice says why.
TEST_F(ScambioEpanet, MappaNonScrivibileLaReteSiImportaLoStesso) {
    const QString inp = percorso(QStringLiteral("quartiere.inp"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRENNVALE_DATI_TEST "/quartiere_lps_hw.inp"), inp));
    // A folder already bearing the mapping's name makes it impossible to open a file there for
    // writing, whatever rights the test runs with.
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("quartiere.mappa.csv")));
    finestre.servizi.fileDaAprire.push_back(inp);
    voce("ImportaInp");
    EXPECT_EQ(finestre.menu.numeroNodi(), 5);
    ASSERT_EQ(finestre.servizi.avvisi.size(), 1);
    // The text stops at the colon because the reason after it comes from the failed write and may
    // differ between systems.
    EXPECT_TRUE(finestre.servizi.avvisi.front().contains(QStringLiteral(
        "Corrispondenza tra identificativi EPANET e numeri di nodi e tubazioni non salvata: ")))
        << finestre.servizi.avvisi.front().toStdString();
}

// An imported network is not saved yet: "Salva" proposes the input file's
// name in its folder, as an absolute path, never the network open before.
TEST_F(ScambioEpanet, ImportataSiSalvaAccantoAlFileInp) {
    // A network opened earlier leaves its own file name behind, which the save dialog must not
    // propose after the import.
    apriEsempio(QStringLiteral("paese.dri"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRENNVALE_DATI_TEST "/quartiere_lps_hw.inp"),
                            percorso(QStringLiteral("quartiere.inp"))));
    const QString lavoro = QDir::currentPath();
    // The input file is chosen by a bare relative name, which is valid only while this folder is
    // current. The old folder is restored before saving, so a path kept in relative form would no
    // longer lead to the test folder. The setting belongs to the whole process, hence the restore.
    ASSERT_TRUE(QDir::setCurrent(cartella.path()));
    finestre.servizi.fileDaAprire.push_back(QStringLiteral("quartiere.inp"));
    voce("ImportaInp");
    ASSERT_TRUE(QDir::setCurrent(lavoro));
    ASSERT_EQ(finestre.menu.numeroNodi(), 5);
    // The save is cancelled: only the name it proposes matters here.
    finestre.servizi.fileDaSalvare.push_back(std::nullopt);
    clicca(finestre.menu, "SalvaReteIMG");
    EXPECT_EQ(finestre.servizi.dialoghiSalvati.constLast().nomeProposto,
              percorso(QStringLiteral("quartiere")));
}

TEST_F(ScambioEpanet, ImportaAnnullataOFileCattivoLasciaLaReteComEra) {
    apriEsempio(QStringLiteral("prova.dri"));
    const Righe prima = finestre.menu.datirete().righe();
    // Taken before the attempts, to compare pixel by pixel: a failed import must not even redraw
    // something different.
    const QImage disegnoPrima = finestre.menu.tela().immagine();

    QFile cattivo(percorso(QStringLiteral("cattivo.inp")));
    ASSERT_TRUE(cattivo.open(QIODevice::WriteOnly));
    // The pipe on the fourth line ends at node 9, which is not among the junctions, so the error
    // can be checked for the right line number as well as the node.
    cattivo.write("[JUNCTIONS]\n 1 0\n[PIPES]\n 1 1 9 100 100 120\n");
    cattivo.close();
    const struct {
        std::optional<QString> scelto;
        // A null pointer means that no error is expected, as when the user cancels. For the file
        // that does not exist, the message only has to contain its name.
        const char* errore;
    } Casi[] = {
        {std::nullopt, nullptr},
        {cattivo.fileName(), "File EPANET, riga 4: il nodo 9 non esiste"},
        {percorso(QStringLiteral("manca.inp")), "manca.inp"},
    };
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.scelto.value_or(QStringLiteral("annullato")).toStdString());
        finestre.servizi.errori.clear();
        finestre.servizi.fileDaAprire.push_back(caso.scelto);
        voce("ImportaInp");
        if (caso.errore == nullptr) {
            EXPECT_TRUE(finestre.servizi.errori.isEmpty());
        } else {
            ASSERT_EQ(finestre.servizi.errori.size(), 1);
            EXPECT_TRUE(finestre.servizi.errori.front().contains(QString::fromUtf8(caso.errore)))
                << finestre.servizi.errori.front().toStdString();
        }
        // Checked after every attempt, cancelled or failed: document, counters, node images and
        // drawing must all still be those of prova.dri, with its three nodes and two pipes.
        EXPECT_EQ(finestre.menu.datirete().righe(), prima);
        EXPECT_EQ(finestre.menu.numeroNodi(), 3);
        EXPECT_EQ(finestre.menu.numeroArchi(), 2);
        EXPECT_EQ(contaImmaginiNodi(finestre.menu), 3);
        EXPECT_EQ(finestre.menu.tela().immagine(), disegnoPrima);
        EXPECT_TRUE(finestre.servizi.avvisi.isEmpty());
    }
}

} // namespace
} // namespace bv::test
