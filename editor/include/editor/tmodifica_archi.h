// The arc modification dialog: finds the pipes joining two nodes, stored
// either way round, shows the last one's data, and writes new data into all
// of them. The drawing is left as it is until the network is next repainted.
// Created once; apri() resets it for each use.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace bv {

class Documento;
class ServiziPiattaforma;

class TModificaArchi : public QDialog {
    Q_OBJECT
  public:
    TModificaArchi(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore = nullptr);

    // Empties every text field, keeps the material chosen last, shows the
    // dialog modally.
    void apri();
    void prepara();

  public slots:
    void TrovaArcoClick();
    // Writes into every pipe joining the searched pair (not the new pair) and
    // closes the dialog, also when there is none.
    void ConfermaModificheClick();
    void AnnullaClick();

  private:
    void creaControlli();

    Documento& datirete_;
    ServiziPiattaforma& servizi_;
    QLineEdit* NodoIniziale_ = nullptr;
    QLineEdit* NodoFinale_ = nullptr;
    QLineEdit* NodoInizialeN_ = nullptr;
    QLineEdit* NodoFinaleN_ = nullptr;
    QLineEdit* Lunghezza_ = nullptr;
    QLineEdit* scabrezza_ = nullptr;
    QLineEdit* diametro_ = nullptr;
    QComboBox* materiale_ = nullptr;
};

} // namespace bv
