// Program entry: the application object, the window set, the event loop.
// A network file given as the first argument opens at start-up.
#include "editor/caratteri.h"
#include "editor/servizi_piattaforma.h"
#include "shell/avvio.h"
#include "shell/insieme_finestre.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    // Beyond the file-size limit a save fails with a message instead of the
    // signal killing the program with the unsaved network.
    std::signal(SIGXFSZ, SIG_IGN);
    bv::usaLocaleItaliano();
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brennvale Modellizzatore di Reti  idriche"));
    bv::registraCaratteriSostitutivi();
    bv::caricaTraduzioniQt(applicazione);

    const auto servizi = bv::creaServiziReali();
    bv::InsiemeFinestre finestre(*servizi);
    bv::mostraFinestraPrincipale(finestre);
    bv::apriFileDallaRigaDiComando(finestre, QApplication::arguments());
    return QApplication::exec();
}
