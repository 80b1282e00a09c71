// The main window's construction: palette, pipe panel and drawing area at
// their fixed pixel positions, and the palette's tools.
#include "editor/tmenu_gen.h"
#include "disegno/aspetto.h"
#include "disegno/proprieta_rete.h"

#include "area_disegno.h"
#include "cursore_mouse.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "icone_palette.h"
#include "materiali.h"
#include "storia_modifiche.h"

#include <QAction>
#include <QKeySequence>

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace bv {
namespace {

// One palette button: nome is both its object name and the key iconaPalette draws by, so the two
// must be changed together. x and y are the button's top-left corner in the window, and gestore is
// the method a click runs.
struct VocePalette {
    const char* nome;
    const char* didascalia;
    int x;
    int y;
    void (TmenuGEN::*gestore)();
};

// Four rows of three picture buttons, each with its caption below it.
const VocePalette Palette[] = {
    {"NuovaReteIMG", "Nuova", 8, 13, &TmenuGEN::NuovaReteIMGClick},
    {"ApriReteIMG", "Apri", 56, 13, &TmenuGEN::ApriReteIMGClick},
    {"SalvaReteIMG", "Salva", 104, 13, &TmenuGEN::SalvaReteIMGClick},
    {"CambiaSfondoIMG", "Cam.Img", 8, 88, &TmenuGEN::CambiaSfondoIMGClick},
    {"SalvaDisegnoIMG", "Sal.Img", 56, 88, &TmenuGEN::SalvaDisegnoIMGClick},
    {"StampaReteIMG", "Sta-Img", 104, 88, &TmenuGEN::StampaReteIMGClick},
    {"ModificaNodiIMG", "ModNod", 8, 164, &TmenuGEN::ModificaNodiIMGClick},
    {"ModificaArchiIMG", "ModArc", 56, 164, &TmenuGEN::ModificaArchiIMGClick},
    {"CalcolaReteIMG", "Calcola", 104, 164, &TmenuGEN::CalcolaReteIMGClick},
    {"MostraProprietaIMG", "Dettagli", 8, 241, &TmenuGEN::MostraProprietaIMGClick},
    {"NascondiProprietaIMG", "Nascondi", 56, 241, &TmenuGEN::NascondiProprietaIMGClick},
    {"InfoIMG", "Inform.", 104, 241, &TmenuGEN::InfoIMGClick},
};

// Side of a palette button, the same 42 pixels as the pictures from iconaPalette.
constexpr int LatoStrumento = 42;
// The drawing starts just right of the panels, which end at 3 + 156 = 159.
constexpr int DisegnoX = 161;
constexpr int DisegnoY = 4;

// The pipe panel's captions are narrow: the substitute face runs wider than the original.
QFont carattereDidascalieArco(const QFont& base) {
    QFont piccolo = base;
    piccolo.setPixelSize(10);
    return piccolo;
}

} // namespace

// The order of construction matters. Qt stacks later siblings above earlier ones, so the
// background comes first, then the panels, then the controls that lie on them. The window is
// prepared before creaSfondo reads its size, and the font is set before creaPalette and the pipe
// panel derive their caption fonts from it.
TmenuGEN::TmenuGEN(ServiziPiattaforma& servizi, QWidget* genitore)
    : QWidget(genitore), servizi_(servizi), storia_(std::make_unique<StoriaModifiche>()),
      cursore1_(Qt::ArrowCursor) {
    setObjectName(QStringLiteral("TmenuGEN"));
    preparaFinestra(
        this, QStringLiteral("Brennvale Modellizzatore di Reti Idriche    versione  14-1-2010"),
        784, 548, aspetto::VerdeFinestra);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    creaSfondo();
    creaContenitori();
    creaPalette();
    creaPannelloArchi();
    disegno_ = new AreaDisegno(tela_, this);
    disegno_->setGeometry(DisegnoX, DisegnoY, Tela::Larghezza, Tela::Altezza);
    connect(disegno_, &AreaDisegno::cliccato, this,
            protetto(this, servizi_, &TmenuGEN::clickSuDisegno));
    connect(disegno_, &AreaDisegno::nodoCliccato, this,
            protetto(this, servizi_, &TmenuGEN::immagineNodoClick));
    creaMenuDisegno();
    creaScorciatoie();
}

// Defined here, where StoriaModifiche is a complete type, because destroying storia_ deletes one.
TmenuGEN::~TmenuGEN() = default;

void TmenuGEN::collega(CollegamentiMenu collegamenti) {
    // The callbacks are in place before collegaNuova runs. One left empty is allowed:
    // eseguiStrumento then does nothing for its button.
    collegamenti_ = std::move(collegamenti);
    collegaNuova();
}

// Artwork over the whole client area, under every other control.
void TmenuGEN::creaSfondo() {
    auto* sfondo = new QLabel(this);
    sfondo->setObjectName(QStringLiteral("Sfondo"));
    // Sized once from the window as it is now; nothing here resizes the picture with the window
    // later.
    sfondo->setGeometry(rect());
    sfondo->setPixmap(sfondoMenu(width(), height()));
}

// Panels under the palette rows and the pipe panel: decoration only.
void TmenuGEN::creaContenitori() {
    // The first four lie under the palette rows, the fifth under the pipe fields and the last
    // under "Aggiungi Nodi/Archi". They must be created before those controls, or they would cover
    // them.
    const QRect riquadri[] = {{3, 6, 156, 72},   {3, 81, 156, 73},   {3, 157, 156, 74},
                              {3, 234, 156, 70}, {3, 307, 156, 203}, {3, 511, 156, 33}};
    int numero = 1;
    for (const QRect& riquadro : riquadri) {
        auto* contenitore = new QFrame(this);
        contenitore->setObjectName(QStringLiteral("contenitore%1").arg(numero++));
        contenitore->setFrameStyle(QFrame::Panel | QFrame::Raised);
        contenitore->setGeometry(riquadro);
        colora(contenitore, QPalette::Window, aspetto::VerdePannelli);
        // Without this the frame draws only its border and the colour set above does not show.
        contenitore->setAutoFillBackground(true);
    }
}

void TmenuGEN::creaPalette() {
    // The captions are gathered first, so that one font is chosen for the whole palette instead of
    // a different one for each button.
    QStringList didascalie;
    for (const VocePalette& voce : Palette) {
        didascalie.append(QString::fromLatin1(voce.didascalia));
    }
    const QFont carattereDidascalie = carattereCheEntra(font(), didascalie, LatoStrumento);
    for (const VocePalette& voce : Palette) {
        const QString nome = QString::fromLatin1(voce.nome);
        QToolButton* pulsante =
            strumento(this, nome, iconaPalette(nome), voce.x, voce.y, LatoStrumento);
        connect(pulsante, &QToolButton::clicked, this, protetto(this, servizi_, voce.gestore));
        // Kept so that FormActivate can give the buttons the cursor it loads.
        palette_.append(pulsante);
        // The caption starts 44 pixels below the button's top, 2 below its bottom edge: at 57 for
        // the first row, which begins at 13.
        didascaliaStrumento(this, QString::fromLatin1(voce.didascalia), voce.x, voce.y + 44,
                            LatoStrumento, carattereDidascalie);
    }
    // Found by object name, so it becomes null if the entry in Palette is renamed without changing
    // this line.
    CambiaSfondoIMG_ = findChild<QToolButton*>(QStringLiteral("CambiaSfondoIMG"));
}

// Keys for the commands used most, anywhere in the window (undo and redo
// are the drawing menu's items).
void TmenuGEN::creaScorciatoie() {
    struct Scorciatoia {
        QList<QKeySequence> tasti;
        void (TmenuGEN::*gestore)();
    };
    // Each key runs the same method as the palette button, through the same protetto wrapper, so
    // both ways behave alike.
    const Scorciatoia scorciatoie[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_N)}, &TmenuGEN::NuovaReteIMGClick},
        {{QKeySequence(Qt::CTRL | Qt::Key_O)}, &TmenuGEN::ApriReteIMGClick},
        {{QKeySequence(Qt::CTRL | Qt::Key_S)}, &TmenuGEN::SalvaReteIMGClick},
        {{QKeySequence(Qt::Key_F1)}, &TmenuGEN::InfoIMGClick},
    };
    for (const Scorciatoia& scorciatoia : scorciatoie) {
        auto* azione = new QAction(this);
        azione->setShortcuts(scorciatoia.tasti);
        // A shortcut works only when its action belongs to a widget; added to the window, and with
        // Qt's default context, it answers whichever control in the window has the focus.
        addAction(azione);
        const auto gestore = protetto(this, servizi_, scorciatoia.gestore);
        // The lambda drops the checked flag that triggered carries, since these methods take no
        // argument.
        connect(azione, &QAction::triggered, this, [gestore] { gestore(); });
    }
}

