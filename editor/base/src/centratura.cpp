// Centring by the frame. A window manager adds a title bar and borders around
// the client area after the window is mapped, and a hidden window reports no
// frame at all: so the window is placed, at each showing, with the frame seen
// last on any framed window. Once it is mapped its real frame is known, and
// for a moment the window is checked against the place wanted with that
// frame: the first window of the run (no frame seen yet), and a window that
// the window manager moved after Qt placed it, are placed again.
#include "editor/centratura.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace bv {
namespace {

QMargins ultimaCorniceVista;

// Placements of one showing after the first: enough for a frame learnt late
// and a window manager that moves the window once more, never a tug of war
// with one that keeps its own idea.
constexpr int CorrezioniMassime = 3;
// How long after its frame is first seen a window that is not where it was
// put is taken to have been moved by the window manager, not by the user.
constexpr qint64 AssestamentoMs = 1000;

class Centratura : public QObject {
  public:
    explicit Centratura(QWidget* finestra) : QObject(finestra), finestra_(finestra) {}

    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::Show:
            correzioni_ = 0;
            corniceNota_.invalidate();
            attesaCornice_ = true;
            centra(senzaCornice() ? QMargins() : ultimaCorniceVista);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (attesaCornice_) {
                verifica();
            }
            break;
        default:
            break;
        }
        return false;
    }

  private:
    bool senzaCornice() const { return finestra_->windowFlags().testFlag(Qt::FramelessWindowHint); }

    QRect disponibile() const { return finestra_->screen()->availableGeometry(); }

    void centra(QMargins cornice) {
        posizionando_ = true;
        finestra_->setGeometry(posizioneCentrata(finestra_->size(), cornice, disponibile()));
        posizionando_ = false;
    }

    // Once mapped, the frame is known: for a short while the window is kept
    // where it was put, counting that frame, or put there again.
    void verifica() {
        const QWindow* finestraNativa = finestra_->windowHandle();
        if (posizionando_ || finestraNativa == nullptr || !finestra_->isVisible()) {
            return;
        }
        const QMargins cornice = finestraNativa->frameMargins();
        if (cornice.isNull() && !senzaCornice()) {
            return; // not framed yet
        }
        if (!cornice.isNull()) {
            ultimaCorniceVista = cornice;
        }
        if (!corniceNota_.isValid()) {
            corniceNota_.start();
        } else if (corniceNota_.hasExpired(AssestamentoMs)) {
            attesaCornice_ = false; // from now on a move is the user's
            return;
        }
        if (finestra_->geometry() != posizioneCentrata(finestra_->size(), cornice, disponibile()) &&
            correzioni_ < CorrezioniMassime) {
            ++correzioni_;
            centra(cornice);
        }
    }

    QWidget* finestra_;
    QElapsedTimer corniceNota_; // since the frame of this showing was first seen
    int correzioni_ = 0;
    bool attesaCornice_ = false;
    bool posizionando_ = false;
};

} // namespace

QRect posizioneCentrata(QSize cliente, QMargins cornice, QRect disponibile) {
    QRect riquadro(QPoint(), cliente.grownBy(cornice));
    riquadro.moveCenter(disponibile.center());
    riquadro.moveLeft(std::max(
        std::min(riquadro.left(), disponibile.right() + 1 - riquadro.width()), disponibile.left()));
    riquadro.moveTop(std::max(
        std::min(riquadro.top(), disponibile.bottom() + 1 - riquadro.height()), disponibile.top()));
    // The client area's position: it holds whether or not the window system
    // already counts the frame.
    return QRect(riquadro.topLeft() + QPoint(cornice.left(), cornice.top()), cliente);
}

void centraAdOgniApertura(QWidget* finestra) {
    finestra->installEventFilter(new Centratura(finestra));
}

} // namespace bv
