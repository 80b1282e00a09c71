// The one printer of a session: the printer, the output file and the options
// the user chose at the last print are there again at the next one.
#pragma once

#include <QString>

#include <memory>

class QPrinter;

namespace bv {

class StampanteSessione {
  public:
    StampanteSessione();
    ~StampanteSessione();

    // The printer made ready for the next print dialog. A print is of one
    // document, so the page range starts at every page again. When it prints
    // to a file, a new proposal (the open network's name with ".pdf") takes
    // the place of the file; a proposal already made keeps the file the user
    // chose over it. An empty proposal changes nothing.
    QPrinter& perIlDialogo(const QString& filePdfProposto);

  private:
    std::unique_ptr<QPrinter> stampante_;
    QString ultimaProposta_;
};

} // namespace bv
