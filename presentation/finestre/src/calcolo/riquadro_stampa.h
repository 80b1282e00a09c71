// The hidden print box: what the printout of the listing holds, every line
// of the listing with a tab in front of it and then the closing lines. It
// keeps no text of its own but reads the listing box's lines when asked, so
// that the listing of a large network (hundreds of megabytes) is not held
// twice.
#pragma once

#include "stampa_listato.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace bv {

class RiquadroListato;

class RiquadroStampa : public QWidget {
    Q_OBJECT
  public:
    RiquadroStampa(const RiquadroListato& listato, QWidget* genitore);

    // Every line the listing box holds, followed by `chiusura`.
    void riempi(QStringList chiusura);

    // The lines for the printer, which puts the tab in front of each, and the closing lines.
    RigheListato righe() const;
    const QStringList& chiusura() const { return chiusura_; }
    // The whole content as text, lines joined by a line feed; empty until filled.
    QString testo() const;

  private:
    const RiquadroListato& listato_;
    bool pieno_ = false;
    QStringList chiusura_;
};

} // namespace bv
