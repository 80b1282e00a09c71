// The listing box: lines painted one by one from the listing's own text,
// with tab stops every 80 pixels like a plain text box, a selection by mouse
// or keyboard, and copying.
#include "riquadro_listato.h"

#include "editor/testi_finestre.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace bv {
namespace {

// Blank around the text and the distance between tab stops, as in a plain
// text box.
constexpr qreal Margine = 4;
constexpr qreal DistanzaTabulazioni = 80;

// A byte that starts a character of UTF-8 text.
bool iniziaCarattere(char c) {
    // Continuation bytes have the form 10xxxxxx, so a two-byte character such as C3 A8 counts
    // once, by its first byte.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

bool separaParole(QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char(' ');
}

} // namespace

RiquadroListato::RiquadroListato(QWidget* genitore) : QAbstractScrollArea(genitore) {
    // Without strong focus, a click or Tab would not give the box the keyboard that copying and
    // scrolling need.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    aggiornaMisure();
}

// Takes over a new listing and shows all of it from the top. The widths and the count shown must
// be set before the bars, whose ranges derive from them. The selection is reset because its old
// places may lie beyond the new lines.
void RiquadroListato::imposta(ListatoCompatto righe) {
    righe_ = std::move(righe);
    misuraLarghezza();
    ancora_ = cursore_ = Posto{};
    mostrate_ = righe_.size();
    aggiornaBarre();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// Limits what is shown to the first lines, at most those held. Painting, hit testing and copying
// all stop at this count, but the width still covers every line held.
void RiquadroListato::mostraFino(std::size_t quante) {
    mostrate_ = std::min(quante, righe_.size());
    aggiornaBarre();
    viewport()->update();
}

QString RiquadroListato::testoRiga(std::size_t riga) const {
    // A packed line is unpacked into this buffer and the view points into it, so it must live
    // until the QString has made its copy.
    std::string appoggio;
    const std::string_view testo = righe_.riga(riga, appoggio);
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

QString RiquadroListato::testoSelezionato() const {
    const auto [da, a] = std::minmax(ancora_, cursore_);
    if (da == a || mostrate_ == 0) {
        return {};
    }
    QStringList pezzi;
    for (std::size_t riga = da.riga; riga <= a.riga && riga < mostrate_; ++riga) {
        const QString testo = testoRiga(riga);
        const auto inizio = static_cast<qsizetype>(riga == da.riga ? da.colonna : 0);
        const qsizetype fine = riga == a.riga ? static_cast<qsizetype>(a.colonna) : testo.size();
        // The length is kept from going negative because mid reads a negative one as "to the end
        // of the text".
        pezzi.append(testo.mid(inizio, std::max<qsizetype>(0, fine - inizio)));
    }
    return pezzi.join(QLatin1Char('\n'));
}

void RiquadroListato::selezionaTutto() {
    if (mostrate_ == 0) {
        return;
    }
    ancora_ = Posto{};
    cursore_ = Posto{mostrate_ - 1, static_cast<std::size_t>(testoRiga(mostrate_ - 1).size())};
    viewport()->update();
}

void RiquadroListato::copia() const {
    // With nothing selected the clipboard keeps what it had.
    if (haSelezione()) {
        QGuiApplication::clipboard()->setText(testoSelezionato());
    }
}

std::size_t RiquadroListato::primaRigaInVista() const {
    // The vertical bar counts lines, not pixels, and its range starts at 0.
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

std::size_t RiquadroListato::ultimaRigaInVista() const {
    // Rounded up to include a line cut by the lower edge: with a height of 104 and lines of 15,
    // 100 / 15 gives 7, where the bar's page counts only the 6 whole ones. The result is 0 also
    // when no line is shown.
    const auto inVista =
        static_cast<std::size_t>(std::ceil((viewport()->height() - Margine) / altezzaRiga_));
    const std::size_t ultima = primaRigaInVista() + std::max<std::size_t>(inVista, 1) - 1;
    return mostrate_ == 0 ? 0 : std::min(ultima, mostrate_ - 1);
}

// Must run before anything is laid out, as the other methods divide by the line height and
// multiply by the character step. Every character is given the width of "0", so places match the
// drawn text only in a fixed-pitch font.
void RiquadroListato::aggiornaMisure() {
    const QFontMetricsF metriche(font());
    altezzaRiga_ = metriche.lineSpacing();
    ascesa_ = metriche.ascent();
    passoCarattere_ = metriche.horizontalAdvance(QLatin1Char('0'));
    misuraLarghezza();
    aggiornaBarre();
}

void RiquadroListato::misuraLarghezza() {
    larghezzaMassima_ = 0;
    std::string appoggio;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        // A packed line carries its counts of runs between tabs and is measured without unpacking;
        // only a plain one is read byte by byte.
        const std::optional<CampiRiga> campi = righe_.campi(i);
        larghezzaMassima_ =
            std::max(larghezzaMassima_,
                     campi ? larghezzaRiga(*campi) : larghezzaRiga(righe_.riga(i, appoggio)));
    }
}

// Whole lines down to the last, which can come up to the top edge's line
// count from the end; the width of the widest line held.
void RiquadroListato::aggiornaBarre() {
    // At least one line, so that a very low box still has a page step and can scroll to the last
    // line.
    const int inVista =
        std::max(1, static_cast<int>((viewport()->height() - Margine) / altezzaRiga_));
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(mostrate_) - inVista));
    verticalScrollBar()->setPageStep(inVista);
    verticalScrollBar()->setSingleStep(1);
    const int larghezza = static_cast<int>(std::ceil(larghezzaMassima_ + 2 * Margine));
    horizontalScrollBar()->setRange(0, std::max(0, larghezza - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(static_cast<int>(std::ceil(passoCarattere_ * 2)));
}

qreal RiquadroListato::tabulazioneDopo(qreal x) const {
    // x is never negative: truncation is the floor.
    return static_cast<qreal>(static_cast<long long>(x / DistanzaTabulazioni) + 1) *
           DistanzaTabulazioni;
}

// The stops a tab advances after a run that began on a stop. At 8 pixels a character, 9 characters
// reach 72 and the tab moves one stop; 10 reach 80 exactly and it moves two.
long long RiquadroListato::fermateDopo(long long caratteri) const {
    return static_cast<long long>(static_cast<qreal>(caratteri) * passoCarattere_ /
                                  DistanzaTabulazioni) +
           1;
}

// Counted as the last tab stop reached and the characters after it, since
// every line of a large listing is measured once when it arrives.
qreal RiquadroListato::larghezzaRiga(std::string_view riga) const {
    long long fermata = 0;
    long long caratteri = 0;
    for (const char c : riga) {
        if (c == '\t') {
            // After a tab the position is a multiple of 80, so the count of characters restarts.
            // "12", a tab and "345" at 8 pixels each make one stop and three characters: 80 + 24 =
            // 104.
            fermata += fermateDopo(caratteri);
            caratteri = 0;
        } else if (iniziaCarattere(c)) {
            ++caratteri;
        }
    }
    return static_cast<qreal>(fermata) * DistanzaTabulazioni +
           static_cast<qreal>(caratteri) * passoCarattere_;
}

// The same from the runs between tabs: each tab moves on by the stops its
// run crosses, whatever came before it.
qreal RiquadroListato::larghezzaRiga(const CampiRiga& campi) const {
    long long fermata = 0;
    for (std::size_t lunghezza = 0; lunghezza < campi.primaDiTab.size(); ++lunghezza) {
        // The index is the run's length and the value is how many such runs end at a tab. Order
        // does not matter, since each run starts on a stop: at 8 pixels, three runs of one
        // character and one of two add up to 4 stops, or 320 pixels.
        fermata += static_cast<long long>(campi.primaDiTab[lunghezza]) *
                   fermateDopo(static_cast<long long>(lunghezza));
    }
    return static_cast<qreal>(fermata) * DistanzaTabulazioni +
           static_cast<qreal>(campi.ultimo) * passoCarattere_;
}

// Turns a point of the viewport into a line and a column of its text. Points above the text give
// the first line in view, and points below the last shown line give that line, so dragging outside
// still yields a valid place.
RiquadroListato::Posto RiquadroListato::postoDa(QPoint punto) const {
    if (mostrate_ == 0) {
        return {};
    }
    const qreal y = std::max<qreal>(0, punto.y() - Margine);
    const std::size_t riga =
        std::min(primaRigaInVista() + static_cast<std::size_t>(y / altezzaRiga_), mostrate_ - 1);
    // From viewport to text coordinates, the reverse of the origin used when a line is drawn.
    const qreal bersaglio = punto.x() + horizontalScrollBar()->value() - Margine;
    const QString testo = testoRiga(riga);
    qreal x = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const qreal dopo =
            testo.at(i) == QLatin1Char('\t') ? tabulazioneDopo(x) : x + passoCarattere_;
        // The nearer side of the character wins: at 8 pixels, 3 falls before the first character
        // and 5 after it. For a tab the middle is that of its whole jump.
        if (bersaglio < (x + dopo) / 2) {
            return {riga, static_cast<std::size_t>(i)};
        }
        x = dopo;
    }
    return {riga, static_cast<std::size_t>(testo.size())};
}

// The selected columns of one line, first included and last excluded; {0, 0} when the line has
// none. A line between the two ends is selected over its full length.
std::pair<std::size_t, std::size_t>
RiquadroListato::selezioneNellaRiga(std::size_t riga, std::size_t lunghezza) const {
    const auto [da, a] = std::minmax(ancora_, cursore_);
    if (da == a || riga < da.riga || riga > a.riga) {
        return {0, 0};
    }
    return {riga == da.riga ? da.colonna : 0, riga == a.riga ? a.colonna : lunghezza};
}

// One line from the left margin: runs of characters between tabs, only
// those in view, the selected part on the highlight.
void RiquadroListato::disegnaRiga(QPainter& pittore, std::size_t riga, qreal y) const {
    const QString testo = testoRiga(riga);
    const auto [selDa, selA] = selezioneNellaRiga(riga, static_cast<std::size_t>(testo.size()));
    const auto selezionato = [&](qsizetype i) {
        return static_cast<std::size_t>(i) >= selDa && static_cast<std::size_t>(i) < selA;
    };
    const qreal origine = Margine - horizontalScrollBar()->value();
    const qreal destra = viewport()->width();
    const QColor normale = palette().color(QPalette::Text);
    const QColor evidenziato = palette().color(QPalette::HighlightedText);

    // A run holds no tab and lies wholly inside or outside the selection.
    qsizetype inizio = 0;
    qreal xInizio = 0;
    // Writes the characters from the run's start up to `fine`, unless they are none or end left of
    // the view. The first character decides the colour for all.
    const auto scriviRun = [&](qsizetype fine) {
        const qreal xFine = xInizio + static_cast<qreal>(fine - inizio) * passoCarattere_;
        if (fine > inizio && origine + xFine >= 0) {
            pittore.setPen(selezionato(inizio) ? evidenziato : normale);
            pittore.drawText(QPointF(origine + xInizio, y + ascesa_),
                             testo.mid(inizio, fine - inizio));
        }
    };
    qreal x = 0;
    qsizetype i = 0;
    for (; i < testo.size() && origine + x < destra; ++i) {
        const bool tab = testo.at(i) == QLatin1Char('\t');
        // Runs are cut at tabs and at both selection edges. In "12", tab, "345" with only the 4
        // selected, the runs are "12", "3", "4" and "5".
        if (tab || static_cast<std::size_t>(i) == selDa || static_cast<std::size_t>(i) == selA) {
            scriviRun(i);
            inizio = i;
            xInizio = x;
        }
        const qreal dopo = tab ? tabulazioneDopo(x) : x + passoCarattere_;
        // The highlight goes down as each character is passed, and the text only when its run
        // ends; the other way round the fill would cover the letters. A selected tab is filled
        // over its whole jump.
        if (selezionato(i)) {
            pittore.fillRect(QRectF(origine + x, y, dopo - x, altezzaRiga_),
                             palette().color(QPalette::Highlight));
        }
        x = dopo;
        // The next run starts past the tab, so that no tab reaches drawText.
        if (tab) {
            inizio = i + 1;
            xInizio = x;
        }
    }
    // The last run has no tab to close it; it also ends here when the loop stops at the right
    // edge.
    scriviRun(i);
}

void RiquadroListato::paintEvent(QPaintEvent*) {
    QPainter pittore(viewport());
    pittore.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    pittore.setFont(font());
    qreal y = Margine;
    // Only lines in view are unpacked and drawn, so the cost of a repaint does not grow with the
    // listing.
    for (std::size_t riga = primaRigaInVista(); riga < mostrate_ && y < viewport()->height();
         ++riga) {
        disegnaRiga(pittore, riga, y);
        y += altezzaRiga_;
    }
}

void RiquadroListato::resizeEvent(QResizeEvent* evento) {
    QAbstractScrollArea::resizeEvent(evento);
    // The viewport's size sets both the page steps and the ends of the ranges.
    aggiornaBarre();
}

void RiquadroListato::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(evento);
        return;
    }
    cursore_ = postoDa(evento->position().toPoint());
    // With Shift the anchor stays, and the click extends the selection from it.
    if (!(evento->modifiers() & Qt::ShiftModifier)) {
        ancora_ = cursore_;
    }
    viewport()->update();
}

