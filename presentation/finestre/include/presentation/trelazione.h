// The report window: the technical report of the last calculation in a text
// box, saved as a Rich Text Format file or printed from its two tools.
#pragma once

#include <QDialog>
#include <QStringList>

#include "editor/file_della_rete.h"

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace bv {

class ServiziPiattaforma;

class TRelazione : public QDialog {
    Q_OBJECT
  public:
    TRelazione(ServiziPiattaforma& servizi, QWidget* genitore = nullptr);

    // Shows the report's paragraphs in the box, replacing the previous report,
    // and the window modally; returns when the user closes it.
    void mostra(std::vector<std::string> paragrafi);
    // Puts the paragraphs in the box without showing the window.
    void carica(std::vector<std::string> paragrafi);
    // The open network's files, where the report is proposed to be saved
    // and printed to PDF.
    void collegaReteAperta(ReteAperta reteAperta);

  public slots:
    void SalvaRisultatiIMGClick();
    void StampaIMGClick();

  private:
    void creaControlli();

    ServiziPiattaforma& servizi_;
    ReteAperta reteAperta_ = [] { return FileDellaRete(); };
    // Saving writes these paragraphs, the same the command-line tool writes.
    std::vector<std::string> paragrafi_;
    // The same paragraphs as the box shows and the printer prints them.
    QStringList righe_;

    QLabel* Sfondo_ = nullptr;
    QToolButton* SalvaRisultatiIMG_ = nullptr;
    QToolButton* StampaIMG_ = nullptr;
    QPlainTextEdit* testo_ = nullptr;
};

} // namespace bv
