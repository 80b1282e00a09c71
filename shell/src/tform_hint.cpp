// The hover-hint window and its artwork (a light bulb on a transparent ground).
#include "shell/tform_hint.h"

#include "disegno/aspetto.h"
#include "editor/controlli.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace bv {
namespace {

constexpr int Larghezza = 249;
constexpr int Altezza = 81;
constexpr int SinistraTesti = 78;

QPixmap lampadina() {
    QPixmap immagine(64, 64);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(aspetto::BluSuggerimento, 2));
    p.setBrush(QColor(255, 236, 120));
    QPainterPath bulbo;
    bulbo.moveTo(24, 44);
    bulbo.cubicTo(10, 34, 12, 6, 32, 6);
    bulbo.cubicTo(52, 6, 54, 34, 40, 44);
    bulbo.closeSubpath();
    p.drawPath(bulbo);
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(24, 45, 16, 11), 2, 2);
    p.drawLine(QPointF(24, 50), QPointF(40, 50));
    p.drawLine(QPointF(28, 58), QPointF(36, 58));
    return immagine;
}

QFont carattereSuggerimento(bool evidenziato) {
    QFont carattere(QStringLiteral("Calibri"));
    carattere.setPixelSize(19);
    carattere.setBold(evidenziato);
    carattere.setItalic(evidenziato);
    return carattere;
}

// A text line of the window: from its left edge to the window's right edge,
// one line of its font high, so that no text of the hints is cut.
QLabel* riga(QWidget* genitore, const char* nome, const QString& testo, int y, bool evidenziato) {
    auto* scritta = new QLabel(testo, genitore);
    scritta->setObjectName(QString::fromLatin1(nome));
    scritta->setTextFormat(Qt::PlainText);
    scritta->setFont(carattereSuggerimento(evidenziato));
    scritta->setGeometry(SinistraTesti, y, Larghezza - SinistraTesti,
                         QFontMetrics(scritta->font()).height());
    colora(scritta, QPalette::WindowText, aspetto::BluSuggerimento);
    return scritta;
}

} // namespace

// A tooltip window: the window manager neither decorates it nor gives it the
// focus, and it stays usable while a modal window blocks the others. Clicks
// go through it to whatever lies under it.
TFormHint::TFormHint(QWidget* genitore)
    : QWidget(genitore, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                            Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("TFormHint"));
    // Not a window that opens centred: it goes where the pointer is.
    setFixedSize(Larghezza, Altezza);
    colora(this, QPalette::Window, aspetto::AzzurroSuggerimento);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowOpacity(200.0 / 255.0);
    creaControlli();
}

void TFormHint::creaControlli() {
    auto* immagine = new QLabel(this);
    immagine->setObjectName(QStringLiteral("Image1"));
    immagine->setGeometry(8, 8, 64, 64);
    immagine->setPixmap(lampadina());

    const QString vuota(18, QLatin1Char(' '));
    riga(this, "titolo", QStringLiteral("Serve a: "), 8, true);
    testo1_ = riga(this, "testo1", vuota, 30, false);
    testo2_ = riga(this, "testo2", vuota, 50, false);
}

void TFormHint::mostra(QWidget& finestra, QPoint angolo, const QString& riga1,
                       const QString& riga2) {
    testo1_->setText(riga1);
    testo2_->setText(riga2);
    move(angolo);
    // Belonging to the tool's window, the hint is not blocked while that
    // window is modal, so the pointer can still hide it.
    QWindow* proprietaria = finestra.windowHandle();
    if (windowHandle() == nullptr) {
        create();
    }
    if (windowHandle()->transientParent() != proprietaria) {
        windowHandle()->setTransientParent(proprietaria);
    }
    if (!isVisible()) {
        show();
    }
}

} // namespace bv
