// The listing printed to PDF and read back with pdftotext: rows wider than
// the page go on over indented continuation rows, the print dialog's page
// range is honoured, 76 listing lines a page while rows fit, and "Annulla"
// stops the job.
#include "stampa_listato.h"

#include "dialoghi_modali.h"
#include "editor/caratteri.h"
#include "servizi_finti.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace bv {
namespace {

const QStringList Chiusura{QString(), QString(),
                           QStringLiteral("calcolo eseguito con Brennvale Modellizzatore Idraulico")};

// A listing with a 30 x 30 matrix, a check line of 60 pipes, a field of 300
// digits without a tab, and 180 short rows.
QStringList listatoLargo() {
    QFile file(QStringLiteral(BRENNVALE_DATI_TEST "/listato_largo.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString testo = QString::fromUtf8(file.readAll());
    testo.chop(1);
    return testo.split(QLatin1Char('\n'));
}

QStringList righeCorte(int quante) {
    QStringList righe;
    for (int i = 1; i <= quante; ++i) {
        righe.append(QStringLiteral("%1  :\t0,5").arg(i));
    }
    return righe;
}

QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess processo;
    processo.start(programma, argomenti);
    EXPECT_TRUE(processo.waitForFinished(30000));
    EXPECT_EQ(processo.exitCode(), 0) << programma.toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

QString testoPdf(const QString& pdf, QStringList opzioni = {}) {
    return esegui(QStringLiteral("pdftotext"),
                  opzioni << QStringLiteral("-layout") << pdf << QStringLiteral("-"));
}

int paginePdf(const QString& pdf) {
    const QRegularExpressionMatch pagine =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
            .match(esegui(QStringLiteral("pdfinfo"), {pdf}));
    return pagine.hasMatch() ? pagine.captured(1).toInt() : -1;
}

QString senzaSpazi(QString testo) {
    return testo.remove(QRegularExpression(QStringLiteral("\\s")));
}

class StampaListato : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        test::applicazioneWidget();
        registraCaratteriSostitutivi();
    }

    // Prints through the fake print dialog, as the window does.
    bool stampa(const QStringList& righe, const QString& pdf) {
        servizi.stampeSuPdf.push_back(pdf);
        QPrinter* const stampante = servizi.scegliStampante(nullptr, QString());
        const std::unique_ptr<Avanzamento> avanzamento =
            servizi.avviaAvanzamento(nullptr, QStringLiteral("Stampa in corso"));
        return stampaListato({righe.size(), [&righe](qsizetype i) { return righe.at(i); }},
                             Chiusura, *stampante, *avanzamento);
    }
    QString percorso(const char* nome) const { return cartella.filePath(QString::fromLatin1(nome)); }

    test::ServiziFinti servizi;
    QTemporaryDir cartella;
};

// Every line's characters come out in order: nothing is cut at the margin.
TEST_F(StampaListato, RigheLargheANessunNumeroPerso) {
    const QStringList righe = listatoLargo();
    const QString pdf = percorso("largo.pdf");
    ASSERT_TRUE(stampa(righe, pdf));
    const QString stampato = senzaSpazi(testoPdf(pdf));
    qsizetype dove = 0;
    for (const QString& riga : righe + Chiusura) {
        const QString attesa = senzaSpazi(riga);
        const qsizetype trovata = stampato.indexOf(attesa, dove);
        ASSERT_GE(trovata, 0) << "missing or out of order: " << riga.toStdString();
        dove = trovata + attesa.size();
    }
}

// The words of the first page with the left and top edges of their boxes.
struct Parola {
    double x;
    double y;
    QString testo;
};
QList<Parola> parolePdf(const QString& pdf) {
    const QString riquadri =
        esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpression parola(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    QList<Parola> parole;
    for (const QRegularExpressionMatch& trovata : parola.globalMatch(riquadri)) {
        parole.append(
            {trovata.captured(1).toDouble(), trovata.captured(2).toDouble(), trovata.captured(3)});
    }
    return parole;
}

// A matrix row as the calculation lists it: a tab, then 30 numbers, the
// first of them `riga`,0000.
QString rigaMatrice(int riga) {
    QString testo = QStringLiteral("\t%1,0000").arg(riga);
    for (int colonna = 2; colonna <= 30; ++colonna) {
        testo += QStringLiteral("\t-0,%1").arg(riga * 100 + colonna, 4, 10, QLatin1Char('0'));
    }
    return testo;
}

// The first matrix row goes on over rows that start to the right of where
// the row itself starts, so a reader sees they continue: whether the row
// begins with its row number or, as "Matrice C" does, with a tab.
TEST_F(StampaListato, RigheDiContinuazioneRientrate) {
    const struct {
        const char* nome;
        QStringList righe;
        QString primo;   // the first word of the first row
        QString secondo; // the first word of the next row
        int parole;      // of the first row, continuations included
    } casi[] = {
        {"numerate", listatoLargo(), QStringLiteral("1"), QStringLiteral("2"), 31},
        {"con tabulazione",
         {QStringLiteral("Matrice C"), QString(), rigaMatrice(1), rigaMatrice(2), QString()},
         QStringLiteral("1,0000"),
         QStringLiteral("2,0000"),
         30},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString pdf = percorso("rientro.pdf");
        ASSERT_TRUE(stampa(caso.righe, pdf));
        const QList<Parola> parole = parolePdf(pdf);
        const auto trova = [&](const QString& testo) {
            const auto parola = std::find_if(parole.begin(), parole.end(),
                                             [&](const Parola& p) { return p.testo == testo; });
            return parola == parole.end() ? Parola{-1, -1, {}} : *parola;
        };
        const Parola riga1 = trova(caso.primo);
        const Parola riga2 = trova(caso.secondo);
        ASSERT_GT(riga2.y, riga1.y);
        int sullaRiga = 0;
        int continuazione = 0;
        for (const Parola& parola : parole) {
            if (parola.y >= riga1.y - 0.5 && parola.y < riga1.y + 0.5) {
                ++sullaRiga;
                EXPECT_GE(parola.x, riga1.x) << parola.testo.toStdString();
            } else if (parola.y > riga1.y && parola.y < riga2.y - 0.5) {
                ++continuazione;
                EXPECT_GT(parola.x, riga1.x + 20) << parola.testo.toStdString();
            }
        }
        EXPECT_GT(continuazione, 0);
        EXPECT_EQ(sullaRiga + continuazione, caso.parole);
    }
}

TEST_F(StampaListato, SoloLePagineChiesteNelDialogo) {
    const QStringList righe = righeCorte(300); // 4 pages of 76 lines
    const QString tutte = percorso("tutte.pdf");
    ASSERT_TRUE(stampa(righe, tutte));
    ASSERT_EQ(paginePdf(tutte), 4);
    servizi.passiAvanzamento.clear();

    servizi.daPagina = 2;
    servizi.aPagina = 3;
    const QString scelte = percorso("scelte.pdf");
    ASSERT_TRUE(stampa(righe, scelte));
    EXPECT_EQ(paginePdf(scelte), 2);
    EXPECT_EQ(testoPdf(scelte),
              testoPdf(tutte, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                               QStringLiteral("3")}));
    // The first page is only laid out, and nothing is done after the last asked for.
    EXPECT_EQ(servizi.passiAvanzamento,
              QStringList({QStringLiteral("Impaginazione: pagina 1"),
                           QStringLiteral("Stampa della pagina 2"),
                           QStringLiteral("Stampa della pagina 3")}));
}

// trunc(lines / 76) + 1 pages, as the window's "Pagine" says, while every
// row fits the page; the matrix rows take more room and so more pages.
TEST_F(StampaListato, SettantaseiRighePerPagina) {
    struct Caso {
        QStringList righe;
        int pagine;
    };
    const QList<Caso> casi{{{}, 1},
                           {righeCorte(75), 1},
                           {righeCorte(76), 2},
                           {righeCorte(152), 3},
                           {listatoLargo(), 4}}; // 221 lines, many of them wrapped
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.righe.size());
        const QString pdf = percorso("pagine.pdf");
        ASSERT_TRUE(stampa(caso.righe, pdf));
        EXPECT_EQ(paginePdf(pdf), caso.pagine);
    }
}

TEST_F(StampaListato, AnnullaFermaLaStampa) {
    servizi.annullaAlPasso = 2;
    const QString pdf = percorso("annullata.pdf");
    EXPECT_FALSE(stampa(righeCorte(300), pdf));
    EXPECT_EQ(servizi.passiAvanzamento,
              QStringList({QStringLiteral("Stampa della pagina 1"),
                           QStringLiteral("Stampa della pagina 2")}));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace bv
