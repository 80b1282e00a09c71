// The drawing area: shows the canvas's picture at one logical pixel per bitmap
// pixel, top-left aligned and unscaled, and reports clicks in its own pixels.
#pragma once

#include <QPoint>
#include <QWidget>

namespace bv {

class Tela;

class AreaDisegno : public QWidget {
    Q_OBJECT
  public:
    AreaDisegno(const Tela& tela, QWidget* genitore);

  signals:
    void cliccato(QPoint posizione);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    const Tela& tela_;
    bool premuto_ = false;
};

} // namespace bv
