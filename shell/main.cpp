// Program entry: the application object, the window set, the event loop.
#include "editor/caratteri.h"
#include "editor/servizi_piattaforma.h"
#include "shell/insieme_finestre.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brennvale Modellizzatore di Reti  idriche"));
    bv::registraCaratteriSostitutivi();

    const auto servizi = bv::creaServiziReali();
    bv::InsiemeFinestre finestre(*servizi);
    bv::mostraFinestraPrincipale(finestre);
    return QApplication::exec();
}
