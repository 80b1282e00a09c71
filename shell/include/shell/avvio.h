// Start-up chores of the program beside the window set: Qt's own dialogs in
// Italian, and the network named on the command line.
#pragma once

#include <QStringList>

class QCoreApplication;

namespace bv {

class InsiemeFinestre;

// Installs Qt's Italian translations, whatever the system locale, so the
// standard file, print and message dialogs read "Apri", "Salva", "Annulla", "Sì".
// False when the translation files are not installed (the dialogs stay in English).
bool caricaTraduzioniQt(QCoreApplication& applicazione);

// Opens the network file named by the first argument after the program's
// name, as "Apri" does (errors in a message box); no argument opens nothing.
void apriFileDallaRigaDiComando(InsiemeFinestre& insieme, const QStringList& argomenti);

} // namespace bv
