// Window-test gestures over the real editor windows.
#include "finestre_prova.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace bv::test {

FinestreProva::FinestreProva(std::function<void()> calcola) {
    menu.collega({.infoNODI = &infoNODI,
                  .nuova = &nuova,
                  .modificaNodi = [this] { modificaNodi.apri(); },
                  .modificaArchi = [this] { modificaArchi.apri(); },
                  .calcola = std::move(calcola),
                  .stampaRete = {},
                  .informazioni = {},
                  .reteSostituita = {}});
    nuova.collegaCurvePompe(curvepompe);
    // Clicks reach the node images through the window, as a user's would.
    menu.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
}

void clicca(QWidget& finestra, const char* nome) {
    controllo<QAbstractButton>(finestra, nome).click();
}

void nuovaRete(FinestreProva& finestre, const QString& rete, const QString& progettista) {
    quandoAperto<Tnuova>([rete, progettista](Tnuova& dialogo) {
        controllo<QLineEdit>(dialogo, "reteTXT").setText(rete);
        controllo<QLineEdit>(dialogo, "progettistaTXT").setText(progettista);
        clicca(dialogo, "conferma");
    });
    clicca(finestre.menu, "NuovaReteIMG");
}

void piazzaNodo(FinestreProva& finestre, QPoint punto, StileNodo stile) {
    quandoAperto<TinfoNODI>([stile](TinfoNODI& dialogo) {
        controllo<QCheckBox>(dialogo, "serbatoioTXT").setChecked(stile == StileNodo::Serbatoio);
        controllo<QCheckBox>(dialogo, "pompaTXT").setChecked(stile == StileNodo::Pompa);
        clicca(dialogo, "conferma");
    });
    QTest::mouseClick(&controllo<QWidget>(finestre.menu, "disegno"), Qt::LeftButton, {}, punto);
}

QString numeroProposto(FinestreProva& finestre, QPoint punto) {
    QString numero;
    quandoAperto<TinfoNODI>([&numero](TinfoNODI& dialogo) {
        numero = controllo<QLabel>(dialogo, "nodoTXT").text();
        clicca(dialogo, "conferma");
    });
    QTest::mouseClick(&controllo<QWidget>(finestre.menu, "disegno"), Qt::LeftButton, {}, punto);
    return numero;
}

QWidget* immagineNodo(TmenuGEN& menu, const QString& numero) {
    const QString suggerimento = QStringLiteral("<qt>") + numero.toHtmlEscaped();
    for (QWidget* immagine : menu.findChildren<QWidget*>(QStringLiteral("immagineNodo"))) {
        if (immagine->toolTip() == suggerimento) {
            return immagine;
        }
    }
    return nullptr;
}

int contaImmaginiNodi(TmenuGEN& menu) {
    return static_cast<int>(menu.findChildren<QWidget*>(QStringLiteral("immagineNodo")).size());
}

void cliccaImmagineNodo(TmenuGEN& menu, const QString& numero) {
    QWidget* immagine = immagineNodo(menu, numero);
    ASSERT_NE(immagine, nullptr) << "nessuna immagine per il nodo " << numero.toStdString();
    QTest::mouseClick(immagine, Qt::LeftButton, {}, QPoint(11, 11));
}

void memorizzaArco(TmenuGEN& menu, const QString& da, const QString& a, const QString& lunghezza,
                   const QString& scabrezza, const QString& diametro, int materiale) {
    cliccaImmagineNodo(menu, da);
    cliccaImmagineNodo(menu, a);
    controllo<QLineEdit>(menu, "Lunghezza").setText(lunghezza);
    controllo<QLineEdit>(menu, "scabrezza").setText(scabrezza);
    controllo<QLineEdit>(menu, "diametro").setText(diametro);
    controllo<QComboBox>(menu, "materiale").setCurrentIndex(materiale);
    clicca(menu, "MemorizzaArco");
}

} // namespace bv::test
