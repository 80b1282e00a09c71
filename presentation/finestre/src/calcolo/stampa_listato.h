// The printed listing: pages of 76 listing lines, as many as the window's
// "Pagine" count says while every row fits the width of the page, with the
// closing lines after the last of them.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace bv {

class Avanzamento;

// What the printer reads of the listing: how many lines, and each by its
// number, so that the listing need not be copied for printing.
struct RigheListato {
    qsizetype quante = 0;
    std::function<QString(qsizetype)> riga;
};

// Prints each listing line with a tab in front of it and then the closing
// lines. A row wider than the page goes on over continuation rows, indented
// a tab stop beyond where the row's own text starts, so no number is lost; a page then holds fewer
// listing lines. Only the pages the print dialog asked for are printed, each
// page reached is shown in the progress window, whose "Annulla" stops the
// job. False when the user cancelled. Throws bv::Errore when the printer
// cannot be opened.
bool stampaListato(const RigheListato& listato, const QStringList& chiusura, QPrinter& stampante,
                   Avanzamento& avanzamento);

} // namespace bv
