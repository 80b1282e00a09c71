// The platform services of the running program, over Qt's standard dialogs.
#include "editor/servizi_piattaforma.h"

#include "avanzamento_reale.h"
#include "dialogo_file.h"
#include "editor/testi_finestre.h"
#include "stampante_sessione.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace bv {
namespace {

// A dialog is centred over its parent window. The printed sheet is a window
// never shown, whose place means nothing: its dialogs go over the nearest
// window above it that is on the screen.
QWidget* finestraMostrata(QWidget* genitore) {
    QWidget* finestra = genitore != nullptr ? genitore->window() : nullptr;
    while (finestra != nullptr && !finestra->isVisible()) {
        finestra =
            finestra->parentWidget() != nullptr ? finestra->parentWidget()->window() : nullptr;
    }
    return finestra;
}

QFileDialog* preparaDialogo(QWidget* genitore, const FiltroFile& filtro) {
    auto* dialogo =
        new QFileDialog(finestraMostrata(genitore), filtro.titolo, QString(), filtro.filtro);
    adattaDialogoFile(dialogo);
    dialogo->setDefaultSuffix(filtro.estensione);
    if (!filtro.nomeProposto.isEmpty()) {
        dialogo->selectFile(filtro.nomeProposto);
    }
    return dialogo;
}

std::optional<QString> mostra(QFileDialog* dialogo) {
    std::unique_ptr<QFileDialog> proprietario(dialogo);
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialogo->selectedFiles().constFirst();
}

// What a message box shows of a text: all of it when it fits in the given
// height at the given width, else its first lines, a word cut with "…", and
// the pointer to the details, which then hold the whole text.
class TestoCheSta {
  public:
    TestoCheSta(const QFontMetrics& metriche, int larghezza, int altezza)
        : metriche_(metriche), larghezza_(larghezza), altezza_(altezza) {}

    bool sta(const QString& testo) const {
        return metriche_.boundingRect(QRect(0, 0, larghezza_, INT_MAX), Qt::TextWordWrap, testo)
                   .height() <= altezza_;
    }

    QString inizio(const QString& testo) const {
        qsizetype dentro = 0;
        qsizetype fuori = testo.size();
        while (fuori - dentro > 1) {
            const qsizetype medio = (dentro + fuori) / 2;
            (sta(troncato(testo, medio)) ? dentro : fuori) = medio;
        }
        return troncato(testo, dentro);
    }

  private:
    // The text cut after `quanti` characters, back to the last blank when there is one.
    static QString troncato(const QString& testo, qsizetype quanti) {
        QString inizio = testo.left(quanti);
        const qsizetype spazio = inizio.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
        if (spazio > 0) {
            inizio.truncate(spazio);
        }
        return inizio + QStringLiteral(" …\n\n") + testi::TestoCompletoNeiDettagli;
    }

    const QFontMetrics& metriche_;
    int larghezza_;
    int altezza_;
};

// A box taller than the screen would put its buttons out of reach: a long
// text (a list of every pipe, say) shows its start, and the whole of it goes
// behind "Mostra dettagli", before any details of its own. The box wraps its
// text at half the screen, at most 500 pixels, less the icon and margins;
// the title, the buttons and the opened details take about 190 pixels more.
void tieniNelloSchermo(QMessageBox& scatola, const QString& testo, QString& dettagli) {
    const QRect schermo = scatola.screen()->availableGeometry();
    const int larghezza = std::min(schermo.width() / 2, 500) - 80;
    const int altezza = schermo.height() - 240;
    const TestoCheSta misura(QFontMetrics(scatola.font()), larghezza, altezza);
    if (misura.sta(testo)) {
        return;
    }
    scatola.setText(misura.inizio(testo));
    dettagli = dettagli.isEmpty() ? testo : testo + QStringLiteral("\n\n") + dettagli;
}

// Opening the details makes a box taller downwards: it is moved up as far as
// needed to stay whole on the screen.
class SuNelloSchermo : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        auto* finestra = static_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::Resize && finestra->isVisible()) {
            const QRect schermo = finestra->screen()->availableGeometry();
            const QRect cornice = finestra->frameGeometry();
            const int eccesso = cornice.bottom() - schermo.bottom();
            if (eccesso > 0) {
                finestra->move(cornice.left(), std::max(schermo.top(), cornice.top() - eccesso));
            }
        }
        return false;
    }
};

