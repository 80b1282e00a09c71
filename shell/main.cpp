// Program entry: the application object, the window set, the event loop.
#include "editor/caratteri.h"
#include "editor/servizi_piattaforma.h"
#include "shell/insieme_finestre.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    // Beyond the file-size limit a save fails with a message instead of the
    // signal killing the program with the unsaved network.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brennvale Modellizzatore di Reti  idriche"));
    bv::registraCaratteriSostitutivi();

    const auto servizi = bv::creaServiziReali();
    bv::InsiemeFinestre finestre(*servizi);
    bv::mostraFinestraPrincipale(finestre);
    return QApplication::exec();
}
