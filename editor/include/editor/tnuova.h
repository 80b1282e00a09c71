// The new-network dialog: name, designer, pump count and an optional
// background picture; its confirm writes the head of a new network document.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

#include <optional>

class QLineEdit;
class QSpinBox;

namespace bv {

class Documento;
class ServiziPiattaforma;
class Tcurvepompe;

class Tnuova : public QDialog {
    Q_OBJECT
  public:
    Tnuova(Documento& datirete, ServiziPiattaforma& servizi, QWidget* genitore = nullptr);

    // The pump-curve dialog, created after this one, asked once per pump.
    void collegaCurvePompe(Tcurvepompe& curvepompe) { curvepompe_ = &curvepompe; }

    // Empty name and designer, no pumps, no background.
    void prepara();

    // Full path of the background picture chosen and loaded, if any.
    std::optional<QString> sfondoScelto() const;

  signals:
    // A chosen background has loaded and should be shown at once.
    void sfondoCaricato(const QImage& immagine);

  public slots:
    void CaricaUnoSfondoClick();
    void confermaClick();
    void annullaClick();

  private:
    void creaControlli();

    Documento& datirete_;
    ServiziPiattaforma& servizi_;
    Tcurvepompe* curvepompe_ = nullptr;
    QLineEdit* reteTXT_ = nullptr;
    QLineEdit* progettistaTXT_ = nullptr;
    QSpinBox* pompeTXT_ = nullptr;
    QLineEdit* sfondoTXT_ = nullptr;
    QString percorsoSfondo_; // the last choice, kept as the dialog's proposal
};

} // namespace bv
