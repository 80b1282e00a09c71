// The worker thread, the local event loop that waits for it, and the
// progress dialog whose button stops the run.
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
// How often the interface looks whether the worker has ended.
constexpr int IntervalloSguardoMs = 10;

// The progress dialog: created only once the run has lasted long enough, and
// closed for good when the run has ended.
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

// The code with which the worker ends the local event loop; any other
// means the loop was left from outside, as when the program quits.
constexpr int LavoroFinito = 1;

} // namespace

RisultatoCalcolo eseguiSenzaBloccare(QWidget* finestra, std::vector<std::string> righe,
                                     const ImpostazioniCalcolo& impostazioni,
                                     std::uint64_t revisione, std::atomic<bool>& interrompi) {
    interrompi.store(false);
    std::atomic<std::int64_t> iterazione{0};
    Avanzamento avanzamento(finestra, iterazione, interrompi);

    // Only the worker touches these until it has been joined.
    RisultatoCalcolo risultato;
    std::exception_ptr eccezione;
    ControlloCalcolo controllo;
    controllo.avanzamento = [&](std::int64_t n) {
        iterazione.store(n);
        return !interrompi.load();
    };
    controllo.fermato = [&] { return interrompi.load(); };
    // The lines are packed as they come, so that the whole text of a large
    // listing is never held at once.
    controllo.destinazioneListato = [&](std::string_view blocco) {
        risultato.listato.aggiungiBlocco(blocco);
    };

    // The worker only sets a flag; the interface looks at it every few
    // milliseconds, so the two share nothing but atomics and the final join.
    std::atomic<bool> finito{false};
    QEventLoop attesa;
    QTimer sguardo;
    QObject::connect(&sguardo, &QTimer::timeout, &attesa, [&] {
        if (finito.load()) {
            attesa.exit(LavoroFinito);
        }
    });
    sguardo.start(IntervalloSguardoMs);
    std::thread lavoro([&] {
        try {
            risultato.esito =
                EseguiCalcolo(righe, impostazioni, risultato.stato, revisione, controllo);
        } catch (...) {
            eccezione = std::current_exception();
        }
        finito.store(true);
    });
    const bool abbandonato = attesa.exec() != LavoroFinito;
    sguardo.stop();
    if (abbandonato) {
        interrompi.store(true); // the worker stops at its next row or iteration
    }
    lavoro.join();
    avanzamento.chiudiPerSempre();
    if (eccezione) {
        std::rethrow_exception(eccezione);
    }
    risultato.abbandonato = abbandonato;
    return risultato;
}

} // namespace bv