// With a check box text, the box shows that check box, unchecked; the result
// says whether the user left it checked.
bool messaggio(QWidget* genitore, QMessageBox::Icon icona, const QString& testo,
               const QString& casella = QString(), QString dettagli = QString()) {
    QMessageBox scatola(icona, QApplication::applicationName(), testo, QMessageBox::Ok,
                        finestraMostrata(genitore));
    scatola.setTextFormat(Qt::PlainText);
    if (!casella.isEmpty()) {
        scatola.setCheckBox(new QCheckBox(casella, &scatola));
    }
    tieniNelloSchermo(scatola, testo, dettagli);
    scatola.setDetailedText(dettagli);
    scatola.installEventFilter(new SuNelloSchermo(&scatola));
    scatola.exec();
    return scatola.checkBox() != nullptr && scatola.checkBox()->isChecked();
}

class ServiziReali final : public ServiziPiattaforma {
  public:
    std::optional<QString> scegliFileDaAprire(QWidget* genitore,
                                              const FiltroFile& filtro) override {
        auto* dialogo = preparaDialogo(genitore, filtro);
        dialogo->setAcceptMode(QFileDialog::AcceptOpen);
        dialogo->setFileMode(QFileDialog::ExistingFile);
        return mostra(dialogo);
    }

    std::optional<QString> scegliFileDaSalvare(QWidget* genitore,
                                               const FiltroFile& filtro) override {
        auto* dialogo = preparaDialogo(genitore, filtro);
        dialogo->setAcceptMode(QFileDialog::AcceptSave);
        dialogo->setFileMode(QFileDialog::AnyFile);
        return mostra(dialogo);
    }

    void avviso(QWidget* genitore, const QString& testo) override {
        messaggio(genitore, QMessageBox::Information, testo);
    }

    void errore(QWidget* genitore, const QString& testo) override {
        messaggio(genitore, QMessageBox::Critical, testo);
    }

    bool avvisoConCasella(QWidget* genitore, const QString& testo,
                          const QString& casella) override {
        return messaggio(genitore, QMessageBox::Information, testo, casella);
    }

    void avvisoConDettagli(QWidget* genitore, const QString& testo,
                           const QString& dettagli) override {
        messaggio(genitore, QMessageBox::Information, testo, QString(), dettagli);
    }

    Risposta domanda(QWidget* genitore, const QString& testo) override {
        QMessageBox scatola(QMessageBox::Question, QApplication::applicationName(), testo,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            finestraMostrata(genitore));
        scatola.setTextFormat(Qt::PlainText);
        scatola.setDefaultButton(QMessageBox::Yes);
        scatola.setEscapeButton(QMessageBox::Cancel);
        switch (scatola.exec()) {
        case QMessageBox::Yes:
            return Risposta::Si;
        case QMessageBox::No:
            return Risposta::No;
        default:
            return Risposta::Annulla;
        }
    }

    QPrinter* scegliStampante(QWidget* genitore, const QString& filePdfProposto) override {
        QPrinter& stampante = stampante_.perIlDialogo(filePdfProposto);
        QPrintDialog dialogo(&stampante, finestraMostrata(genitore));
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialogo.exec() != QDialog::Accepted) {
            return nullptr;
        }
        return &stampante;
    }

    std::unique_ptr<Avanzamento> avviaAvanzamento(QWidget* genitore,
                                                  const QString& titolo) override {
        return creaAvanzamentoReale(finestraMostrata(genitore), titolo);
    }

  private:
    StampanteSessione stampante_;
};

} // namespace

std::unique_ptr<ServiziPiattaforma> creaServiziReali() {
    return std::make_unique<ServiziReali>();
}

} // namespace bv
