// The node-attributes dialog: outflow and kind (ordinary, reservoir with a
// head, pump node with a pump number) of the node just placed. Created once and
// reused, so controls keep their state except what prepara() resets.
#pragma once

#include <QDialog>

#include <memory>

#include "disegno/disegno_rete.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace bv {

class Documento;
class ServiziPiattaforma;
class TipoNodo;

class TinfoNODI : public QDialog {
    Q_OBJECT
  public:
    TinfoNODI(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore = nullptr);
    ~TinfoNODI() override;

    // Resets the dialog for node numero at (x, y).
    void prepara(int numero, int x, int y);

    // The style the check boxes select now.
    StileNodo stileScelto() const;

  public slots:
    // Appends the node record with the values as typed and closes the dialog.
    void confermaClick();

  private:
    void creaControlli();
    void aggiornaAvviso();

    Documento& datirete_;
    ServiziPiattaforma& servizi_;
    QLabel* nodoTXT_ = nullptr;
    QLabel* xTXT_ = nullptr;
    QLabel* yTXT_ = nullptr;
    QLineEdit* portataTXT_ = nullptr;
    QCheckBox* serbatoioTXT_ = nullptr;
    QLineEdit* caricoTXT_ = nullptr;
    QCheckBox* pompaTXT_ = nullptr;
    QComboBox* numeropompaTXT_ = nullptr;
    std::unique_ptr<TipoNodo> tipo_;
    QLabel* avvisoNodo_ = nullptr;
};

} // namespace bv
