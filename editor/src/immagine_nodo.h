// A node image: a 22 x 22 transparent, clickable patch over a node's circle
// that shows the node number as its tooltip.
#pragma once

#include <QString>
#include <QWidget>

namespace bv {

class ImmagineNodo : public QWidget {
    Q_OBJECT
  public:
    ImmagineNodo(const QString& numero, QWidget* genitore);

    const QString& numero() const { return numero_; }

  signals:
    void cliccato(const QString& numero);

  protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

  private:
    QString numero_;
};

} // namespace bv
