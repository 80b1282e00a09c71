// The one printer of a session, made ready for each print dialog.
#include "stampante_sessione.h"

#include <QPrinter>

namespace bv {

StampanteSessione::StampanteSessione() = default;

StampanteSessione::~StampanteSessione() = default;

// The printer is made at the first print: making one asks the print system
// for its printers, which start-up need not wait for.
QPrinter& StampanteSessione::perIlDialogo(const QString& filePdfProposto) {
    if (!stampante_) {
        stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    stampante_->setPrintRange(QPrinter::AllPages);
    stampante_->setPageRanges({});
    // A printer of the system chosen by the user stays chosen: setting a file
    // name would turn it into printing to a file.
    if (!filePdfProposto.isEmpty() && filePdfProposto != ultimaProposta_ &&
        stampante_->outputFormat() == QPrinter::PdfFormat) {
        stampante_->setOutputFileName(filePdfProposto);
        ultimaProposta_ = filePdfProposto;
    }
    return *stampante_;
}

} // namespace bv
