// The real message boxes as the user reads them: however long the text, the
// box fits the screen with its button in reach, and nothing of the text is lost.
#include "dialoghi_modali.h"
#include "editor/servizi_piattaforma.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

// A warning that names every pipe of a large network, as the EPANET export writes it.
QString elencoTubazioni(int quante) {
    QStringList numeri;
    for (int i = 1; i <= quante; ++i) {
        numeri.append(QString::number(i));
    }
    return QStringLiteral("- Tubazioni ") + numeri.join(QStringLiteral(", ")) +
           QStringLiteral(": materiale con esponente diverso da 2");
}

QString righe(int quante) {
    QStringList testo;
    for (int i = 1; i <= quante; ++i) {
        testo.append(QStringLiteral("- nodo %1 non collegato").arg(i));
    }
    return testo.join(QLatin1Char('\n'));
}

TEST(Messaggi, NessunMessaggioPiuAltoDelloSchermoENullaPerso) {
    applicazioneWidget();
    const QString inizio = QStringLiteral("File EPANET scritto, con queste avvertenze:");
    const struct {
        const char* caso;
        QString testo;
        QString dettagli;
        bool tagliato;
    } Casi[] = {
        {"breve", inizio + QStringLiteral("\n- una pompa"), {}, false},
        {"una riga lunghissima", inizio + QLatin1Char('\n') + elencoTubazioni(2000), {}, true},
        {"molte righe", inizio + QLatin1Char('\n') + righe(300), {}, true},
        {"molte righe e dettagli propri", inizio + QLatin1Char('\n') + righe(300),
         QStringLiteral("dettaglio proprio"), true},
    };
    const auto servizi = creaServiziReali();
    for (const auto& caso : Casi) {
        SCOPED_TRACE(caso.caso);
        QString mostrato;
        QString dettagli;
        QRect finestra;
        QRect schermo;
        quandoAperto<QMessageBox>([&](QMessageBox& scatola) {
            mostrato = scatola.text();
            dettagli = scatola.detailedText();
            // Measured with the details open, as a user who opens them sees the box.
            for (QAbstractButton* pulsante : scatola.buttons()) {
                if (scatola.buttonRole(pulsante) == QMessageBox::ActionRole) {
                    pulsante->click();
                }
            }
            finestra = scatola.frameGeometry();
            schermo = scatola.screen()->availableGeometry();
            scatola.button(QMessageBox::Ok)->click();
        });
        if (caso.dettagli.isEmpty()) {
            servizi->avviso(nullptr, caso.testo);
        } else {
            servizi->avvisoConDettagli(nullptr, caso.testo, caso.dettagli);
        }
        ASSERT_FALSE(finestra.isEmpty());
        EXPECT_TRUE(schermo.contains(finestra)) << finestra.top() << " " << finestra.bottom();
        EXPECT_TRUE(mostrato.startsWith(inizio));
        if (!caso.tagliato) {
            EXPECT_EQ(mostrato, caso.testo);
            EXPECT_EQ(dettagli, caso.dettagli);
            continue;
        }
        EXPECT_LT(mostrato.size(), caso.testo.size());
        EXPECT_TRUE(mostrato.endsWith(QStringLiteral("«Mostra dettagli...».")));
        EXPECT_TRUE(dettagli.startsWith(caso.testo));
        EXPECT_TRUE(dettagli.endsWith(caso.dettagli));
    }
}

} // namespace
} // namespace bv::test
