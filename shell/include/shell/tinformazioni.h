// The about window: borderless, shaped by its artwork (white is see-through),
// closed by a click on its background picture.
#pragma once

#include <QDialog>

class QLabel;

namespace bv {

class Tinformazioni : public QDialog {
    Q_OBJECT
  public:
    explicit Tinformazioni(QWidget* genitore = nullptr);

    // The version text, which the technical report quotes.
    QString versione() const;

  public slots:
    void sfondoClick();

  private:
    void creaControlli();

    QLabel* versioneTXT_ = nullptr;
};

} // namespace bv