void TmenuGEN::creaPannelloArchi() {
    auto* inizializza = pulsante(this, QStringLiteral("InizializzaNodi"),
                                 QStringLiteral("1. Inizializza Nodi"), 10, 315, 136, 25);
    inizializza->setToolTip(QStringLiteral("termina l'inserimento dei nodi"));
    // Must come before creaAvvisoArco and the tab order below, which both use the fields it
    // creates.
    creaCampiArco();
    MemorizzaArco_ = pulsante(this, QStringLiteral("MemorizzaArco"),
                              QStringLiteral("2. Memorizza Arco"), 8, 470, 136, 25);
    MemorizzaArco_->setToolTip(QStringLiteral("Memorizza l'arco appena inserito"));
    auto* aggiungi = pulsante(this, QStringLiteral("AggiungiNodiArchi"),
                              QStringLiteral("Aggiungi Nodi/Archi"), 10, 512, 136, 25);
    QFont corsivo = aggiungi->font();
    corsivo.setItalic(true);
    aggiungi->setFont(corsivo);
    aggiungi->setToolTip(QStringLiteral("Permette di aggiungere nodi o archia una RETE FINITA"));
    creaAvvisoArco();

    // Qt builds the chain pair by pair, so each call must start from the widget the previous one
    // ended on. Tab goes from the length through roughness and diameter to the store button, then
    // to the two end nodes and the other buttons, and reaches the material last.
    setTabOrder(Lunghezza_, scabrezza_);
    setTabOrder(scabrezza_, diametro_);
    setTabOrder(diametro_, MemorizzaArco_);
    setTabOrder(MemorizzaArco_, NodoIniziale_);
    setTabOrder(NodoIniziale_, NodoFinale_);
    setTabOrder(NodoFinale_, inizializza);
    setTabOrder(inizializza, aggiungi);
    setTabOrder(aggiungi, materiale_);

    connect(inizializza, &QPushButton::clicked, this,
            protetto(this, servizi_, &TmenuGEN::InizializzaNodiClick));
    connect(MemorizzaArco_, &QPushButton::clicked, this,
            protetto(this, servizi_, &TmenuGEN::MemorizzaArcoClick));
    connect(aggiungi, &QPushButton::clicked, this,
            protetto(this, servizi_, &TmenuGEN::AggiungiNodiArchiClick));
}

