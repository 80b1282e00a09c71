// Start-up chores: translations and the file named on the command line.
#include "shell/avvio.h"

#include "editor/tmenu_gen.h"
#include "shell/insieme_finestre.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bv {

bool caricaTraduzioniQt(QCoreApplication& applicazione) {
    auto* traduttore = new QTranslator(&applicazione);
    if (!traduttore->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduttore;
        return false;
    }
    return QCoreApplication::installTranslator(traduttore);
}

void apriFileDallaRigaDiComando(InsiemeFinestre& insieme, const QStringList& argomenti) {
    if (argomenti.size() > 1) {
        insieme.menuGEN().apriFile(argomenti.at(1));
    }
}

} // namespace bv
