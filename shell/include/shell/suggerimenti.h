// The hover hints: pointer movement over a tool of the palette, of the
// calculation window or of the report window shows the hint window with that
// tool's two lines, next to the pointer; movement over the panels, captions
// and backgrounds listed for each window hides it. Other controls (edit
// boxes, buttons, the main window's background picture) leave it as it is.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QWidget;

namespace bv {

class TFormHint;
struct VoceSuggerimento;

class Suggerimenti : public QObject {
    Q_OBJECT
  public:
    // Owned by the hint window it drives.
    explicit Suggerimenti(TFormHint& hint);

    // Wires the tools and hide zones that belong to this window, found by its
    // object name and theirs; a window with none is left alone.
    void sorveglia(QWidget& finestra);

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void aggiungiZona(QWidget* zona);

    TFormHint& hint_;
    QHash<const QObject*, const VoceSuggerimento*> strumenti_;
    QSet<const QObject*> zone_;
};

} // namespace bv