void TmenuGEN::creaCampiArco() {
    const QFont piccolo = carattereDidascalieArco(font());
    // Each caption is placed 3 pixels below the top of its field, for example 344 beside a field
    // at 341, which lines up the small text with the text in the field. The size is adjusted after
    // the font, as the label was created with the window's own.
    const auto didascalia = [this, &piccolo](const char* testo, int x, int y) {
        QLabel* scritta = etichetta(this, QString::fromLatin1(testo), x, y);
        scritta->setFont(piccolo);
        scritta->adjustSize();
    };
    didascalia("N.iniz", 8, 344);
    NodoIniziale_ = campo(this, QStringLiteral("NodoIniziale"), 39, 341, 36, 21);
    NodoIniziale_->setToolTip(QStringLiteral("Nodo iniziale dell'arco"));
    NodoIniziale_->setAlignment(Qt::AlignCenter);
    didascalia("N.fin", 82, 344);
    NodoFinale_ = campo(this, QStringLiteral("NodoFinale"), 110, 341, 36, 21);
    NodoFinale_->setToolTip(QStringLiteral("Nodo finale dell'arco"));
    NodoFinale_->setAlignment(Qt::AlignCenter);

    didascalia("Lunghezza", 5, 371);
    Lunghezza_ = campo(this, QStringLiteral("Lunghezza"), 68, 368, 50, 21);
    Lunghezza_->setToolTip(QStringLiteral("lunghezza condotta [metri]"));
    didascalia("metri", 121, 371);
    didascalia("Scabrezza K", 5, 398);
    scabrezza_ = campo(this, QStringLiteral("scabrezza"), 68, 395, 50, 21);
    scabrezza_->setToolTip(QStringLiteral("scabrezza condotta [m1/3/s]"));
    didascalia("m1/3/s", 121, 398);
    didascalia("Diametro D", 5, 425);
    diametro_ = campo(this, QStringLiteral("diametro"), 68, 422, 50, 21);
    diametro_->setToolTip(QStringLiteral("diametro condotta [mm]"));
    didascalia("mm", 121, 425);

    didascalia("materiale", 8, 449);
    materiale_ = listaMateriali(this); // not editable: every pipe gets its exponent line
    materiale_->setGeometry(68, 446, 75, 21);
}

