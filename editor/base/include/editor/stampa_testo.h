// Printing a plain text on the pages of a printer, as the report window
// prints: one fixed-pitch face, tab stops every half inch and a 2 cm margin,
// lines wrapped at the margin, the layout made at 96 dpi and scaled to the
// printer. (The listing has its own page printer: 76 lines a page.)
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;

namespace bv {

class Avanzamento;

// Prints the paragraphs in the face given, as one job under the title (the
// empty title leaves the job unnamed): the pages the print dialog asked for,
// each shown in the progress window as it is reached, the text laid out a few
// pages at a time. False when the user cancelled. Throws bv::Errore when the
// printer cannot be opened.
bool stampaTesto(const QStringList& paragrafi, const QFont& carattere, const QString& titoloLavoro,
                 QPrinter& stampante, Avanzamento& avanzamento);

} // namespace bv
