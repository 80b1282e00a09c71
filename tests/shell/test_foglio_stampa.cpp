// The network sheet printed to PDF and looked at as a picture: the data
// drawing and the results drawing cut to their 490-pixel squares, the counts
// of the network, the legend, and the sheet refused without a calculation.
#include "dialoghi_modali.h"
#include "servizi_finti.h"

#include "document/file_rete.h"
#include "editor/testi_finestre.h"
#include "editor/tmenu_gen.h"
#include "presentation/tcalcolo.h"
#include "presentation/tstampa.h"
#include "shell/insieme_finestre.h"

#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace bv::test {
namespace {

const QColor Nero(0, 0, 0);
const QColor Blu(0, 0, 255);
const QColor Rosso(255, 0, 0);
const QColor Azzurro(79, 167, 255);     // reservoir fill
const QColor VerdePompa(193, 255, 132); // pump-node fill

// Where the two drawings lie on the sheet.
const QPoint OrigineDati(8, 40);
const QPoint OrigineRisultati(8, 536);

// Printed pictures pass through the PDF's image compression: colours are
// compared loosely.
bool simile(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

int conta(const QImage& immagine, const QRect& zona,
          const std::function<bool(const QColor&)>& condizione) {
    int trovati = 0;
    const QRect dentro = zona.intersected(immagine.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            trovati += condizione(immagine.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return trovati;
}

int pixelSimili(const QImage& immagine, const QRect& zona, const QColor& colore) {
    return conta(immagine, zona, [&colore](const QColor& c) { return simile(c, colore); });
}

// One-pixel lines come back from the page softened at their edges: they are
// found by the channel that stands out.
int pixelDiTratto(const QImage& immagine, const QRect& zona, const QColor& colore) {
    return conta(immagine, zona, [&colore](const QColor& c) {
        if (colore == Nero) {
            return c.red() < 110 && c.green() < 110 && c.blue() < 110;
        }
        if (colore == Rosso) {
            return c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
        return c.blue() > 150 && c.red() < 110 && c.green() < 110;
    });
}

// Ten nodes on a grid, three of them reservoirs (1, 9 and 10), node 10 at
// (550, 300), beyond the part of the drawing that the sheet shows; no pump
// block at all.
std::vector<std::string> reteDieciNodi() {
    Documento documento;
    documento.scriviIntestazione("Foglio", "Ufficio", std::nullopt, "0");
    documento.aggiungi(std::string(marcatore::DatiRete));
    const struct {
        int x;
        int y;
        const char* carico;
    } Nodi[] = {{100, 100, "50"},    {200, 100, nullptr}, {300, 100, nullptr}, {100, 200, nullptr},
                {200, 200, nullptr}, {300, 200, nullptr}, {100, 300, nullptr}, {200, 300, nullptr},
                {300, 300, "48"},    {550, 300, "49"}};
    int numero = 0;
    for (const auto& nodo : Nodi) {
        ++numero;
        documento.aggiungiNodo({std::to_string(numero), std::to_string(nodo.x),
                                std::to_string(nodo.y), nodo.carico ? "0" : "0,005",
                                nodo.carico != nullptr, std::nullopt,
                                nodo.carico ? nodo.carico : ""});
    }
    const std::pair<int, int> Tubi[] = {{1, 2}, {2, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 6},
                                        {4, 7}, {5, 8}, {6, 9}, {7, 8}, {8, 9}, {9, 10}};
    numero = 0;
    for (const auto& [da, a] : Tubi) {
        ++numero;
        documento.aggiungiArco(
            {std::to_string(numero), std::to_string(da), std::to_string(a), "100", "80", "150", 0});
    }
    std::vector<std::string> righe = documento.righe();
    const auto pompe = std::find(righe.begin(), righe.end(), std::string(marcatore::DatiPompe));
    righe.erase(pompe, pompe + 3); // marker, "numero" and the count
    return righe;
}

class FoglioDiStampa : public ::testing::Test {
  protected:
    void apriRete() {
        const QString file = cartella.filePath(QStringLiteral("dieci.dri"));
        scriviFileTesto(file.toStdString(), reteDieciNodi());
        servizi.fileDaAprire.push_back(file);
        controllo<QToolButton>(insieme.menuGEN(), "ApriReteIMG").click();
        ASSERT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join('\n').toStdString();
    }

    void calcola(const QString& precisione) {
        controllo<QLineEdit>(insieme.calcolo(), "PrecisioneTXT").setText(precisione);
        controllo<QToolButton>(insieme.calcolo(), "CalcolaReteIMG").click();
        ASSERT_TRUE(insieme.calcolo().calcoloValido()) << servizi.errori.join('\n').toStdString();
        servizi.avvisi.clear(); // the calculation's own limit notices
    }

    void premiStaImg() { controllo<QToolButton>(insieme.menuGEN(), "StampaReteIMG").click(); }

    // Prints the sheet to a PDF and renders its page at 96 dpi, cut from the
    // printable area's corner, where the sheet is drawn.
    QImage stampaEVedi() {
        const QString pdf = cartella.filePath(QStringLiteral("foglio.pdf"));
        servizi.stampeSuPdf.push_back(pdf);
        premiStaImg();
        EXPECT_TRUE(servizi.errori.isEmpty()) << servizi.errori.join('\n').toStdString();
        const QString base = cartella.filePath(QStringLiteral("pagina"));
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf, base});
        EXPECT_TRUE(pdftoppm.waitForFinished(60000));
        EXPECT_EQ(pdftoppm.exitCode(), 0);
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        const QPointF angolo = stampante.pageLayout().paintRect(QPageLayout::Inch).topLeft() * 96;
        const QImage pagina(base + QStringLiteral(".png"));
        EXPECT_FALSE(pagina.isNull());
        return pagina.copy(QRect(angolo.toPoint(), QSize(717, 1036)))
            .convertToFormat(QImage::Format_RGB32);
    }

    QString testo(const char* etichetta) {
        return controllo<QLabel>(insieme.stampa(), etichetta).text();
    }

    QApplication& applicazione = applicazioneWidget();
    ServiziFinti servizi;
    InsiemeFinestre insieme{servizi};
    QTemporaryDir cartella;
};

TEST_F(FoglioDiStampa, StampatoInPdfConIDueDisegniIConteggiELaLegenda) {
    apriRete();
    calcola(QStringLiteral("0,0005"));
    const QImage foglio = stampaEVedi();

    // The texts taken from the network and the calculation.
    EXPECT_EQ(testo("nodiTXT"), QStringLiteral("10"));
    EXPECT_EQ(testo("archiTXT"), QStringLiteral("13"));
    EXPECT_EQ(testo("serbatoiTXT"), QStringLiteral("3"));
    EXPECT_EQ(testo("pompeTXT"), QStringLiteral("0"));
    EXPECT_EQ(testo("precisioneTXT"), QStringLiteral("prec.: 0,0005"));
    EXPECT_EQ(testo("iterazioniTXT"), insieme.calcolo().testoIterazioni());
    EXPECT_TRUE(testo("iterazioniTXT").startsWith(QStringLiteral("iterazioni ")));
    // The date in the system's short format (whose year may have two digits).
    const QDate data = QLocale::system().toDate(testo("dataTXT"), QLocale::ShortFormat);
    EXPECT_EQ(data.day(), QDate::currentDate().day());
    EXPECT_EQ(data.month(), QDate::currentDate().month());
    // The time: hours, minutes and seconds, without a time zone.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{1,2}[:.]\\d{2}[:.]\\d{2}( ?[AaPp]\\.?[Mm]\\.?)?$"))
            .match(testo("oraTXT"))
            .hasMatch())
        << testo("oraTXT").toStdString();
    // ... and they reach the paper.
    for (const char* nome : {"nodiTXT", "serbatoiTXT", "pompeTXT", "dataTXT"}) {
        const QRect zona = controllo<QLabel>(insieme.stampa(), nome).geometry();
        EXPECT_GT(pixelSimili(foglio, zona, Nero), 0) << nome;
    }

    // Both drawings show reservoir 1, inside its circle at (100, 100).
    for (const QPoint& origine : {OrigineDati, OrigineRisultati}) {
        EXPECT_GT(pixelSimili(foglio, QRect(origine + QPoint(102, 102), QSize(4, 4)), Azzurro), 8);
    }
    // Node 10 at (550, 300) and its labels are beyond the 490-pixel squares:
    // right of them, the only reservoir colour is the legend's own symbol.
    const QRect iconaSerbatoio(637, 288, 36, 35);
    EXPECT_GT(pixelSimili(foglio, iconaSerbatoio, Azzurro), 100);
    const QRect destra(498, 0, 717 - 498, 1036);
    EXPECT_EQ(pixelSimili(foglio, destra, Azzurro), pixelSimili(foglio, iconaSerbatoio, Azzurro));

    // The legend in the colours of the drawing's symbols.
    EXPECT_GT(pixelDiTratto(foglio, {637, 123, 36, 35}, Nero), 5);
    EXPECT_GT(pixelSimili(foglio, {637, 368, 36, 35}, VerdePompa), 100);
    EXPECT_GT(pixelDiTratto(foglio, {613, 190, 89, 81}, Blu), 5);
    EXPECT_GT(pixelDiTratto(foglio, {518, 502, 89, 81}, Rosso), 5);
    EXPECT_GT(pixelDiTratto(foglio, {629, 520, 36, 35}, Rosso), 5);
}

TEST_F(FoglioDiStampa, IlPrimoDisegnoHaIDatiIlSecondoIRisultati) {
    apriRete();
    calcola(QStringLiteral("0,001"));
    const QImage foglio = stampaEVedi();
    const QImage dati = foglio.copy(QRect(OrigineDati, QSize(490, 490)));
    const QImage risultati = foglio.copy(QRect(OrigineRisultati, QSize(490, 490)));
    // The data labels of the pipes ("d:", "L:") are dark green; the results
    // drawing repaints the network and writes flows and velocities instead.
    const QColor VerdeDati(0, 64, 0);
    const int verdiNeiDati = pixelSimili(dati, dati.rect(), VerdeDati);
    EXPECT_GT(verdiNeiDati, 50);
    // (a stray softened pixel of another colour may come close to it)
    EXPECT_LT(pixelSimili(risultati, risultati.rect(), VerdeDati), verdiNeiDati / 20);
}

TEST_F(FoglioDiStampa, SenzaCalcoloUnAvvisoPrimaDelDialogoEAnnullatoNonCambiaNulla) {
    apriRete();
    const QImage prima = insieme.menuGEN().tela().immagine();
    premiStaImg(); // the fake fails the test if a print dialog is asked
    EXPECT_EQ(servizi.avvisi, QStringList{testi::EseguirePrimaIlCalcolo});
    EXPECT_EQ(insieme.menuGEN().tela().immagine(), prima);

    calcola(QStringLiteral("0,001"));
    const QImage calcolato = insieme.menuGEN().tela().immagine();
    servizi.stampeSuPdf.push_back(std::nullopt);
    premiStaImg();
    EXPECT_EQ(insieme.menuGEN().tela().immagine(), calcolato);
    EXPECT_EQ(testo("nodiTXT"), QStringLiteral("00000"));
    EXPECT_TRUE(servizi.errori.isEmpty());
}

// A limit that does not convert stops the sheet with one error: nothing
// reaches the printer.
TEST_F(FoglioDiStampa, UnLimiteNonValidoDaUnErroreENonStampa) {
    apriRete();
    calcola(QStringLiteral("0,001"));
    controllo<QLineEdit>(insieme.calcolo(), "VmaxTXT").setText(QStringLiteral("x"));
    const QString pdf = cartella.filePath(QStringLiteral("limite.pdf"));
    servizi.stampeSuPdf.push_back(pdf);
    premiStaImg();
    EXPECT_EQ(servizi.errori,
              QStringList{QStringLiteral("'x' is not a valid floating point value")});
    EXPECT_FALSE(QFile::exists(pdf));
}

// The progress window's "Annulla", pressed at either of its two steps, stops
// the sheet before it reaches the printer: no file is written.
TEST_F(FoglioDiStampa, AnnullaPrimaCheIlFoglioVadaAllaStampante) {
    apriRete();
    calcola(QStringLiteral("0,001"));
    for (const int passo : {1, 2}) {
        SCOPED_TRACE(passo);
        servizi.passiAvanzamento.clear();
        servizi.annullaAlPasso = passo;
        const QString pdf = cartella.filePath(QStringLiteral("annullato.pdf"));
        servizi.stampeSuPdf.push_back(pdf);
        premiStaImg();
        EXPECT_EQ(servizi.passiAvanzamento.size(), passo);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    EXPECT_EQ(servizi.titoliAvanzamento.constLast(), QStringLiteral("Stampa in corso"));
    EXPECT_TRUE(servizi.errori.isEmpty());
}

} // namespace
} // namespace bv::test
