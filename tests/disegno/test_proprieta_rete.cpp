// The data overlay: every label where its pipe or node puts it, in its colour
// and cell height, over a fresh repaint of the network.
#include "disegno/proprieta_rete.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <vector>

#include "test_disegno_rete_aiuti.h"

namespace bv {
namespace {

using test::aggiungiArco;
using test::aggiungiNodo;
using test::riquadroDelColore;

const QColor VerdeScuro(0, 64, 0);
const QColor BluNotte(0, 0, 128);

struct Scritta {
    QPoint angolo;
    QString testo;
    QColor colore;
};

class ProprietaRete : public ::testing::Test {
  protected:
    void mostra() { mostraProprieta(tela, documento, etichetta, sfondo); }

    // The plain repaint of the network on a fresh canvas, with each text
    // written over it at its corner in an 11-pixel cell on a clear brush.
    QImage attesa(const std::vector<Scritta>& scritte) const {
        Tela riferimento;
        PuntoEtichetta punto;
        ridisegnaRete(riferimento, documento, punto, sfondo);
        riferimento.impostaAltezzaCarattere(11);
        riferimento.impostaPennelloTrasparente();
        for (const Scritta& scritta : scritte) {
            riferimento.impostaColoreCarattere(scritta.colore);
            riferimento.testo(scritta.angolo, scritta.testo);
        }
        return riferimento.immagine();
    }

    Documento documento = test::reteVuota();
    Tela tela;
    PuntoEtichetta etichetta;
    SfondoRete sfondo;
};

// Nodes at (100, 200) and (300, 200): half the pipe is 100, so the diameter
// stands 90 pixels from the end node and the length 110.
TEST_F(ProprietaRete, HorizontalPipeHasItsDiameterAt210AndItsLengthAt190) {
    aggiungiNodo(documento, 1, 100, 200);
    aggiungiNodo(documento, 2, 300, 200);
    aggiungiArco(documento, 1, "1", "2");
    mostra();
    EXPECT_EQ(tela.immagine(), attesa({{{210, 200}, "d:200", VerdeScuro},
                                       {{190, 200}, "L:100", VerdeScuro},
                                       {{110, 185}, "Q:0,01", BluNotte},
                                       {{310, 185}, "Q:0,01", BluNotte}}));
    EXPECT_EQ(etichetta, (PuntoEtichetta{190, 200})) << "left at the last length label";
}

TEST_F(ProprietaRete, ReservoirShowsItsHeadAndAPumpNodeItsOutflow) {
    documento.aggiungiNodo({"1", "100", "100", "0,3", true, std::nullopt, "45"});
    documento.aggiungiNodo({"2", "300", "100", "0,00", false, std::string("1"), ""});
    mostra();
    EXPECT_EQ(tela.immagine(),
              attesa({{{110, 85}, "H:45", BluNotte}, {{310, 85}, "Q:0,00", BluNotte}}));
    // the head label's ink inside its 11-pixel cell, right of the circle
    const QRect inchiostro = riquadroDelColore(tela.immagine(), BluNotte, QRect(105, 70, 60, 30));
    EXPECT_GE(inchiostro.left(), 110);
    EXPECT_GE(inchiostro.top(), 85);
    EXPECT_LE(inchiostro.bottom(), 95);
}

TEST_F(ProprietaRete, LabelsHaveAnElevenPixelCellInTheCanvasFace) {
    aggiungiNodo(documento, 1, 100, 100);
    const QString faccia = tela.carattere().family();
    mostra();
    EXPECT_EQ(QFontMetrics(tela.carattere()).height(), 11);
    EXPECT_EQ(tela.carattere().family(), faccia);
    EXPECT_EQ(tela.coloreCarattere(), BluNotte) << "the colour of the last label stays";
    EXPECT_FALSE(tela.pennelloPieno());
}

TEST_F(ProprietaRete, PipesTakeTheLaterOfTwoNodesWithTheSameNumber) {
    aggiungiNodo(documento, 1, 100, 200);
    aggiungiNodo(documento, 2, 300, 200);
    aggiungiNodo(documento, 2, 300, 400);
    aggiungiArco(documento, 1, "1", "2");
    mostra();
    // from (300, 400) towards (100, 200): half is 141; 131 and 151 along the
    // diagonal are 92 and 106 pixels each way
    EXPECT_EQ(tela.immagine(), attesa({{{208, 308}, "d:200", VerdeScuro},
                                       {{194, 294}, "L:100", VerdeScuro},
                                       {{110, 185}, "Q:0,01", BluNotte},
                                       {{310, 185}, "Q:0,01", BluNotte},
                                       {{310, 385}, "Q:0,01", BluNotte}}));
}

// The start point of a pipe whose start node has no record is where the
// last node label was written from: node 2 at (300, 200).
TEST_F(ProprietaRete, MissingStartNodeTakesThePointOfTheLastNodeLabelled) {
    aggiungiNodo(documento, 1, 100, 200);
    aggiungiNodo(documento, 2, 300, 200);
    aggiungiArco(documento, 1, "9", "1");
    mostra();
    EXPECT_EQ(tela.immagine(), attesa({{{110, 185}, "Q:0,01", BluNotte},
                                       {{310, 185}, "Q:0,01", BluNotte},
                                       {{190, 200}, "d:200", VerdeScuro},
                                       {{210, 200}, "L:100", VerdeScuro}}));
}

TEST_F(ProprietaRete, EmptyDocumentLeavesAWhitePicture) {
    documento = Documento();
    tela.impostaPenna(Qt::red, 3);
    tela.linea({0, 0}, {619, 539});
    mostra();
    EXPECT_TRUE(test::tuttoBianco(tela.immagine()));
}

// Hiding is a repaint; its node numbers come out in the font the labels left,
// as those of any later repaint do.
TEST_F(ProprietaRete, ShowThenHideEqualsAPlainRepaint) {
    aggiungiNodo(documento, 1, 100, 200, true);
    aggiungiNodo(documento, 2, 300, 250);
    aggiungiArco(documento, 1, "1", "2");
    const Documento prima = documento;
    mostra();
    Tela semplice;
    semplice.impostaCarattere(tela.carattere());
    semplice.impostaColoreCarattere(tela.coloreCarattere());
    ridisegnaRete(tela, documento, etichetta, sfondo);

    PuntoEtichetta punto;
    ridisegnaRete(semplice, documento, punto, sfondo);
    EXPECT_EQ(tela.immagine(), semplice.immagine());
    EXPECT_EQ(documento.righe(), prima.righe());
    EXPECT_EQ(documento.revisione(), prima.revisione());
}

} // namespace
} // namespace bv
