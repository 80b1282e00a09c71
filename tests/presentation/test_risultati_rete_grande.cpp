// The results drawing and the data overlay of a generated 2000-node network,
// compared pixel for pixel with the pictures the drawing gave when every pipe
// end was looked up by a scan of the document.
#include "presentation/disegno_risultati.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

#include "disegno/proprieta_rete.h"
#include "document/tracciato.h"
#include "reti_generate.h"
#include "solver/calcolo.h"

namespace bv {
namespace {

class RisultatiReteGrande : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        documento_ = new Documento;
        documento_->sostituisciTutto(reteIrregolare(2000, 7), false);
        stato_ = new StatoCalcolo;
        ControlloCalcolo soloRisultati;
        soloRisultati.listato = false;
        const EsitoCalcolo esito = EseguiCalcolo(documento_->righe(), ImpostazioniCalcolo{},
                                                 *stato_, documento_->revisione(), soloRisultati);
        ASSERT_TRUE(esito.completato) << esito.errore;
    }
    static void TearDownTestSuite() {
        delete stato_;
        delete documento_;
    }

    // The picture equals the reference; otherwise it is saved beside the
    // build for a look, and the first differing pixel is named.
    static void confronta(const QImage& disegnata, const char* riferimento) {
        const QString percorso = QStringLiteral(BRENNVALE_DATI_TEST "/") +
                                 QString::fromLatin1(riferimento);
        const QImage attesa = QImage(percorso).convertToFormat(QImage::Format_RGB32);
        const QImage ottenuta = disegnata.convertToFormat(QImage::Format_RGB32);
        if (ottenuta == attesa) {
            return;
        }
        const QString salvata = QDir::current().filePath(QString::fromLatin1(riferimento));
        ottenuta.save(salvata);
        ASSERT_FALSE(attesa.isNull()) << "no reference " << percorso.toStdString()
                                      << "; drawn picture in " << salvata.toStdString();
        for (int y = 0; y < attesa.height(); ++y) {
            for (int x = 0; x < attesa.width(); ++x) {
                if (ottenuta.pixel(x, y) != attesa.pixel(x, y)) {
                    FAIL() << "first different pixel at " << x << "," << y << "; drawn picture in "
                           << salvata.toStdString();
                }
            }
        }
        FAIL() << "pictures of different sizes; drawn picture in " << salvata.toStdString();
    }

    static Documento* documento_;
    static StatoCalcolo* stato_;
    // The default limits of the window: both colours of labels and marks.
    const LimitiVerifica limiti{"0,6", "3", "20", "40"};
    Tela tela;
    PuntoEtichetta etichetta;
    SfondoRete sfondo;
};

Documento* RisultatiReteGrande::documento_ = nullptr;
StatoCalcolo* RisultatiReteGrande::stato_ = nullptr;

TEST_F(RisultatiReteGrande, DisegnoDeiRisultatiUgualeAlRiferimento) {
    const int archi = static_cast<int>(documento_->contaMarcatori(marcatore::Arco));
    const int nodi = static_cast<int>(documento_->contaMarcatori(marcatore::Nodo));
    ASSERT_TRUE(DisegnaCarichi(tela, {*documento_, *stato_, limiti, archi, nodi}, etichetta, sfondo));
    confronta(tela.immagine(), "risultati_2000_nodi.png");
}

TEST_F(RisultatiReteGrande, DatiSulDisegnoUgualiAlRiferimento) {
    mostraProprieta(tela, *documento_, etichetta, sfondo);
    confronta(tela.immagine(), "proprieta_2000_nodi.png");
}

} // namespace
} // namespace bv
