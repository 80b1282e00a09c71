// The platform services of the running program, over Qt's standard dialogs.
#include "editor/servizi_piattaforma.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace bv {
namespace {

QFileDialog* preparaDialogo(QWidget* genitore, const FiltroFile& filtro) {
    auto* dialogo = new QFileDialog(genitore, filtro.titolo, QString(), filtro.filtro);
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

void messaggio(QWidget* genitore, QMessageBox::Icon icona, const QString& testo) {
    QMessageBox scatola(icona, QApplication::applicationName(), testo, QMessageBox::Ok, genitore);
    scatola.setTextFormat(Qt::PlainText);
    scatola.exec();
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

    std::unique_ptr<QPrinter> scegliStampante(QWidget* genitore) override {
        auto stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialogo(stampante.get(), genitore);
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialogo.exec() != QDialog::Accepted) {
            return nullptr;
        }
        return stampante;
    }
};

} // namespace

std::unique_ptr<ServiziPiattaforma> creaServiziReali() {
    return std::make_unique<ServiziReali>();
}

} // namespace bv
