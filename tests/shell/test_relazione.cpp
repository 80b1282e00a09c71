// The technical report from the calculation window: shown as plain text in the
// report window, saved byte for byte as the command-line tool saves it,
// printed under its job title, and refused without a current calculation.
#include "dialoghi_modali.h"
#include "servizi_finti.h"

#include "document/file_rete.h"
#include "editor/testi_finestre.h"
#include "editor/tmenu_gen.h"
#include "presentation/tcalcolo.h"
#include "presentation/trelazione.h"
#include "shell/insieme_finestre.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

// The tests only read or copy this sample; everything they write goes into each test's own
// temporary folder.
const QString Esempio = QStringLiteral(BRENNVALE_ESEMPI "/prova.dri");
// The designer's line of the worked example (after "--PROGETTISTA--").
constexpr std::size_t RigaProgettista = 7;

// Opened without the Text flag, so line endings arrive untranslated and a comparison is truly byte
// for byte. A failed opening is recorded as a test failure and yields an empty array, which
// callers must not take for a match.
QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
    return file.readAll();
}

// Runs a program to its end and returns its standard output. A missing program, a run longer than
// a minute or a non-zero exit code is recorded without stopping the test, because gtest's ASSERT
// macros cannot be used in a function that returns a value.
QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess processo;
    processo.start(programma, argomenti);
    EXPECT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Drives the real tool buttons of a fresh window set, with the answers to file and print dialogs
// queued in the services object beforehand. Opening must precede calculating, and calculating must
// precede the report.
class Relazione : public ::testing::Test {
  protected:
    // Opens the network through "Apri" and calculates it in the calculation window.
    void apriECalcola(const QString& percorso) {
        // The path is queued first because click() runs the tool's handler before it returns.
        servizi.fileDaAprire.push_back(percorso);
        controllo<QToolButton>(insieme.menuGEN(), "ApriReteIMG").click();
        calcola();
    }
    // This is the calculation window's own tool, which runs the calculation; the main window's
    // tool of the same name opens the calculation window instead.
    void calcola() { controllo<QToolButton>(insieme.calcolo(), "CalcolaReteIMG").click(); }
    // When a report window opens, this call returns only after it is closed, so whatever must act
    // on that window has to be scheduled beforehand.
    void premiRelazione() { controllo<QToolButton>(insieme.calcolo(), "CreaRelazioneIMG").click(); }

    // The order of these members matters: widgets need the application object, and the window set
    // is built on the services, so both come before it and outlive it.
    QApplication& applicazione = applicazioneWidget();
    ServiziFinti servizi;
    InsiemeFinestre insieme{servizi};
    QTemporaryDir cartella;
};

