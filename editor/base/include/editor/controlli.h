// Small builders for the fixed-layout windows: every control sits at the pixel
// position its window gives it, so windows are assembled without layouts.
#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace bv {

// A fixed-size window (client area) with a solid background colour.
void preparaFinestra(QWidget* finestra, const QString& titolo, int larghezza, int altezza,
                     const QColor& sfondo);

// A plain-text label with its top-left corner at (x, y), sized to its text.
QLabel* etichetta(QWidget* genitore, const QString& testo, int x, int y);

QLineEdit* campo(QWidget* genitore, const QString& nome, int x, int y, int larghezza, int altezza,
                 const QString& testo = {});

QPushButton* pulsante(QWidget* genitore, const QString& nome, const QString& testo, int x, int y,
                      int larghezza, int altezza);

// A tooltip that shows the text as it stands, never read as rich text.
QString suggerimentoSemplice(const QString& testo);

} // namespace bv