// Under "2. Memorizza Arco", in the pipe panel: what the calculation will
// refuse in the pipe being typed or just stored, dark red on a light box
// that shows only while there is something to say.
void TmenuGEN::creaAvvisoArco() {
    // The box takes the narrow strip between the store button, which ends at 470 + 25 = 495, and
    // the button at 512: with its height of 13 it ends at 509.
    avvisoArco_ = etichetta(this, QString(), 5, 496);
    avvisoArco_->setObjectName(QStringLiteral("avvisoArco"));
    QFont avviso = carattereDidascalieArco(font());
    avviso.setPixelSize(11);
    avvisoArco_->setFixedSize(152, 13);
    // The font is fitted to two sample messages, and against the label's width, so setFixedSize
    // has to come first. A longer message added later should be listed here too, or it may not fit
    // the 152 pixels.
    avvisoArco_->setFont(
        carattereCheEntra(avviso,
                          {testi::ValoreNonNumerico.arg(QStringLiteral("scabrezza")),
                           testi::ValoreNonNumerico.arg(QStringLiteral("lunghezza"))},
                          avvisoArco_->width()));
    avvisoArco_->setAlignment(Qt::AlignCenter);
    colora(avvisoArco_, QPalette::WindowText, aspetto::RossoAvviso);
    colora(avvisoArco_, QPalette::Window, aspetto::FondoAvviso);
    // A label does not paint its Window colour by itself; without this the light box would be
    // missing.
    avvisoArco_->setAutoFillBackground(true);
    avvisoArco_->hide();
    for (QLineEdit* casella : {NodoIniziale_, NodoFinale_, Lunghezza_, scabrezza_, diametro_}) {
        // textChanged rather than textEdited, so the warning also follows values that code writes
        // into the fields.
        connect(casella, &QLineEdit::textChanged, this,
                [this] { eseguiProtetto(this, servizi_, [this] { aggiornaAvvisoArco(); }); });
    }
}

bool TmenuGEN::event(QEvent* evento) {
    if (evento->type() == QEvent::WindowActivate) {
        // The event is not consumed: after the cursors are reloaded it still goes to QWidget for
        // its normal handling.
        eseguiProtetto(this, servizi_, [this] { FormActivate(); });
    }
    return QWidget::event(evento);
}

