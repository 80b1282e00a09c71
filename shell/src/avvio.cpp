// Start-up chores: translations and the file named on the command line.
#include "shell/avvio.h"

#include "editor/tmenu_gen.h"
#include "shell/insieme_finestre.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace bv {
namespace {

// Texts of the file dialogs' list that Qt's Italian catalogue leaves in
// English: the kind of each entry ("Folder", "bmp File").
class TipiDiFile : public QTranslator {
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* contesto, const char* testo, const char*, int) const override {
        static const std::pair<const char*, const char*> Voci[] = {
            {"Folder", "Cartella"},      {"File", "File"},        {"%1 File", "File %1"},
            {"Drive", "Unità"},          {"Shortcut", "Collegamento"},
            {"Unknown", "Sconosciuto"},
        };
        if (qstrcmp(contesto, "QAbstractFileIconProvider") != 0) {
            return {};
        }
        for (const auto& [inglese, italiano] : Voci) {
            if (qstrcmp(testo, inglese) == 0) {
                return QString::fromUtf8(italiano);
            }
        }
        return {};
    }
};

} // namespace

bool caricaTraduzioniQt(QCoreApplication& applicazione) {
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    // Dates and sizes in the file dialogs ("15 dic", "6,98 KB").
    QLocale::setDefault(italiano);
    QCoreApplication::installTranslator(new TipiDiFile(&applicazione));
    // "qt" gathers every catalogue of Qt's modules (qtbase and the others).
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* traduttore = new QTranslator(&applicazione);
    if (!traduttore->load(italiano, QStringLiteral("qt"), QStringLiteral("_"), cartella) &&
        !traduttore->load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"), cartella)) {
        delete traduttore;
        return false;
    }
    return QCoreApplication::installTranslator(traduttore);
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
