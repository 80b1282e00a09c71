// Builders shared by the editor's windows.
#include "editor/controlli.h"
#include "editor/centratura.h"

#include <QDialog>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace bv {

// Creates Qt controls at fixed pixel positions and sets up windows, colours, fonts, focus and
// tooltips for them. Each control built here is a child of the widget passed in, which deletes it,
// so callers may keep the returned pointer without owning it. Text is fitted either before a
// control exists, by measuring strings, or afterwards, by shrinking the font of the finished
// control.
void preparaFinestra(QWidget* finestra, const QString& titolo, int larghezza, int altezza,
                     const QColor& sfondo) {
    finestra->setWindowTitle(titolo);
    finestra->setFixedSize(larghezza, altezza);
    colora(finestra, QPalette::Window, sfondo);
    finestra->setAutoFillBackground(true);
    centraAdOgniApertura(finestra);
}

QToolButton* strumento(QWidget* genitore, const QString& nome, const QPixmap& icona, int x, int y,
                       int lato) {
    auto* pulsante = new QToolButton(genitore);
    pulsante->setObjectName(nome);
    pulsante->setGeometry(x, y, lato, lato);
    pulsante->setIcon(QIcon(icona));
    // Without this the style's own icon size would apply, whatever the side of the button.
    pulsante->setIconSize(QSize(lato, lato));
    pulsante->setAutoRaise(true);
    // A click leaves the focus in the field being edited, so that field sees no focus change.
    pulsante->setFocusPolicy(Qt::NoFocus);
    return pulsante;
}

// Works on a copy of the palette so the other roles survive; the colour applies to the active,
// inactive and disabled states alike.
void colora(QWidget* controllo, QPalette::ColorRole ruolo, const QColor& colore) {
    QPalette tavolozza = controllo->palette();
    tavolozza.setColor(ruolo, colore);
    controllo->setPalette(tavolozza);
}

QLabel* etichetta(QWidget* genitore, const QString& testo, int x, int y) {
    auto* risultato = new QLabel(testo, genitore);
    // Set before measuring, since Qt would otherwise guess the format and could read typed tags as
    // rich text.
    risultato->setTextFormat(Qt::PlainText);
    risultato->move(x, y);
    risultato->adjustSize();
    return risultato;
}

namespace {

// Gives 0 for an empty list, so carattereCheEntra then leaves the font alone for any width from 0
// up.
int testoPiuLargo(const QFont& carattere, const QStringList& testi) {
    const QFontMetrics metrica(carattere);
    int larghezza = 0;
    for (const QString& testo : testi) {
        larghezza = std::max(larghezza, metrica.horizontalAdvance(testo));
    }
    return larghezza;
}

} // namespace

QFont carattereCheEntra(QFont carattere, const QStringList& testi, int larghezza) {
    if (testoPiuLargo(carattere, testi) <= larghezza) {
        return carattere;
    }
    carattere.setStretch(QFont::SemiCondensed);
    // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() is -1.
    int altezza = QFontInfo(carattere).pixelSize();
    // With widths proportional to size, a 12-pixel text still 70 wide for a limit of 60 stops at
    // 10 pixels, about 58 wide. At 8 the loop ends even if the text is still too wide.
    while (testoPiuLargo(carattere, testi) > larghezza && altezza > 8) {
        carattere.setPixelSize(--altezza);
    }
    return carattere;
}

QLabel* didascaliaStrumento(QWidget* genitore, const QString& testo, int x, int y, int lato,
                            const QFont& carattere) {
    QLabel* didascalia = etichetta(genitore, testo, x, y);
    didascalia->setFont(carattere);
    didascalia->setGeometry(x, y, lato, QFontMetrics(carattere).height());
    didascalia->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return didascalia;
}

QLineEdit* campo(QWidget* genitore, const QString& nome, int x, int y, int larghezza, int altezza,
                 const QString& testo) {
    auto* risultato = new QLineEdit(testo, genitore);
    risultato->setObjectName(nome);
    risultato->setGeometry(x, y, larghezza, altezza);
    return risultato;
}

QPushButton* pulsante(QWidget* genitore, const QString& nome, const QString& testo, int x, int y,
                      int larghezza, int altezza) {
    auto* risultato = new QPushButton(testo, genitore);
    risultato->setObjectName(nome);
    risultato->setGeometry(x, y, larghezza, altezza);
    return risultato;
}

QFont carattere(const QString& faccia, int pixel) {
    QFont risultato(faccia);
    risultato.setPixelSize(pixel);
    return risultato;
}

void entraInLarghezza(QWidget* controllo, int larghezza) {
    QFont ridotto = controllo->font();
    controllo->adjustSize();
    // Needs a font set in pixels: one set in points reports -1 and is never reduced.
    while (controllo->width() > larghezza && ridotto.pixelSize() > 8) {
        ridotto.setPixelSize(ridotto.pixelSize() - 1);
        controllo->setFont(ridotto);
        controllo->adjustSize();
    }
}

QFrame* barra(QWidget* genitore, int x, int y, int larghezza, int altezza,
              const QColor& riempimento, const QColor& bordo) {
    auto* risultato = new QFrame(genitore);
    risultato->setGeometry(x, y, larghezza, altezza);
    // The one-pixel border lies inside the geometry, so a bar 5 high shows 3 rows of filling.
    risultato->setStyleSheet(QStringLiteral("QFrame { background: %1; border: 1px solid %2; }")
                                 .arg(riempimento.name(), bordo.name()));
    return risultato;
}

namespace {

// Gives the focus to one field each time its dialog is shown.
class FuocoAllApertura : public QObject {
  public:
    // The dialog is also the parent, so the filter lives as long as it does; the field is only
    // borrowed.
    FuocoAllApertura(QDialog* dialogo, QWidget* campo) : QObject(dialogo), campo_(campo) {
        dialogo->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            campo_->setFocus(Qt::OtherFocusReason);
        }
        return QObject::eventFilter(oggetto, evento);
    }

  private:
    QWidget* campo_;
};

} // namespace

// Call it once all the buttons exist: findChildren sees only those already created, and push
// buttons in a dialog are auto-default unless told otherwise.
void tastiDialogo(QDialog* dialogo, QPushButton* conferma, QWidget* primoCampo) {
    for (QPushButton* pulsante : dialogo->findChildren<QPushButton*>()) {
        pulsante->setAutoDefault(false);
    }
    conferma->setDefault(true);
    fuocoAllApertura(dialogo, primoCampo);
}

void fuocoAllApertura(QDialog* dialogo, QWidget* campo) {
    // Not leaked: the constructor hands the object to the dialog.
    new FuocoAllApertura(dialogo, campo);
}

QString suggerimentoSemplice(const QString& testo) {
    // The leading tag makes Qt read the string as rich text, which turns the escapes back into the
    // typed characters.
    return QStringLiteral("<qt>") + testo.toHtmlEscaped();
}

} // namespace bv
