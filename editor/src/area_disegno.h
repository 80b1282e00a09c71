// The drawing area: shows the canvas's picture at one logical pixel per bitmap
// pixel, top-left aligned and unscaled, and reports clicks in its own pixels.
// The node images lie on top of the picture: a click on one reports its node
// instead, and over one the pointer shows the nodes' cursor and, held still,
// the node's number.
#pragma once

#include <QCursor>
#include <QPoint>
#include <QWidget>

#include <optional>

#include "disegno/immagini_nodi.h"

class QHelpEvent;

namespace bv {

class Tela;

class AreaDisegno : public QWidget {
    Q_OBJECT
  public:
    AreaDisegno(const Tela& tela, QWidget* genitore);

    ImmaginiNodi& immaginiNodi() { return immaginiNodi_; }
    const ImmaginiNodi& immaginiNodi() const { return immaginiNodi_; }
    void impostaCursoreNodi(const QCursor& cursore) { cursoreNodi_ = cursore; }

  signals:
    void cliccato(QPoint posizione);
    void nodoCliccato(const QString& numero);

  protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

  private:
    void mostraNumeroNodo(QHelpEvent* evento);

    const Tela& tela_;
    ImmaginiNodi immaginiNodi_;
    QCursor cursoreNodi_;
    bool sopraNodo_ = false;
    bool premuto_ = false;
    std::optional<ImmaginiNodi::Immagine> nodoPremuto_;
};

} // namespace bv
