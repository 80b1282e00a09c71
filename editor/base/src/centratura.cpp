// Centring by the frame. A window manager adds a title bar and borders around
// the client area after the window is mapped, and a hidden window reports no
// frame at all: so the window is placed, at each showing, with the frame seen
// last on any framed window, and placed again once its own frame is known if
// that differs (the very first window of the run).
#include "editor/centratura.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace bv {
namespace {

QMargins ultimaCorniceVista;

class Centratura : public QObject {
  public:
    explicit Centratura(QWidget* finestra) : QObject(finestra), finestra_(finestra) {}

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            centra(finestra_->windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins()
                                                                              : ultimaCorniceVista);
            attesaCornice_ = true;
        } else if (attesaCornice_ &&
                   (evento->type() == QEvent::Move || evento->type() == QEvent::WindowActivate)) {
            correggiConLaCornice();
        }
        return false;
    }

  private:
    void centra(QMargins cornice) {
        corniceUsata_ = cornice;
        QRect riquadro(QPoint(), finestra_->size().grownBy(cornice));
        riquadro.moveCenter(finestra_->screen()->availableGeometry().center());
        // The client area's position: it holds whether or not the window
        // system already counts the frame.
        finestra_->setGeometry(
            QRect(riquadro.topLeft() + QPoint(cornice.left(), cornice.top()), finestra_->size()));
    }

    void correggiConLaCornice() {
        const QWindow* finestraNativa = finestra_->windowHandle();
        if (finestraNativa == nullptr || !finestra_->isVisible()) {
            return;
        }
        const QMargins cornice = finestraNativa->frameMargins();
        if (cornice.isNull()) {
            return; // not drawn yet, or a window without frame
        }
        attesaCornice_ = false;
        ultimaCorniceVista = cornice;
        if (cornice != corniceUsata_) {
            centra(cornice);
        }
    }

    QWidget* finestra_;
    QMargins corniceUsata_;
    bool attesaCornice_ = false;
};

} // namespace

void centraAdOgniApertura(QWidget* finestra) {
    finestra->installEventFilter(new Centratura(finestra));
}

} // namespace bv
