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
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // Dates and sizes in the file dialogs ("15 dic", "6,98 KB").
    QLocale::setDefault(italiano);
    // "qt" gathers every catalogue of Qt's modules (qtbase and the others).
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* traduttore = new QTranslator(&applicazione);
    if (!traduttore->load(italiano, QStringLiteral("qt"), QStringLiteral("_"), cartella) &&
        !traduttore->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"), cartella)) {
        delete traduttore;
        return false;
    }
    // The texts that Qt's catalogue leaves in English, carried by the program.
    auto* aggiunte = new QTranslator(&applicazione);
    return QCoreApplication::installTranslator(traduttore) &&
           aggiunte->load(QStringLiteral(":/traduzioni/qt_aggiunte_it.qm")) &&
           QCoreApplication::installTranslator(aggiunte);
}

void usaLocaleItaliano() {
    // Qt's file dialogs write sizes and dates in the system locale's formats.
    for (const char* categoria : {"LC_ALL", "LC_NUMERIC", "LC_TIME"}) {
        qputenv(categoria, "it_IT.UTF-8");
    }
}

void apriFileDallaRigaDiComando(InsiemeFinestre& insieme, const QStringList& argomenti) {
    if (argomenti.size() > 1) {
        insieme.menuGEN().apriFile(argomenti.at(1));
    }
}

} // namespace bv
