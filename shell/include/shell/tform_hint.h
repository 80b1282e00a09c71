// The hover-hint window: a small sky-blue, partly see-through window with a
// picture, the heading "Serve a: " and two lines saying what a tool does. It
// is never activated and never takes the keyboard focus, so typing goes on in
// whichever box had it.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace bv {

class TFormHint : public QWidget {
    Q_OBJECT
  public:
    explicit TFormHint(QWidget* genitore = nullptr);

    // Shows the window (if hidden) with its top-left corner at `angolo`, in
    // screen pixels, and the two lines of a tool of `finestra`.
    void mostra(QWidget& finestra, QPoint angolo, const QString& riga1, const QString& riga2);

  private:
    void creaControlli();

    QLabel* testo1_ = nullptr;
    QLabel* testo2_ = nullptr;
};

} // namespace bv
