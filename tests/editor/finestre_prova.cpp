// Window-test gestures over the real editor windows.
#include "finestre_prova.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace bv::test {

FinestreProva::FinestreProva(std::function<void()> calcola) {
    // The body runs once all the members are built, so the addresses handed over point to finished
    // windows. The lambdas keep this, so the struct must stay where it is for as long as menu can
    // call them.
    menu.collega({.infoNODI = &infoNODI,
                  .nuova = &nuova,
                  .modificaNodi = [this] { modificaNodi.apri(); },
                  .modificaArchi = [this] { modificaArchi.apri(); },
                  .calcola = std::move(calcola),
                  .stampaRete = {},
                  .informazioni = {},
                  .dimensiona = {},
                  .reteSostituita = {}});
    nuova.collegaCurvePompe(curvepompe);
    // Clicks reach the node images through the window, as a user's would.
    menu.show();
    // Waits for the window to be really on screen, since childAt finds only visible widgets. A
    // constructor cannot use ASSERT, which returns from the function.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
}

void clicca(QWidget& finestra, const char* nome) {
    // click() returns only when the connected slots have finished, and does nothing on a disabled
    // button.
    controllo<QAbstractButton>(finestra, nome).click();
}

void nuovaRete(FinestreProva& finestre, const QString& rete, const QString& progettista) {
    // The script is registered before the click, because the click does not return until the modal
    // dialog is closed.
    quandoAperto<Tnuova>([rete, progettista](Tnuova& dialogo) {
        controllo<QLineEdit>(dialogo, "reteTXT").setText(rete);
        controllo<QLineEdit>(dialogo, "progettistaTXT").setText(progettista);
        clicca(dialogo, "conferma");
    });
    clicca(finestre.menu, "NuovaReteIMG");
}

void piazzaNodo(FinestreProva& finestre, QPoint punto, StileNodo stile) {
    quandoAperto<TinfoNODI>([stile](TinfoNODI& dialogo) {
        // Both boxes are set every time, whatever the dialog opened with; any other kind of node
        // leaves both unticked.
        controllo<QCheckBox>(dialogo, "serbatoioTXT").setChecked(stile == StileNodo::Serbatoio);
        controllo<QCheckBox>(dialogo, "pompaTXT").setChecked(stile == StileNodo::Pompa);
        clicca(dialogo, "conferma");
    });
    // Here punto is in the drawing's own coordinates, while cliccaFinestra takes those of the main
    // window.
    QTest::mouseClick(&controllo<QWidget>(finestre.menu, "disegno"), Qt::LeftButton, {}, punto);
}

QString numeroProposto(FinestreProva& finestre, QPoint punto) {
    QString numero;
    quandoAperto<TinfoNODI>([&numero](TinfoNODI& dialogo) {
        // Read before confirming, while the dialog still shows its proposal. The dialog is
        // confirmed too, so asking for the number is not a mere query.
        numero = controllo<QLabel>(dialogo, "nodoTXT").text();
        clicca(dialogo, "conferma");
    });
    QTest::mouseClick(&controllo<QWidget>(finestre.menu, "disegno"), Qt::LeftButton, {}, punto);
    return numero;
}

QPoint puntoNodo(TmenuGEN& menu, const QString& numero) {
    const auto posizione = menu.datirete().posizioneNodo(numero.toStdString());
    // ASSERT cannot be used in a function that returns a value, so a missing node is reported and
    // a default point takes its place.
    EXPECT_TRUE(posizione.has_value()) << "nessun nodo " << numero.toStdString();
    const Punto centro = posizione.value_or(Punto{});
    return controllo<QWidget>(menu, "disegno").mapTo(&menu, QPoint(centro.x, centro.y));
}

void cliccaFinestra(TmenuGEN& menu, QPoint punto) {
    QWidget* sotto = menu.childAt(punto);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_NE(sotto, nullptr);
    QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(&menu, punto));
}

namespace {

// A tooltip that goes lingers a moment, and one shown stays for seconds: both
// go at once, so that what shows is the pointer's just asked, and nothing is
// left over the windows of the next test.
void togliSuggerimenti() {
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        // The tooltip's class is private to Qt, so it can only be recognised by its class name.
        if (finestra->inherits("QTipLabel")) {
            finestra->hide();
        }
    }
}

} // namespace

QString suggerimentoIn(TmenuGEN& menu, QPoint punto) {
    QWidget* sotto = menu.childAt(punto);
    if (sotto == nullptr) {
        return {};
    }
    togliSuggerimenti();
    // Sending the event directly skips the hover delay. It carries the point twice, in the
    // widget's and in screen coordinates, and the handler has finished when sendEvent returns.
    QHelpEvent richiesta(QEvent::ToolTip, sotto->mapFrom(&menu, punto), menu.mapToGlobal(punto));
    QApplication::sendEvent(sotto, &richiesta);
    const QString mostrato = QToolTip::isVisible() ? QToolTip::text() : QString();
    togliSuggerimenti();
    return mostrato;
}

int contaImmaginiNodi(TmenuGEN& menu) {
    return static_cast<int>(menu.immaginiNodi().conta());
}

void cliccaImmagineNodo(TmenuGEN& menu, const QString& numero) {
    cliccaFinestra(menu, puntoNodo(menu, numero));
}

void memorizzaArco(TmenuGEN& menu, const QString& da, const QString& a, const QString& lunghezza,
                   const QString& scabrezza, const QString& diametro, int materiale) {
    // The order of the two clicks gives the pipe its direction: da is the start, a the end.
    cliccaImmagineNodo(menu, da);
    cliccaImmagineNodo(menu, a);
    controllo<QLineEdit>(menu, "Lunghezza").setText(lunghezza);
    controllo<QLineEdit>(menu, "scabrezza").setText(scabrezza);
    controllo<QLineEdit>(menu, "diametro").setText(diametro);
    controllo<QComboBox>(menu, "materiale").setCurrentIndex(materiale);
    clicca(menu, "MemorizzaArco");
}

} // namespace bv::test