TEST_F(Relazione, SalvataUgualeBytePerByteAQuellaDelloStrumentoARigaDiComando) {
    // A designer with markup and RTF group characters: shown and saved as typed.
    const QString rete = cartella.filePath(QStringLiteral("studio.dri"));
    {
        Documento documento;
        leggiFileRete(Esempio.toStdString(), documento);
        // The backslash is doubled only in the C++ literal; the name holds a single one. A
        // rich-text box would swallow the tags, and RTF gives a meaning to the braces and the
        // backslash, so a missing escape would show.
        documento.sostituisci(RigaProgettista, "<b>Studio {A}\\B</b>");
        scriviFileRete(rete.toStdString(), documento);
    }
    apriECalcola(rete);
    // Without a valid calculation no report window would open, and the checks below would only
    // look at empty values.
    ASSERT_TRUE(insieme.calcolo().calcoloValido());

    QString mostrato;
    QSize dimensione;
    QString titolo;
    // Scheduled before the button is pressed. It copies out what is checked later, and its final
    // reject() ends the modal window so that premiRelazione() can return.
    quandoAperto<TRelazione>([&](TRelazione& finestra) {
        mostrato = controllo<QPlainTextEdit>(finestra, "testo").toPlainText();
        dimensione = finestra.size();
        titolo = finestra.windowTitle();
        servizi.fileDaSalvare.push_back(cartella.filePath(QStringLiteral("finestra")));
        controllo<QToolButton>(finestra, "SalvaRisultatiIMG").click();
        finestra.reject();
    });
    premiRelazione();

    EXPECT_EQ(dimensione, QSize(580, 501));
    EXPECT_EQ(titolo, QStringLiteral("Relazione"));
    ASSERT_EQ(servizi.dialoghiSalvati.size(), 1);
    const FiltroFile& dialogo = servizi.dialoghiSalvati.constFirst();
    EXPECT_EQ(dialogo.titolo, QStringLiteral("Brennvale Modellizzatore di Reti Stradali"));
    EXPECT_EQ(dialogo.filtro, QStringLiteral("Microsoft Word (*.doc)"));
    // The proposal comes from the network's folder, not from the answer queued above, and carries
    // no extension.
    EXPECT_EQ(dialogo.nomeProposto, cartella.filePath(QStringLiteral("Risultati")));

    // The box shows the report's text, markup and all, as plain text.
    const QStringList paragrafi = mostrato.split(QLatin1Char('\n'));
    // At least seven paragraphs are needed: index 5 is read below, and the last paragraph must be
    // a different one.
    ASSERT_GT(paragrafi.size(), 6);
    EXPECT_TRUE(paragrafi[0].isEmpty());
    EXPECT_EQ(paragrafi[1], QStringLiteral("RELAZIONE TECNICA"));
    EXPECT_TRUE(paragrafi[5].contains(
        QStringLiteral("Analisi Lineare da <b>Studio {A}\\B</b> mediante il software")));
    EXPECT_TRUE(paragrafi[5].contains(QStringLiteral("versione  14-gen-2010")));
    EXPECT_EQ(paragrafi.constLast(),
              QStringLiteral("calcolo eseguito con Brennvale Modellizzatore Idraulico"));

    // The name without extension gets ".doc"; the bytes are the tool's.
    const QString daRigaDiComando = cartella.filePath(QStringLiteral("riga.doc"));
    // The tool reads the same network file as the window did, so the designer's special characters
    // pass through both paths.
    esegui(QStringLiteral(BRENNVALE_CALCOLA),
           {QStringLiteral("--relazione"), daRigaDiComando, rete});
    const QByteArray salvata = leggi(cartella.filePath(QStringLiteral("finestra.doc")));
    // Two unreadable files would both give empty arrays and compare equal, hence this check first.
    EXPECT_FALSE(salvata.isEmpty());
    EXPECT_EQ(salvata, leggi(daRigaDiComando));
    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();
}

// The report quotes the iterations label as it stands: after the run its
// count, and in the window opened again "iterazioni 000", as the label and
// the printed sheet show.
TEST_F(Relazione, CitaLEtichettaDelleIterazioniComeSta) {
    apriECalcola(Esempio);
    ASSERT_TRUE(insieme.calcolo().calcoloValido());
    const QString dopoIlCalcolo = insieme.calcolo().testoIterazioni();
    // If the run left the label at its reset value, the two quotations could not be told apart.
    ASSERT_NE(dopoIlCalcolo, QStringLiteral("iterazioni 000"));
    QStringList citate;
    // Each call adds one text to the list, provided that the report window really opens.
    const auto relazione = [&] {
        quandoAperto<TRelazione>([&](TRelazione& finestra) {
            citate.append(controllo<QPlainTextEdit>(finestra, "testo").toPlainText());
            finestra.reject();
        });
        premiRelazione();
    };
    relazione();
    // The windows nest: the report opens over the calculation window and closes first, then the
    // calculation window is rejected. Reopening that window resets the label but must still leave
    // a calculation to report on.
    quandoAperto<Tcalcolo>([&](Tcalcolo& finestra) {
        relazione();
        finestra.reject();
    });
    controllo<QToolButton>(insieme.menuGEN(), "CalcolaReteIMG").click();
    ASSERT_EQ(citate.size(), 2);
    // The leading words and the closing line break pin the whole label, so extra text after it
    // would fail.
    EXPECT_TRUE(citate[0].contains(QStringLiteral(" raggiunto con ") + dopoIlCalcolo + '\n'));
    EXPECT_TRUE(citate[1].contains(QStringLiteral(" raggiunto con iterazioni 000\n")));
}

