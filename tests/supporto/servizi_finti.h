// Scripted platform services for window tests: every dialog answer is queued
// beforehand, every message is recorded, and an unexpected dialog fails the test.
#pragma once

#include "editor/servizi_piattaforma.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace bv::test {

class ServiziFinti final : public ServiziPiattaforma {
  public:
    // Answers for the next file dialogs, in order; nullopt stands for "cancel".
    std::deque<std::optional<QString>> fileDaAprire;
    std::deque<std::optional<QString>> fileDaSalvare;
    // Answers for the next print dialogs: a PDF file to print to, or nullopt to cancel.
    std::deque<std::optional<QString>> stampeSuPdf;
    // The file each print dialog proposed, in order (empty: none).
    QStringList pdfProposti;
    // The page range chosen in the print dialogs, first and last page; 0 and 0:
    // all pages.
    int daPagina = 0;
    int aPagina = 0;
    // Answers for the next Sì / No / Annulla questions.
    std::deque<Risposta> risposte;

    // The check box of the next calculation notices, in order: true when the
    // user checks it; left unchecked when nothing is queued.
    std::deque<bool> caselleAvvisi;

    // What the program asked and showed.
    QList<FiltroFile> dialoghiAperti;
    QList<FiltroFile> dialoghiSalvati;
    QStringList avvisi;          // every notice, with or without a check box
    QStringList caselleMostrate; // check box texts of the notices that had one
    QStringList dettagli;        // detailed texts of the notices that had one
    QStringList errori;
    QStringList domande;
    // Progress windows: their titles, every step shown, and the step (counting
    // from 1 over all of them) at which the user presses "Annulla"; 0: never.
    QStringList titoliAvanzamento;
    QStringList passiAvanzamento;
    int annullaAlPasso = 0;
    // Runs while a notice is on screen, to look at the windows behind it.
    std::function<void(const QString&)> duranteAvviso;
    // Called while an error box would be on screen, with its text.
    std::function<void(const QString&)> duranteErrore;

    std::optional<QString> scegliFileDaAprire(QWidget*, const FiltroFile& filtro) override;
    std::optional<QString> scegliFileDaSalvare(QWidget*, const FiltroFile& filtro) override;
    void avviso(QWidget*, const QString& testo) override;
    void errore(QWidget*, const QString& testo) override;
    bool avvisoConCasella(QWidget*, const QString& testo, const QString& casella) override;
    void avvisoConDettagli(QWidget*, const QString& testo, const QString& dettagli) override;
    Risposta domanda(QWidget*, const QString& testo) override;
    QPrinter* scegliStampante(QWidget*, const QString& filePdfProposto) override;
    std::unique_ptr<Avanzamento> avviaAvanzamento(QWidget*, const QString& titolo) override;

  private:
    std::unique_ptr<QPrinter> stampante_; // a fresh one for each print
};

} // namespace bv::test