// Reloaded at every activation, so a cursor file put in place while the
// program runs is picked up when a dialog closes.
void TmenuGEN::FormActivate() {
    // Looked up in the current working directory, not beside the program, so the file found
    // depends on where the process is running.
    cursore1_ = caricaCursore(QDir::current().filePath(QStringLiteral("Mouse1.cur")));
    for (QToolButton* strumento : palette_) {
        strumento->setCursor(cursore1_);
    }
    disegno_->impostaCursoreNodi(cursore1_);
}

void TmenuGEN::aggiornaDisegno() {
    // update only asks for a repaint, which Qt does later from the event loop; several calls in a
    // row usually end in one painting.
    disegno_->update();
}

VistaRete TmenuGEN::vista() {
    // The callback captures this window, so a VistaRete must not be used after the window is gone.
    return {datirete_, numeroNodi_, numeroArchi_, tela_, puntoEtichetta_, sfondo_, [this] {
                aggiornaDisegno();
            }};
}

// A painting that stops on an error has already cleared the drawing: the
// area shows what the canvas holds then, as it does after a complete one.
void TmenuGEN::dipingi(const std::function<void()>& pittura) {
    try {
        pittura();
    } catch (...) {
        aggiornaDisegno();
        // Passed on after the refresh, so the method that asked for the painting fails as it would
        // have without this block. Either way the area is refreshed once.
        throw;
    }
    aggiornaDisegno();
}

void TmenuGEN::ridisegnaRete() {
    // The bv:: is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function that does the painting.
    dipingi([this] { bv::ridisegnaRete(tela_, datirete_, puntoEtichetta_, sfondo_); });
}

// The labels last until the next repaint; hiding them is a repaint.
void TmenuGEN::MostraProprietaIMGClick() {
    // Goes through dipingi like a normal repaint, because the labels are painted on the same
    // canvas, tela_, and not kept as separate widgets.
    dipingi([this] { mostraProprieta(tela_, datirete_, puntoEtichetta_, sfondo_); });
}

void TmenuGEN::NascondiProprietaIMGClick() {
    ridisegnaRete();
}

// The drawing's signal is connected once, in the constructor; what a click does is changed by
// pointing clickDisegno_ at another method. It must point at one before a click arrives, since
// calling through a null member pointer is undefined.
void TmenuGEN::clickSuDisegno(QPoint posizione) {
    (this->*clickDisegno_)(posizione);
}

// Ignores the click: a target for clickDisegno_ when clicks should have no effect, in place of a
// null pointer.
void TmenuGEN::ProceduraVuotaClick(QPoint) {}

void TmenuGEN::eseguiStrumento(const std::function<void()>& azione) {
    if (azione) {
        azione();
    }
}

// What the modification dialogs write is one undo step, like a placement.
void TmenuGEN::ModificaNodiIMGClick() {
    // The dialog runs inside modificaDocumento, so the whole visit is handled as one change under
    // the given step name, however many values are edited in it.
    modificaDocumento(testi::PassoModificaNodo,
                      [this] { eseguiStrumento(collegamenti_.modificaNodi); });
}
void TmenuGEN::ModificaArchiIMGClick() {
    modificaDocumento(testi::PassoModificaArco,
                      [this] { eseguiStrumento(collegamenti_.modificaArchi); });
}
void TmenuGEN::StampaReteIMGClick() {
    // Printing, like the calculation and the information tool below, is called directly and not
    // through modificaDocumento, so these buttons record no undo step here.
    eseguiStrumento(collegamenti_.stampaRete);
}
void TmenuGEN::CalcolaReteIMGClick() {
    eseguiStrumento(collegamenti_.calcola);
}
void TmenuGEN::InfoIMGClick() {
    eseguiStrumento(collegamenti_.informazioni);
}

} // namespace bv
