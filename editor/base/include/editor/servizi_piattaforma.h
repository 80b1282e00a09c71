// Every platform service a window handler needs: file dialogs, message boxes,
// the print dialog and the printer. Tests replace it with a scripted fake.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace bv {

struct FiltroFile {
    QString titolo;       // dialog title
    QString filtro;       // e.g. "Brennvale Rete Stradale (*.dri)"
    QString nomeProposto; // initial file name or path, may be empty
    QString estensione;   // default suffix without dot, e.g. "dri"
};

// The answer to a question with the buttons Sì, No and Annulla.
enum class Risposta { Si, No, Annulla };

// The progress of a long job run on the interface thread, a print: a window
// that appears once the job has lasted half a second, shows the step reached
// and offers "Annulla".
class Avanzamento {
  public:
    virtual ~Avanzamento() = default;
    // Shows the step reached and lets the windows repaint (and the progress
    // window take its "Annulla"). False once the user has cancelled.
    virtual bool prosegui(const QString& passo) = 0;
};

class ServiziPiattaforma {
  public:
    virtual ~ServiziPiattaforma() = default;

    // File dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<QString> scegliFileDaAprire(QWidget* genitore,
                                                      const FiltroFile& filtro) = 0;
    virtual std::optional<QString> scegliFileDaSalvare(QWidget* genitore,
                                                       const FiltroFile& filtro) = 0;

    // Modal message boxes with an OK button; the text is always plain text.
    virtual void avviso(QWidget* genitore, const QString& testo) = 0;
    virtual void errore(QWidget* genitore, const QString& testo) = 0;
    // A notice of a calculation, with an OK button and a check box with the
    // given text, unchecked when shown: true when the user checked it.
    virtual bool avvisoConCasella(QWidget* genitore, const QString& testo,
                                  const QString& casella) = 0;
    // A short notice whose full text stays behind the box's "Mostra
    // dettagli" button, so that a long list never makes it taller than the screen.
    virtual void avvisoConDettagli(QWidget* genitore, const QString& testo,
                                   const QString& dettagli) = 0;

    // A modal question with Sì (the default button), No and Annulla; Esc and
    // the close box answer Annulla.
    virtual Risposta domanda(QWidget* genitore, const QString& testo) = 0;

    // Print dialog over the one printer of the session, which keeps the
    // printer, the output file and the options chosen at the last print; the
    // page range starts at every page. Printing to a file, the dialog
    // proposes filePdfProposto (when not empty) unless the user already
    // chose another file in its place. The printer as the user set it up,
    // owned by the services, or nullptr when cancelled.
    virtual QPrinter* scegliStampante(QWidget* genitore, const QString& filePdfProposto) = 0;
    // The progress of a job that starts now, under a title; the window, if
    // it appeared, closes when the object is destroyed.
    virtual std::unique_ptr<Avanzamento> avviaAvanzamento(QWidget* genitore,
                                                          const QString& titolo) = 0;
};

// The real services: QFileDialog, QMessageBox, QPrintDialog, QProgressDialog.
std::unique_ptr<ServiziPiattaforma> creaServiziReali();

} // namespace bv
