// A QProgressDialog that appears only for a job longer than half a second,
// with a busy bar (the number of pages is not known before they are laid
// out), the step reached and "Annulla".
#include "avanzamento_reale.h"

#include "editor/testi_finestre.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <memory>
#include <utility>

namespace bv {
namespace {

constexpr qint64 AttesaPrimaDellaFinestra = 500; // milliseconds

class AvanzamentoReale final : public Avanzamento {
  public:
    AvanzamentoReale(QWidget* genitore, QString titolo)
        : genitore_(genitore), titolo_(std::move(titolo)) {
        tempo_.start();
    }

    bool prosegui(const QString& passo) override {
        if (!dialogo_ && tempo_.elapsed() >= AttesaPrimaDellaFinestra) {
            apri();
        }
        if (!dialogo_) {
            // Repaint only: until the modal window is up, a click must not
            // reach the windows whose data are being printed.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        }
        dialogo_->setLabelText(passo);
        QCoreApplication::processEvents();
        return !dialogo_->wasCanceled();
    }

  private:
    void apri() {
        dialogo_ = std::make_unique<QProgressDialog>(genitore_);
        dialogo_->setObjectName(QStringLiteral("avanzamentoStampa"));
        dialogo_->setWindowTitle(titolo_);
        dialogo_->setWindowModality(Qt::ApplicationModal);
        dialogo_->setCancelButtonText(testi::AnnullaStampa);
        dialogo_->setRange(0, 0);
        dialogo_->setMinimumDuration(0);
        dialogo_->setAutoClose(false);
        dialogo_->setAutoReset(false);
        dialogo_->setMinimumWidth(320);
        dialogo_->show();
    }

    QWidget* genitore_;
    QString titolo_;
    QElapsedTimer tempo_;
    std::unique_ptr<QProgressDialog> dialogo_;
};

} // namespace

std::unique_ptr<Avanzamento> creaAvanzamentoReale(QWidget* genitore, const QString& titolo) {
    return std::make_unique<AvanzamentoReale>(genitore, titolo);
}

} // namespace bv
