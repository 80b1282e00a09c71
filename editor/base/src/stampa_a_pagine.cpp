// Page range, progress and cancelling of a print job.
#include "editor/stampa_a_pagine.h"

#include "common/errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"

#include <QFile>
#include <QPrinter>

namespace bv {

StampaAPagine::StampaAPagine(QPrinter& stampante, Avanzamento& avanzamento)
    : stampante_(stampante), avanzamento_(avanzamento) {
    // Left empty when no range was chosen, which richiesta() takes as every page.
    if (stampante.printRange() == QPrinter::PageRange) {
        pagine_ = stampante.pageRanges();
    }
    if (!pittore_.begin(&stampante)) {
        throw Errore(testi::StampaNonAvviata.toStdString());
    }
}

bool StampaAPagine::richiesta(int numero) const {
    return pagine_.isEmpty() || pagine_.contains(numero);
}

bool StampaAPagine::prosegui(int numero) {
    // Past the last requested page the job ends without being cancelled: with range 2-3, page 4
    // gives false here, yet concludi() still returns true.
    if (!pagine_.isEmpty() && numero > pagine_.lastPage()) {
        return false;
    }
    const QString& passo =
        richiesta(numero) ? testi::StampaDellaPagina : testi::PreparazioneDellaPagina;
    // Once set, the cancellation stays, and the progress window is not asked again.
    annullata_ = annullata_ || !avanzamento_.prosegui(passo.arg(numero));
    return !annullata_;
}

bool StampaAPagine::iniziaPagina(int numero) {
    if (!richiesta(numero)) {
        return false;
    }
    // begin() has already opened the first sheet, so a break comes only between printed pages:
    // range 2-3 makes one, before page 3.
    if (primaStampata_) {
        stampante_.newPage();
    }
    primaStampata_ = true;
    return true;
}

bool StampaAPagine::concludi() {
    if (!annullata_) {
        pittore_.end();
        return true;
    }
    // Aborted while the painter is still active, since end() would complete the job.
    stampante_.abort();
    pittore_.end();
    // Printed to a file, a cancelled job leaves no file of half its pages.
    if (stampante_.outputFormat() == QPrinter::PdfFormat &&
        !stampante_.outputFileName().isEmpty()) {
        QFile::remove(stampante_.outputFileName());
    }
    return false;
}

} // namespace bv
