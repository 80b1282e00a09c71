// Modal-dialog driving for window tests.
#include "dialoghi_modali.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace bv::test {
namespace {

constexpr int AttesaMassimaMs = 5000;

// Looks up the active modal widget again on every pass, so stacked dialogs are closed one after
// another until none is left.
void chiudiModali() {
    while (QWidget* modale = QApplication::activeModalWidget()) {
        if (auto* dialogo = qobject_cast<QDialog*>(modale)) {
            dialogo->reject();
        } else {
            modale->close();
        }
        QApplication::processEvents();
    }
}

} // namespace

QApplication& applicazioneWidget() {
    // QApplication keeps references to argc and argv, so they are static and outlive this call.
    static int argc = 1;
    static char nome[] = "test";
    static char* argv[] = {nome, nullptr};
    static QApplication* applicazione = new QApplication(argc, argv);
    return *applicazione;
}

void quandoModale(std::function<bool(QWidget*)> accetta, std::function<void(QWidget*)> azione) {
    auto* orologio = new QTimer;
    orologio->setInterval(5);
    QElapsedTimer trascorso;
    trascorso.start();
    // The lambda copies the already started clock, so the 5000 ms count from this call and not
    // from the first tick.
    QObject::connect(orologio, &QTimer::timeout, [=] {
        QWidget* modale = QApplication::activeModalWidget();
        const bool trovato = modale != nullptr && accetta(modale);
        if (!trovato && trascorso.elapsed() < AttesaMassimaMs) {
            return;
        }
        // Stopped before the action, which may run its own event loop and would otherwise let the
        // timer fire again.
        orologio->stop();
        orologio->deleteLater();
        if (trovato) {
            azione(modale);
        } else {
            ADD_FAILURE() << "il dialogo atteso non si è aperto";
            chiudiModali();
        }
    });
    orologio->start();
}

} // namespace bv::test
