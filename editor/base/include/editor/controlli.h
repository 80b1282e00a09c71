// Small builders for the fixed-layout windows: every control sits at the pixel
// position its window gives it, so windows are assembled without layouts.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace bv {

// A fixed-size window (client area) with a solid background colour, centred
// on the screen whenever it is shown.
void preparaFinestra(QWidget* finestra, const QString& titolo, int larghezza, int altezza,
                     const QColor& sfondo);

// A plain-text label with its top-left corner at (x, y), sized to its text.
QLabel* etichetta(QWidget* genitore, const QString& testo, int x, int y);

QLineEdit* campo(QWidget* genitore, const QString& nome, int x, int y, int larghezza, int altezza,
                 const QString& testo = {});

QPushButton* pulsante(QWidget* genitore, const QString& nome, const QString& testo, int x, int y,
                      int larghezza, int altezza);

// A flat square tool button of side `lato` at (x, y), showing its picture at
// full size; it never takes the keyboard focus.
QToolButton* strumento(QWidget* genitore, const QString& nome, const QPixmap& icona, int x, int y,
                       int lato);

// A face at a height in pixels.
QFont carattere(const QString& faccia, int pixel);

// Makes the control's font smaller until the control, sized to its content,
// is at most `larghezza` wide: the substitute faces run wider than the ones
// the windows were laid out for.
void entraInLarghezza(QWidget* controllo, int larghezza);

// A bar filled with one colour and outlined with another, as a separator.
QFrame* barra(QWidget* genitore, int x, int y, int larghezza, int altezza,
              const QColor& riempimento, const QColor& bordo);

// The font narrowed, then made smaller (down to 8 pixels), until the widest of
// the texts fits `larghezza`: the substitute faces often run wider than the
// ones the windows were drawn for. A font that fits is returned as it is.
QFont carattereCheEntra(QFont carattere, const QStringList& testi, int larghezza);

// The caption under a tool of side `lato` at x, from y down: centred under
// it and, in a font from carattereCheEntra(..., lato), never wider than the
// tool, so neighbouring captions stay as far apart as their tools.
QLabel* didascaliaStrumento(QWidget* genitore, const QString& testo, int x, int y, int lato,
                            const QFont& carattere);

// Sets one colour role of a control's palette (text, button text, ...).
void colora(QWidget* controllo, QPalette::ColorRole ruolo, const QColor& colore);

// The keys of a dialog: Enter presses conferma (Esc already cancels a dialog),
// no other push button ever becomes the default one, and every showing puts
// the focus in primoCampo, whatever had it when the dialog last closed.
void tastiDialogo(QDialog* dialogo, QPushButton* conferma, QWidget* primoCampo);
// Only the focus part: every showing of the dialog puts the focus in campo.
void fuocoAllApertura(QDialog* dialogo, QWidget* campo);

// A tooltip that shows the text as it stands, never read as rich text.
QString suggerimentoSemplice(const QString& testo);

} // namespace bv
