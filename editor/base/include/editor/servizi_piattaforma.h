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

    // Print dialog: a printer configured by the user, or nothing when cancelled.
    virtual std::unique_ptr<QPrinter> scegliStampante(QWidget* genitore) = 0;
};

// The real services: QFileDialog, QMessageBox, QPrintDialog.
std::unique_ptr<ServiziPiattaforma> creaServiziReali();

} // namespace bv