TEST_F(Relazione, StampataSottoIlTitoloRelazioneESalvataggioAnnullatoNonScrive) {
    apriECalcola(Esempio);
    const QString pdf = cartella.filePath(QStringLiteral("relazione.pdf"));
    quandoAperto<TRelazione>([&](TRelazione& finestra) {
        // An empty optional stands for a dialog that the user cancels; here the save is cancelled,
        // and further down the second print.
        servizi.fileDaSalvare.push_back(std::nullopt);
        controllo<QToolButton>(finestra, "SalvaRisultatiIMG").click();
        servizi.stampeSuPdf.push_back(pdf);
        controllo<QToolButton>(finestra, "StampaIMG").click();
        servizi.stampeSuPdf.push_back(std::nullopt);
        controllo<QToolButton>(finestra, "StampaIMG").click();
        finestra.reject();
    });
    premiRelazione();

    // The network was opened from the samples folder, so the one accepted print is the only file
    // that may appear here.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{"relazione.pdf"});
    const QString stampato = esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The short headings are looked up in the text as extracted. The long phrase further down is
    // searched after simplified(), which turns the line breaks of wrapping into single spaces.
    EXPECT_TRUE(stampato.contains(QStringLiteral("RELAZIONE TECNICA")));
    EXPECT_TRUE(stampato.contains(QStringLiteral("4.2 VERIFICHE")));
    // Long paragraphs are wrapped on the page, not cut at its edge.
    EXPECT_TRUE(stampato.simplified().contains(
        QStringLiteral("sulle velocità nelle condotte e nei carichi sui nodi")));
    EXPECT_TRUE(stampato.contains(QStringLiteral("calcolo eseguito con Brennvale")));
    // The line break after the title in the pattern rules out a longer job title.
    EXPECT_TRUE(esegui(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Title:\\s+Relazione\\n"))));
    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();
}

// The listing and the report are proposed as "Risultati" in the open
// network's folder, and every print (listing, report, sheet) as the
// network's own name with ".pdf" there; before any network is opened, the
// bare name and no file.
TEST_F(Relazione, FilePropostiNellaCartellaDellaRete) {
    // Both dialogs are cancelled, since only the names they propose matter. It runs once without a
    // network and once with one.
    const auto salvaEStampaIlListato = [&] {
        servizi.fileDaSalvare.push_back(std::nullopt);
        controllo<QToolButton>(insieme.calcolo(), "SalvaRisultatiIMG").click();
        servizi.stampeSuPdf.push_back(std::nullopt);
        controllo<QToolButton>(insieme.calcolo(), "StampaIMG").click();
    };
    salvaEStampaIlListato();

    const QString rete = cartella.filePath(QStringLiteral("studio Rossi.dri"));
    // The space in the name shows that the PDF name keeps the whole base name and swaps only the
    // extension.
    ASSERT_TRUE(QFile::copy(Esempio, rete));
    apriECalcola(rete);
    salvaEStampaIlListato();
    quandoAperto<TRelazione>([&](TRelazione& finestra) {
        servizi.fileDaSalvare.push_back(std::nullopt);
        controllo<QToolButton>(finestra, "SalvaRisultatiIMG").click();
        servizi.stampeSuPdf.push_back(std::nullopt);
        controllo<QToolButton>(finestra, "StampaIMG").click();
        finestra.reject();
    });
    premiRelazione();
    servizi.stampeSuPdf.push_back(std::nullopt);
    controllo<QToolButton>(insieme.menuGEN(), "StampaReteIMG").click();

    const QString risultati = cartella.filePath(QStringLiteral("Risultati"));
    QStringList salvati;
    for (const FiltroFile& dialogo : servizi.dialoghiSalvati) {
        salvati.append(dialogo.nomeProposto);
    }
    // In order: the listing before any network, the listing after opening one, then the report.
    EXPECT_EQ(salvati, (QStringList{QStringLiteral("Risultati"), risultati, risultati}));
    const QString pdf = cartella.filePath(QStringLiteral("studio Rossi.pdf"));
    // In order: the listing without a network, then the listing, the report and the network sheet.
    EXPECT_EQ(servizi.pdfProposti, (QStringList{QString(), pdf, pdf, pdf}));
    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();
}

// The dialog's page range is honoured, each page is shown as reached, and
// "Annulla" stops the job without leaving a file.
TEST_F(Relazione, StampaDellePagineChiesteEAnnullata) {
    apriECalcola(Esempio);
    const QString tutte = cartella.filePath(QStringLiteral("tutte.pdf"));
    const QString scelte = cartella.filePath(QStringLiteral("scelte.pdf"));
    const QString annullata = cartella.filePath(QStringLiteral("annullata.pdf"));
    QStringList passiScelte;
    quandoAperto<TRelazione>([&](TRelazione& finestra) {
        servizi.stampeSuPdf.push_back(tutte);
        controllo<QToolButton>(finestra, "StampaIMG").click();
        // Cleared so that the steps copied below belong to the ranged print alone.
        servizi.passiAvanzamento.clear();
        servizi.daPagina = 2;
        servizi.aPagina = 3;
        servizi.stampeSuPdf.push_back(scelte);
        controllo<QToolButton>(finestra, "StampaIMG").click();
        passiScelte = servizi.passiAvanzamento;
        // The range is reset so that the cancelled job covers the whole report again.
        servizi.daPagina = servizi.aPagina = 0;
        servizi.passiAvanzamento.clear();
        servizi.annullaAlPasso = 2;
        servizi.stampeSuPdf.push_back(annullata);
        controllo<QToolButton>(finestra, "StampaIMG").click();
        finestra.reject();
    });
    premiRelazione();

    // Gives -1 when no page count is found, a value that no expectation below accepts.
    const auto pagine = [](const QString& pdf) {
        const QRegularExpressionMatch trovate =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
                .match(esegui(QStringLiteral("pdfinfo"), {pdf}));
        return trovate.hasMatch() ? trovate.captured(1).toInt() : -1;
    };
    // The range 2 to 3 needs a report of at least three pages.
    ASSERT_GE(pagine(tutte), 3);
    EXPECT_EQ(pagine(scelte), 2);
    // The ranged print must hold the same text as pages 2 and 3 cut from the full one, not merely
    // two pages.
    EXPECT_EQ(esegui(QStringLiteral("pdftotext"), {scelte, QStringLiteral("-")}),
              esegui(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"),
                                                   QStringLiteral("-l"), QStringLiteral("3"),
                                                   tutte, QStringLiteral("-")}));
    EXPECT_EQ(passiScelte, QStringList({QStringLiteral("Impaginazione: pagina 1"),
                                        QStringLiteral("Stampa della pagina 2"),
                                        QStringLiteral("Stampa della pagina 3")}));
    // A full run would report more: one layout step and at least three pages make four. Two steps
    // show that the job stopped where it was cancelled.
    EXPECT_EQ(servizi.passiAvanzamento.size(), 2);
    EXPECT_FALSE(QFile::exists(annullata));
    EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join(QLatin1Char('\n')).toStdString();
}

// A report window that opens anyway is closed at once and counted.
int relazioniApertePremendo(const std::function<void()>& premi) {
    int aperte = 0;
    // The timer is set before the press because a modal window would block inside premi(); its
    // event loop then fires the timer, which closes the window.
    QTimer::singleShot(0, [&] {
        if (qobject_cast<TRelazione*>(QApplication::activeModalWidget()) != nullptr) {
            ++aperte;
            QApplication::activeModalWidget()->close();
        }
    });
    premi();
    // If no window opened, the timer is still pending. It must fire here, while the counter it
    // captures by reference still exists.
    QApplication::processEvents();
    return aperte;
}

TEST_F(Relazione, SenzaCalcoloDellaReteAttualeUnAvvisoENessunaFinestra) {
    // Before any calculation, then after a node added to a calculated network.
    servizi.fileDaAprire.push_back(Esempio);
    controllo<QToolButton>(insieme.menuGEN(), "ApriReteIMG").click();
    EXPECT_EQ(relazioniApertePremendo([this] { premiRelazione(); }), 0);
    EXPECT_EQ(servizi.avvisi, QStringList{testi::EseguirePrimaIlCalcolo});
    calcola();
    servizi.avvisi.clear(); // the calculation's own limit notices
    // The node goes straight into the network data, with no window involved, so the change alone
    // must make the finished calculation out of date.
    insieme.menuGEN().datirete().aggiungiNodo({"4", "300", "300", "0,01", false, std::nullopt, ""});
    EXPECT_EQ(relazioniApertePremendo([this] { premiRelazione(); }), 0);
    EXPECT_EQ(servizi.avvisi, QStringList{testi::EseguirePrimaIlCalcolo});
}

} // namespace
} // namespace bv::test
