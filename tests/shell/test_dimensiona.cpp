// The design dialog over the whole window set: opened from the drawing's
// right-click menu with the calculation window's limits, the design applied
// as one undo step, the table saved as CSV for Italian spreadsheets.
#include "dialoghi_modali.h"
#include "servizi_finti.h"

#include "document/file_rete.h"
#include "editor/testi_finestre.h"
#include "editor/tmenu_gen.h"
#include "presentation/tcalcolo.h"
#include "presentation/tdimensiona.h"
#include "shell/insieme_finestre.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

class Dimensiona : public ::testing::Test {
  protected:
    void SetUp() override {
        servizi.fileDaAprire.push_back(QStringLiteral(BRENNVALE_ESEMPI "/paese.dri"));
        controllo<QToolButton>(insieme.menuGEN(), "ApriReteIMG").click();
        originali = insieme.menuGEN().datirete().righe();
    }
    // "Dimensiona…" from the drawing's menu, with `azione` run in the dialog.
    void dimensiona(std::function<void(TDimensiona&)> azione) {
        quandoAperto<TDimensiona>([azione](TDimensiona& d) {
            azione(d);
            d.reject();
        });
        controllo<QAction>(insieme.menuGEN(), "Dimensiona").trigger();
    }

    QApplication& applicazione = applicazioneWidget();
    ServiziFinti servizi;
    InsiemeFinestre insieme{servizi};
    std::vector<std::string> originali;
};

TEST_F(Dimensiona, LimitiDallaFinestraDiCalcoloProgettoApplicatoInUnSoloPasso) {
    controllo<QLineEdit>(insieme.calcolo(), "HminTXT").setText(QStringLiteral("25"));
    dimensiona([&](TDimensiona& d) {
        EXPECT_EQ(controllo<QLineEdit>(d, "HminTXT").text(), QStringLiteral("25"));
        EXPECT_EQ(controllo<QLineEdit>(d, "VmaxTXT").text(), QStringLiteral("3"));
        EXPECT_EQ(controllo<QComboBox>(d, "serie").currentText(), QStringLiteral("PE100 PN16"));
        EXPECT_FALSE(controllo<QPushButton>(d, "Applica").isEnabled());
        controllo<QPushButton>(d, "CalcolaProgetto").click();
        ASSERT_TRUE(d.esito().has_value());
        EXPECT_TRUE(d.esito()->fattibile);
        EXPECT_GT(controllo<QTableWidget>(d, "tabellaProgetto").rowCount(), 0);
        controllo<QPushButton>(d, "Applica").click();
        EXPECT_FALSE(controllo<QPushButton>(d, "Applica").isEnabled());
    });
    ASSERT_EQ(servizi.errori, QStringList{});
    ASSERT_EQ(servizi.avvisi.size(), 1);
    EXPECT_TRUE(servizi.avvisi.front().startsWith(QStringLiteral("Diametri applicati alla rete")));
    const std::vector<std::string> progettate = insieme.menuGEN().datirete().righe();
    EXPECT_NE(progettate, originali);
    EXPECT_TRUE(insieme.menuGEN().modificata());
    insieme.menuGEN().AnnullaClick();
    EXPECT_EQ(insieme.menuGEN().datirete().righe(), originali);
    insieme.menuGEN().RipristinaClick();
    EXPECT_EQ(insieme.menuGEN().datirete().righe(), progettate);
}