// Dragging past an edge scrolls the listing under the pointer.
void RiquadroListato::mouseMoveEvent(QMouseEvent* evento) {
    if (!(evento->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(evento);
        return;
    }
    const QPoint punto = evento->position().toPoint();
    if (punto.y() < 0) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (punto.y() > viewport()->height()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    if (punto.x() < 0) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (punto.x() > viewport()->width()) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    // Found after the scrolling, so that the selection reaches the text just brought under the
    // pointer. Each move event scrolls by one step at most in each direction.
    cursore_ = postoDa(punto);
    viewport()->update();
}

// A double click selects the word, a value between tabs or blanks.
void RiquadroListato::mouseDoubleClickEvent(QMouseEvent* evento) {
    const Posto posto = postoDa(evento->position().toPoint());
    if (mostrate_ == 0) {
        return;
    }
    const QString testo = testoRiga(posto.riga);
    auto inizio = static_cast<qsizetype>(posto.colonna);
    auto fine = inizio;
    // Widens both ways from the clicked place up to a separator. In "12", tab, "345", column 4
    // gives columns 3 to 6, and column 2, just before the tab, still gives "12". Between two
    // separators the selection is left empty.
    while (inizio > 0 && !separaParole(testo.at(inizio - 1))) {
        --inizio;
    }
    while (fine < testo.size() && !separaParole(testo.at(fine))) {
        ++fine;
    }
    ancora_ = {posto.riga, static_cast<std::size_t>(inizio)};
    cursore_ = {posto.riga, static_cast<std::size_t>(fine)};
    viewport()->update();
}

// The start and end keys move only the view, not the selection. Other keys go to the base class,
// which scrolls with the arrow and page keys.
void RiquadroListato::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Copy)) {
        copia();
    } else if (evento->matches(QKeySequence::SelectAll)) {
        selezionaTutto();
    } else if (evento->matches(QKeySequence::MoveToStartOfDocument)) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (evento->matches(QKeySequence::MoveToEndOfDocument)) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    } else if (evento->matches(QKeySequence::MoveToStartOfLine)) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (evento->matches(QKeySequence::MoveToEndOfLine)) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(evento);
    }
}

void RiquadroListato::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    QAction* copiaVoce = menu.addAction(testi::VoceCopia, this, &RiquadroListato::copia);
    // Shows the key beside the entry; with the menu closed, the key is handled by keyPressEvent.
    copiaVoce->setShortcut(QKeySequence::Copy);
    copiaVoce->setEnabled(haSelezione());
    QAction* tutto =
        menu.addAction(testi::VoceSelezionaTutto, this, &RiquadroListato::selezionaTutto);
    tutto->setShortcut(QKeySequence::SelectAll);
    tutto->setEnabled(mostrate_ > 0);
    menu.exec(evento->globalPos());
}

void RiquadroListato::changeEvent(QEvent* evento) {
    QAbstractScrollArea::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        // Line height, widths and bar ranges all derive from the font and would otherwise keep the
        // old one's sizes.
        aggiornaMisure();
    }
}

} // namespace bv
