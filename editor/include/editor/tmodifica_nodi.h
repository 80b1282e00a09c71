// The node modification dialog: finds a node by its number, shows its outflow
// and kind, and writes changed values back into its record, repainting the
// node's circle in place. Created once; apri() resets it for each use.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace bv {

class Documento;
class ServiziPiattaforma;
class Tela;
class TipoNodo;

class TModificaNodi : public QDialog {
    Q_OBJECT
  public:
    // The circle of a confirmed node is painted on `tela`; `mostraDisegno`
    // then puts the drawing on the screen.
    TModificaNodi(Documento& datirete, Tela& tela, std::function<void()> mostraDisegno,
                  ServiziPiattaforma& servizi, QWidget* genitore = nullptr);
    ~TModificaNodi() override;

    // Empty number, outflow and head "0,00", both boxes unchecked, head and
    // pump list disabled, the list empty; then shown modally.
    void apri();
    void prepara();

  public slots:
    // Shows the first node carrying the number typed; nothing happens when
    // there is none.
    void TrovaNodoClick();
    // Writes the values into the first node carrying the number typed now,
    // repaints its circle and closes the dialog, also when there is none.
    void ConfermaModificheClick();
    void AnnullaClick();

  private:
    void creaControlli();

    Documento& datirete_;
    Tela& tela_;
    std::function<void()> mostraDisegno_;
    ServiziPiattaforma& servizi_;
    QLineEdit* nodoTXT_ = nullptr;
    QLineEdit* portataTXT_ = nullptr;
    QCheckBox* serbatoioTXT_ = nullptr;
    QLineEdit* caricoTXT_ = nullptr;
    QCheckBox* pompaTXT_ = nullptr;
    QComboBox* numeropompaTXT_ = nullptr;
    std::unique_ptr<TipoNodo> tipo_;
};

} // namespace bv
