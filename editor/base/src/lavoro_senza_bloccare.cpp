// The worker thread, the local event loop that waits for it, and the
// progress dialog whose button stops the work.
#include "editor/lavoro_senza_bloccare.h"

#include "editor/testi_finestre.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSize>
#include <QTimer>

#include <exception>
#include <thread>

namespace bv {
namespace {

// Shorter work ends before a progress dialog would be worth reading.
constexpr qint64 AttesaPrimaDellAvanzamentoMs = 500;
constexpr int IntervalloAggiornamentoMs = 100;
// How often the interface looks whether the worker has ended.
constexpr int IntervalloSguardoMs = 10;

// The code with which the worker ends the local event loop; any other
// means the loop was left from outside, as when the program quits.
constexpr int LavoroFinito = 1;

// The progress dialog exists from the start, so that its button can be
// found, and shows once the work has lasted long enough.
class Avanzamento {
  public:
    Avanzamento(QWidget* finestra, const DialogoAvanzamento& descrizione,
                std::atomic<bool>& interrompi)
        : dialogo_(finestra), testo_(descrizione.testo) {
        dialogo_.setObjectName(descrizione.nomeOggetto);
        dialogo_.setWindowTitle(QApplication::applicationName());
        dialogo_.setWindowModality(Qt::WindowModal);
        dialogo_.setCancelButtonText(testi::InterrompiCalcolo);
        dialogo_.setRange(0, 0); // how long the work takes is not known in advance
        misura_ = QSize(descrizione.larghezzaMinima, 0);
        mostraTesto();
        QObject::connect(&dialogo_, &QProgressDialog::canceled,
                         [&interrompi] { interrompi.store(true); });
        inizio_.start();
        QObject::connect(&orologio_, &QTimer::timeout, [this] { aggiorna(); });
        orologio_.start(IntervalloAggiornamentoMs);
    }

  private:
    // The dialog keeps a fixed size, grown only when a longer text needs
    // it: a window manager draws a resizing grip under a resizable window's
    // button, and the size would follow every change of the count's width.
    void mostraTesto() {
        dialogo_.setLabelText(testo_());
        misura_ = misura_.expandedTo(dialogo_.sizeHint());
        dialogo_.setFixedSize(misura_);
    }

    void aggiorna() {
        mostraTesto();
        if (!dialogo_.isVisible() && inizio_.elapsed() >= AttesaPrimaDellAvanzamentoMs) {
            dialogo_.show();
        }
    }

    QProgressDialog dialogo_;
    std::function<QString()> testo_;
    QSize misura_;
    QElapsedTimer inizio_;
    QTimer orologio_;
};

} // namespace

bool lavoraSenzaBloccare(QWidget* finestra, const DialogoAvanzamento& dialogo,
                         std::atomic<bool>& interrompi, const std::function<void()>& lavoro) {
    std::exception_ptr eccezione;
    bool abbandonato = false;
    {
        Avanzamento avanzamento(finestra, dialogo, interrompi);
        std::atomic<bool> finito{false};
        QEventLoop attesa;
        QTimer sguardo;
        QObject::connect(&sguardo, &QTimer::timeout, &attesa, [&] {
            if (finito.load()) {
                attesa.exit(LavoroFinito);
            }
        });
        sguardo.start(IntervalloSguardoMs);
        std::thread lavoratore([&] {
            try {
                lavoro();
            } catch (...) {
                eccezione = std::current_exception();
            }
            finito.store(true);
        });
        abbandonato = attesa.exec() != LavoroFinito;
        if (abbandonato) {
            interrompi.store(true);
        }
        lavoratore.join();
    } // the progress dialog closes for good here
    if (eccezione) {
        std::rethrow_exception(eccezione);
    }
    return !abbandonato;
}

} // namespace bv
