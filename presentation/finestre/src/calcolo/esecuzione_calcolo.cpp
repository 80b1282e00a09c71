// The worker thread, the local event loop that waits for it, the progress
// dialog and the hand-over of each notice to the interface thread.
#include "esecuzione_calcolo.h"

#include "editor/testi_finestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

namespace bv {
namespace {

// A shorter run ends before a progress dialog would be worth reading.
constexpr qint64 AttesaPrimaDellAvanzamentoMs = 500;
constexpr int IntervalloAggiornamentoMs = 100;

// The progress dialog: created only once the run has lasted long enough, and
// closed for good when the notices begin, since by then the iteration, the
// only part that can be stopped, is over.
class Avanzamento {
  public:
    Avanzamento(QWidget* finestra, const std::atomic<std::int64_t>& iterazione,
                std::atomic<bool>& interrompi)
        : finestra_(finestra), iterazione_(iterazione), interrompi_(interrompi) {
        inizio_.start();
        QObject::connect(&orologio_, &QTimer::timeout, [this] { aggiorna(); });
        orologio_.start(IntervalloAggiornamentoMs);
    }

    void chiudiPerSempre() {
        orologio_.stop();
        dialogo_.reset();
    }

  private:
    void aggiorna() {
        if (!dialogo_ && inizio_.elapsed() >= AttesaPrimaDellAvanzamentoMs) {
            apri();
        }
        if (dialogo_) {
            dialogo_->setLabelText(testi::CalcoloInCorso.arg(iterazione_.load()));
        }
    }

    void apri() {
        dialogo_ = std::make_unique<QProgressDialog>(finestra_);
        dialogo_->setObjectName(QStringLiteral("avanzamentoCalcolo"));
        dialogo_->setWindowTitle(QApplication::applicationName());
        dialogo_->setWindowModality(Qt::WindowModal);
        dialogo_->setCancelButtonText(testi::InterrompiCalcolo);
        dialogo_->setRange(0, 0); // the number of iterations is not known in advance
        dialogo_->setMinimumWidth(320);
        QObject::connect(dialogo_.get(), &QProgressDialog::canceled,
                         [this] { interrompi_.store(true); });
        dialogo_->show();
    }

    QWidget* finestra_;
    const std::atomic<std::int64_t>& iterazione_;
    std::atomic<bool>& interrompi_;
    QElapsedTimer inizio_;
    QTimer orologio_;
    std::unique_ptr<QProgressDialog> dialogo_;
};

} // namespace

EsitoCalcolo eseguiSenzaBloccare(QWidget* finestra, std::vector<std::string> righe,
                                 const ImpostazioniCalcolo& impostazioni, StatoCalcolo& stato,
                                 std::uint64_t revisione, const AvvisoInterfaccia& avviso) {
    std::atomic<std::int64_t> iterazione{0};
    std::atomic<bool> interrompi{false};
    Avanzamento avanzamento(finestra, iterazione, interrompi);
    std::exception_ptr eccezione;

    ControlloCalcolo controllo;
    controllo.avanzamento = [&](std::int64_t n) {
        iterazione.store(n);
        return !interrompi.load();
    };
    // The worker waits here until the notice is closed on the interface thread.
    controllo.MostraAvviso = [&](const std::string& testo, const std::vector<std::string>& finora,
                                 std::size_t) {
        QMetaObject::invokeMethod(
            finestra,
            [&] {
                avanzamento.chiudiPerSempre();
                if (eccezione) {
                    return;
                }
                try {
                    avviso(testo, finora, iterazione.load());
                } catch (...) {
                    eccezione = std::current_exception();
                }
            },
            Qt::BlockingQueuedConnection);
    };

    EsitoCalcolo esito;
    QEventLoop attesa;
    std::thread lavoro([&] {
        try {
            esito = EseguiCalcolo(righe, impostazioni, stato, revisione, controllo);
        } catch (...) {
            eccezione = std::current_exception();
        }
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attesa.exec();
    lavoro.join();
    avanzamento.chiudiPerSempre();
    if (eccezione) {
        std::rethrow_exception(eccezione);
    }
    return esito;
}

} // namespace bv
