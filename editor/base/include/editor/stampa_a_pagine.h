// A print job of numbered pages, shared by the listing and the report: only
// the pages the print dialog asked for are painted, and every page reached is
// shown in a progress window whose "Annulla" stops the job.
#pragma once

#include <QPageRanges>
#include <QPainter>

class QPrinter;

namespace bv {

class Avanzamento;

class StampaAPagine {
  public:
    // Opens the job; throws bv::Errore when the printer cannot start.
    StampaAPagine(QPrinter& stampante, Avanzamento& avanzamento);
    StampaAPagine(const StampaAPagine&) = delete;
    StampaAPagine& operator=(const StampaAPagine&) = delete;

    QPainter& pittore() { return pittore_; }

    // Page `numero` (counting from 1) comes next: it is shown as reached.
    // False when the job stops before it: the user cancelled, or the last
    // page asked for is printed.
    bool prosegui(int numero);
    // Whether page `numero` is to be printed; when it is, the painter stands
    // on a fresh sheet.
    bool iniziaPagina(int numero);
    // Ends the job: true when it went to its end, false when the user
    // cancelled it (the job is then aborted).
    bool concludi();

  private:
    bool richiesta(int numero) const;

    QPrinter& stampante_;
    Avanzamento& avanzamento_;
    QPainter pittore_;
    QPageRanges pagine_; // empty: every page
    bool primaStampata_ = false;
    bool annullata_ = false;
};

} // namespace bv
