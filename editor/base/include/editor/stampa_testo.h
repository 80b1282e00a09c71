// Printing a plain text on the pages of a printer, as the report window
// prints: one fixed-pitch face, tab stops every half inch and a 2 cm margin,
// lines wrapped at the margin, the layout made at 96 dpi and scaled by Qt.
// (The listing has its own page printer: 76 lines a page, rows cut.)
#pragma once

#include <QFont>
#include <QString>

class QPrinter;
class QTextDocument;

namespace bv {

// Prints a copy of the document in the face given, as one job under the title
// (the empty title leaves the job unnamed).
void stampaTesto(const QTextDocument& testo, const QFont& carattere, const QString& titoloLavoro,
                 QPrinter& stampante);

} // namespace bv
