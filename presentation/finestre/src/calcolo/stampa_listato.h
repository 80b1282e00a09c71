// The printed listing: pages of 76 listing lines, as many as the window's
// "Pagine" count says, with the closing lines on the last page.
#pragma once

#include <QStringList>

class QPrinter;

namespace bv {

// Prints the listing lines (each with its tab in front) and, after the last
// of them on the same page, the closing lines. Every line stays one printed
// row: what passes the right margin is cut, never wrapped onto a new row.
// Throws bv::Errore when the printer cannot be opened.
void stampaListato(const QStringList& listato, const QStringList& chiusura, QPrinter& stampante);

} // namespace bv
