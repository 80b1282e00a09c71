// The look of the program in one place: the colours of the windows and of the
// network's elements, and the fonts that more than one window uses.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace bv::aspetto {

// Windows.
inline const QColor VerdeFinestra(160, 255, 66); // main, calculation, node, pump-curve, arc windows
inline const QColor VerdeChiaroFinestra(215, 255, 175); // lighter parts of the window backgrounds
inline const QColor VerdeScuroBanda(0, 100, 40);        // top of the report window's band
inline const QColor VerdePannelli(134, 226, 52);        // the main window's raised panels
inline const QColor Arancio(255, 128, 0);               // new-network window, node dialog fields
inline const QColor BluDidascalie(0, 0, 64);            // calculation window's tool captions
inline const QColor CelesteDidascalie(0, 128, 192);     // captions of the node dialogs
inline const QColor AzzurroModificaNodi(147, 201, 255); // node modification window
inline const QColor VerdeSeparatore(0, 128, 0);         // separator bars, arc dialog's values
inline const QColor ViolaNumeriNodi(64, 0, 64);         // node numbers in the arc dialog
inline const QColor RossoAvviso(176, 0, 0);             // warnings under values stored as typed
inline const QColor FondoAvviso(255, 255, 225);         // the light box behind the pipe warning
inline const QColor AzzurroSuggerimento(166, 202, 240); // the hover-hint window
inline const QColor BluSuggerimento(0, 64, 128);        // the hover hint's texts

// The network: pipes and the three node styles.
inline const QColor BluTubazione(0, 0, 255);         // pipes, reservoir rings
inline const QColor AzzurroSerbatoio(79, 167, 255);  // reservoir fill
inline const QColor VerdePompa(0, 128, 0);           // pump-node ring, the directions button text
inline const QColor VerdeChiaroPompa(193, 255, 132); // pump-node fill

// The data overlay's labels: pipe data in dark green, node data in navy (BluNotte).
inline const QColor VerdeEtichetteTubazioni(0, 64, 0);

// Results on the drawing: within the limits in blue, outside them in red.
inline const QColor RossoFuoriLimite(255, 0, 0); // marks, rings and labels outside the limits
inline const QColor BluNotte(0, 0, 128);         // head labels and arrow heads within the limits
inline const QColor Marrone(128, 0, 0);          // arrow heads outside the limits

// The results listing on screen and on paper: a fixed-pitch face, 12 pixels.
inline QFont carattereListato() {
    QFont carattere(QStringLiteral("Lucida Console"));
    carattere.setPixelSize(12);
    return carattere;
}

} // namespace bv::aspetto
