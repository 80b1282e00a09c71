// The pump-curve dialog: six head/flow points of one pump of a new network.
// Created once per run, so each pump starts from the values typed for the last.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace bv {

class Documento;
class ServiziPiattaforma;

class Tcurvepompe : public QDialog {
    Q_OBJECT
  public:
    Tcurvepompe(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore = nullptr);

    // Shows the dialog modally for pump numero; closed without confirming, it
    // leaves no record for that pump.
    void chiediCurva(int numero);

  public slots:
    // Appends the pump record with the values as typed and closes the dialog.
    void confermaClick();

  private:
    void creaControlli();

    Documento& datirete_;
    ServiziPiattaforma& servizi_;
    QLabel* PompaTXT_ = nullptr;
    std::array<QLineEdit*, 6> carichi_{};
    std::array<QLineEdit*, 6> portate_{};
};

} // namespace bv