TEST_F(Dimensiona, TabellaSalvataConPuntoEVirgolaEVirgolaDecimale) {
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("tabella.csv"));
    servizi.fileDaSalvare.push_back(file);
    dimensiona([&](TDimensiona& d) {
        controllo<QLineEdit>(d, "tubazioniTXT").setText(QStringLiteral("1-4"));
        controllo<QPushButton>(d, "CalcolaProgetto").click();
        controllo<QPushButton>(d, "SalvaTabella").click();
    });
    ASSERT_EQ(servizi.errori, QStringList{});
    // Proposed beside the network, named after it, as the other files drawn
    // from the network are.
    ASSERT_EQ(servizi.dialoghiSalvati.size(), 1);
    EXPECT_EQ(servizi.dialoghiSalvati.front().nomeProposto,
              QStringLiteral(BRENNVALE_ESEMPI "/paese.dimensionamento.csv"));
    QFile salvato(file);
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromLatin1(salvato.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(righe.front(), QStringLiteral("Tubazione;Materiale prima;DN prima;Di prima mm;"
                                            "Materiale dopo;DN dopo;Di dopo mm;v prima m/s;"
                                            "v dopo m/s;Costo euro"));
    ASSERT_GE(righe.size(), 2);
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("1;acciaio;-;150;PE100 PN16;"))) << righe[1].toStdString();
    EXPECT_TRUE(righe.contains(QStringLiteral("Tubazioni dimensionate: 4, cambiate: 4")));
    // The network is not touched by a design that is not applied.
    EXPECT_EQ(insieme.menuGEN().datirete().righe(), originali);
}

// A stop asked with "Interrompi" is the user's choice, not a fault: it is told
// as information, leaves no design to apply or save, and the next design
// runs in full.
TEST_F(Dimensiona, InterrompiNonEUnErroreELaReteNonCambia) {
    dimensiona([&](TDimensiona& d) {
        controllo<QComboBox>(d, "serie").setCurrentIndex(0); // every series: the longest search
        QTimer::singleShot(0, &d, [&d] {
            if (auto* avanzamento = d.findChild<QProgressDialog*>("avanzamentoProgetto")) {
                // Of a fixed size that holds its text: a window manager
                // draws a resizing grip under a resizable dialog's button.
                EXPECT_EQ(avanzamento->minimumSize(), avanzamento->maximumSize());
                EXPECT_GE(avanzamento->height(), avanzamento->sizeHint().height());
                avanzamento->findChild<QPushButton*>()->click(); // "Interrompi"
            }
        });
        controllo<QPushButton>(d, "CalcolaProgetto").click();
        EXPECT_FALSE(d.esito().has_value());
        EXPECT_FALSE(controllo<QPushButton>(d, "Applica").isEnabled());
        EXPECT_FALSE(controllo<QPushButton>(d, "SalvaTabella").isEnabled());
        EXPECT_EQ(controllo<QTableWidget>(d, "tabellaProgetto").rowCount(), 0);

        controllo<QLineEdit>(d, "tubazioniTXT").setText(QStringLiteral("1-4"));
        controllo<QPushButton>(d, "CalcolaProgetto").click();
        ASSERT_TRUE(d.esito().has_value());
        EXPECT_TRUE(d.esito()->fattibile);
    });
    EXPECT_EQ(servizi.errori, QStringList{});
    ASSERT_EQ(servizi.avvisi.size(), 1);
    EXPECT_TRUE(servizi.avvisi.front().startsWith(QStringLiteral("Dimensionamento interrotto")));
    EXPECT_EQ(insieme.menuGEN().datirete().righe(), originali);
}

TEST_F(Dimensiona, CatalogoSbagliatoDiceLaRiga) {
    QTemporaryDir cartella;
    const QString catalogo = cartella.filePath(QStringLiteral("listino.csv"));
    QFile file(catalogo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("materiale;esponente;DN;Di;K;costo\nPE;1,78;110;90.0;125;42\n");
    file.close();
    dimensiona([&](TDimensiona& d) {
        controllo<QLineEdit>(d, "catalogoTXT").setText(catalogo);
        controllo<QPushButton>(d, "CalcolaProgetto").click();
        EXPECT_FALSE(d.esito().has_value());
    });
    ASSERT_EQ(servizi.errori.size(), 1);
    EXPECT_TRUE(servizi.errori.front().startsWith(QStringLiteral("Catalogo dei tubi, riga 2: "
                                                                 "il diametro interno '90.0'")))
        << servizi.errori.front().toStdString();
}

} // namespace
} // namespace bv::test
