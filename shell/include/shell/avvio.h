// Start-up chores of the program beside the window set: Qt's own dialogs in
// Italian, and the network named on the command line.
#pragma once

#include <QStringList>

class QCoreApplication;

namespace bv {

class InsiemeFinestre;

// Installs Qt's Italian translations, and after them the program's own for
// the few texts Qt's catalogue lacks, and makes Italian the locale of Qt's
// texts, whatever the system locale, so the standard file, print and message
// dialogs read "Apri", "Salva", "Annulla", "Sì", "Cartella", "Pagine" and
// Italian dates and sizes.
// False when the translation files are not installed (the dialogs stay in English).
bool caricaTraduzioniQt(QCoreApplication& applicazione);

// Makes Italian the system locale of the process, for the formats Qt's file
// dialogs take from it (sizes "6,98 KB", dates "15/12/26"); numbers of the
// network never depend on it. Called before the application object exists.
void usaLocaleItaliano();

// Opens the network file named by the first argument after the program's
// name, as "Apri" does (errors in a message box); no argument opens nothing.
void apriFileDallaRigaDiComando(InsiemeFinestre& insieme, const QStringList& argomenti);

} // namespace bv
