// The calculation window's construction: every control at its fixed pixel
// position, the connections, and what opening the window resets.
#include "presentation/tcalcolo.h"

#include "disegno/aspetto.h"
#include "disegno/icone.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"
#include "solver/etichette_calcolo.h"
#include "icone_calcolo.h"
#include "riquadro_listato.h"
#include "riquadro_stampa.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace bv {
namespace {

// Everything below is placed at absolute pixels inside this size: the listing, for example, runs
// from x 7 to 7 + 576 = 583 and from y 64 to 64 + 398 = 462, which leaves the strip under it for
// the check box and the two counters.
constexpr int Larghezza = 590;
constexpr int Altezza = 487;

// One tool of the top edge. The same `nome` becomes the button's object name and picks its icon,
// so changing it affects both; `gestore` is the member function run on a click.
struct VoceStrumento {
    const char* nome;
    const char* etichetta;
    const char* didascalia;
    int x;
    void (Tcalcolo::*gestore)();
};

// The five tools along the top edge, each with its caption below it.
const VoceStrumento Strumenti[] = {
    {"CalcolaReteIMG", "Label6", "Calcola", 7, &Tcalcolo::CalcolaReteIMGClick},
    {"SalvaRisultatiIMG", "Label3", "Salva", 55, &Tcalcolo::SalvaRisultatiIMGClick},
    {"DisegnaCarichiIMG", "Label4", "Risultati", 103, &Tcalcolo::DisegnaCarichiIMGClick},
    {"StampaIMG", "Label5", "Stampa", 151, &Tcalcolo::StampaIMGClick},
    {"CreaRelazioneIMG", "Label7", "Relazione", 199, &Tcalcolo::CreaRelazioneIMGClick},
};

// The tools stand 48 pixels apart, so a side of 42 leaves gaps of 6; a button placed at y 3 ends
// at 3 + 42 = 45, where its caption begins.
constexpr int LatoStrumento = 42;
constexpr int CimaDidascalie = 45;

// All the captions together, so that one font can be fitted to the widest of them and shared by
// the whole row.
QStringList didascalie() {
    QStringList testi;
    for (const VoceStrumento& voce : Strumenti) {
        testi.append(QString::fromLatin1(voce.didascalia));
    }
    return testi;
}

// Blank kept between a label's text and the control to its right.
constexpr int Distacco = 3;

// The label's font fitted so that its text ends before the control that
// starts at `limite` on its right.
void entraFino(QLabel* etichetta, int limite) {
    // The room is measured from the label's own left edge, so the label must already be in place:
    // one at x 256 before a box at 313 gets 313 - 3 - 256 = 54 pixels.
    etichetta->setFont(carattereCheEntra(etichetta->font(), {etichetta->text()},
                                         limite - Distacco - etichetta->x()));
    // The label still has the size of its former font, so it is measured again after the change.
    etichetta->adjustSize();
}

// The four limit boxes differ in place, starting value and tooltip alone; size and centring are
// kept equal here.
QLineEdit* campoLimite(QWidget* genitore, const QString& nome, int x, int y, const QString& testo,
                       const QString& suggerimento) {
    QLineEdit* limite = campo(genitore, nome, x, y, 36, 21, testo);
    limite->setAlignment(Qt::AlignCenter);
    limite->setToolTip(suggerimentoSemplice(suggerimento));
    return limite;
}

// A read-only field that starts out hidden. Its row at y 437 lies within the listing's area, so it
// would overlap the listing if it were shown.
QLineEdit* campoNascosto(QWidget* genitore, const QString& nome, int x,
                         const QString& suggerimento) {
    QLineEdit* nascosto = campo(genitore, nome, x, 437, 60, 21);
    nascosto->setReadOnly(true);
    nascosto->setToolTip(suggerimentoSemplice(suggerimento));
    nascosto->hide();
    return nascosto;
}

} // namespace

Tcalcolo::Tcalcolo(VistaRete rete, ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), rete_(std::move(rete)), servizi_(servizi) {
    setObjectName(QStringLiteral("Tcalcolo"));
    preparaFinestra(this, didascaliaIniziale(), Larghezza, Altezza,
                    aspetto::VerdeFinestra);
    // Set before any control is made, because creaPulsanti fits the tool captions starting from
    // the window's own font.
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setModal(true);

    // The background covers the whole window and must be the first child: Qt stacks later siblings
    // above earlier ones, so a background made after the controls would hide them and take their
    // clicks.
    Sfondo_ = new QLabel(this);
    Sfondo_->setObjectName(QStringLiteral("Sfondo"));
    Sfondo_->setGeometry(0, 0, Larghezza, Altezza);
    Sfondo_->setPixmap(sfondoConBanda(Larghezza, Altezza, aspetto::VerdeChiaroFinestra));
    Sfondo_->setScaledContents(true);

    // The order matters at two points: creaNascosti hands the listing box to the print box by
    // reference, so creaListato comes first, and collega needs every button to exist.
    creaPulsanti();
    creaImpostazioni();
    creaListato();
    creaNascosti();
    collega();
}

Tcalcolo::~Tcalcolo() = default;

void Tcalcolo::creaPulsanti() {
    // Addresses of the members to fill, in the same order as Strumenti: entry i of one belongs to
    // entry i of the other. A tool added or moved in the table must be added or moved here and in
    // collega too, or a member would point to the wrong button.
    QToolButton** pulsanti[] = {&CalcolaReteIMG_, &SalvaRisultatiIMG_, &DisegnaCarichiIMG_,
                                &StampaIMG_, &CreaRelazioneIMG_};
    const QFont caratterePiccolo = carattereCheEntra(font(), didascalie(), LatoStrumento);
    for (std::size_t i = 0; i < std::size(Strumenti); ++i) {
        const VoceStrumento& voce = Strumenti[i];
        const QString nome = QString::fromLatin1(voce.nome);
        QToolButton* pulsante = strumento(this, nome, iconaCalcolo(nome), voce.x, 3, LatoStrumento);
        pulsante->setCursor(Qt::PointingHandCursor);
        *pulsanti[i] = pulsante;

        QLabel* didascalia = didascaliaStrumento(this, QString::fromLatin1(voce.didascalia), voce.x,
                                                 CimaDidascalie, LatoStrumento, caratterePiccolo);
        didascalia->setObjectName(QString::fromLatin1(voce.etichetta));
        colora(didascalia, QPalette::WindowText, aspetto::BluDidascalie);
    }
}

void Tcalcolo::creaImpostazioni() {
    QLabel* precisione = etichetta(this, QStringLiteral("Precisione"), 256, 11);
    precisione->setObjectName(QStringLiteral("Label1"));
    PrecisioneTXT_ =
        campo(this, QStringLiteral("PrecisioneTXT"), 313, 8, 51, 21, QStringLiteral("0,001"));
    QLabel* iterazioni = etichetta(this, QStringLiteral("iteraz.max"), 256, 40);
    iterazioni->setObjectName(QStringLiteral("Label2"));
    IterazioniMax_ =
        campo(this, QStringLiteral("IterazioniMax"), 313, 37, 51, 21, QStringLiteral("100"));

    QLabel* limiti = etichetta(this, QStringLiteral("Limiti"), 383, 22);
    limiti->setObjectName(QStringLiteral("Label8"));
    // Sized in pixels rather than points, so the heading keeps its proportion to the fixed layout
    // whatever the screen's resolution.
    QFont grassetto(QStringLiteral("Tahoma"));
    grassetto.setBold(true);
    grassetto.setPixelSize(19);
    limiti->setFont(grassetto);

    QLabel* velocita = etichetta(this, QStringLiteral("V [m/sec]"), 486, 8);
    velocita->setObjectName(QStringLiteral("Label10"));
    etichetta(this, QStringLiteral("H [m]"), 494, 38)->setObjectName(QStringLiteral("Label9"));
    // The boxes form a grid: minimums at x 444, maximums at x 537, speeds on the upper row and
    // heads on the lower. The starting values are plain text, written with a decimal comma where
    // they need one.
    VminTXT_ = campoLimite(this, QStringLiteral("VminTXT"), 444, 8, QStringLiteral("0,6"),
                           QStringLiteral("velocità minima"));
    VmaxTXT_ = campoLimite(this, QStringLiteral("VmaxTXT"), 537, 8, QStringLiteral("3"),
                           QStringLiteral("velocità massima"));
    HminTXT_ = campoLimite(this, QStringLiteral("HminTXT"), 444, 35, QStringLiteral("20"),
                           QStringLiteral("carico minimo"));
    HmaxTXT_ = campoLimite(this, QStringLiteral("HmaxTXT"), 537, 35, QStringLiteral("40"),
                           QStringLiteral("carico massimo"));

    // Each label ends before the box on its right.
    entraFino(precisione, PrecisioneTXT_->x());
    // The fitting comes last because it reads the position of boxes created further up. Here the
    // text has 54 pixels, the Limiti heading 444 - 3 - 383 = 58 and the speed label 537 - 3 - 486
    // = 48.
    entraFino(iterazioni, IterazioniMax_->x());
    entraFino(limiti, VminTXT_->x());
    entraFino(velocita, VmaxTXT_->x());
}

void Tcalcolo::creaListato() {
    datiottenuti_ = new RiquadroListato(this);
    datiottenuti_->setObjectName(QStringLiteral("datiottenuti"));
    datiottenuti_->setGeometry(7, 64, 576, 398);
    datiottenuti_->setFrameStyle(QFrame::NoFrame);
    // With both bars permanently shown, the area left for the text stays the same whether the
    // listing is empty or long.
    datiottenuti_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    datiottenuti_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    datiottenuti_->setFont(aspetto::carattereListato());
    colora(datiottenuti_, QPalette::Base, Qt::black);
    colora(datiottenuti_, QPalette::Text, QColor(0, 159, 0));
    datiottenuti_->setToolTip(suggerimentoSemplice(QStringLiteral("risultati di calcolo")));

    MostraIterazioni_ = new QCheckBox(QStringLiteral("MostraIterazioni"), this);
    MostraIterazioni_->setObjectName(QStringLiteral("MostraIterazioni"));
    MostraIterazioni_->move(8, 466);
    MostraIterazioni_->adjustSize();

    Pagine_ = etichetta(this, QStringLiteral("Pagine 00 "), 233, 468);
    Pagine_->setObjectName(QStringLiteral("Pagine"));
    QFont corsivo = Pagine_->font();
    corsivo.setItalic(true);
    Pagine_->setFont(corsivo);
    // The label was sized for the upright font, and the italic one can need a different width.
    Pagine_->adjustSize();
    colora(Pagine_, QPalette::WindowText, QColor(0, 64, 128));

    iterazioniTXT_ = etichetta(this, QStringLiteral("iterazioni 000"), 395, 468);
    iterazioniTXT_->setObjectName(QStringLiteral("iterazioniTXT"));
}

// Controls that exist from the start but stay out of sight; their places overlap the lower part of
// the listing.
void Tcalcolo::creaNascosti() {
    DisegnaVersi_ = pulsante(this, QStringLiteral("DisegnaVersi"),
                             QStringLiteral("Disegna Versi e verifiche"), 26, 435, 137, 25);
    colora(DisegnaVersi_, QPalette::ButtonText, aspetto::VerdePompa);
    DisegnaVersi_->setToolTip(
        suggerimentoSemplice(QStringLiteral("segna sulla rete gli archi congestionati")));
    DisegnaVersi_->setAutoDefault(false); // it opens the drawing: never the Enter key's button
    DisegnaVersi_->hide();

    // Printing goes through this box: it receives the listing with the footer.
    datiottenutiSTAMPA_ = new RiquadroStampa(*datiottenuti_, this);
    datiottenutiSTAMPA_->setObjectName(QStringLiteral("datiottenutiSTAMPA"));
    datiottenutiSTAMPA_->setGeometry(8, 392, 575, 39);
    datiottenutiSTAMPA_->setFont(aspetto::carattereListato());
    colora(datiottenutiSTAMPA_, QPalette::Text, Qt::black);
    datiottenutiSTAMPA_->hide();

    nodiTXT_ = campoNascosto(this, QStringLiteral("nodiTXT"), 169,
                             QStringLiteral("numero di nodi della rete"));
    archiTXT_ = campoNascosto(this, QStringLiteral("archiTXT"), 233,
                              QStringLiteral("numero di archi della rete"));
}

void Tcalcolo::collega() {
    // The same order as Strumenti again, this time holding the buttons themselves, since
    // creaPulsanti has already filled the members.
    QToolButton* pulsanti[] = {CalcolaReteIMG_, SalvaRisultatiIMG_, DisegnaCarichiIMG_, StampaIMG_,
                               CreaRelazioneIMG_};
    for (std::size_t i = 0; i < std::size(Strumenti); ++i) {
        connect(pulsanti[i], &QToolButton::clicked, this,
                protetto(this, servizi_, Strumenti[i].gestore));
    }
    connect(DisegnaVersi_, &QPushButton::clicked, this,
            protetto(this, servizi_, &Tcalcolo::DisegnaVersiClick));
}

// Empties the listing and sets both counters back to zero at each opening. The settings fields are
// left alone, so opening the window again does not bring back their starting values.
void Tcalcolo::preparaApertura() {
    mostraListato({});
    riscrivi(Pagine_, QStringLiteral("Pagine 00"));
    riscrivi(iterazioniTXT_, QStringLiteral("iterazioni 000"));
    // The caption keeps the figures of the last run only while they are
    // those of the network as it stands.
    if (!calcoloValido()) {
        setWindowTitle(didascaliaIniziale());
    }
}

QString Tcalcolo::didascaliaIniziale() {
    // Built from pointer and length, so the text need not end with a null character; its bytes are
    // read as UTF-8.
    return QString::fromUtf8(DidascaliaCalcolo.data(),
                             static_cast<qsizetype>(DidascaliaCalcolo.size()));
}

// The reset must come first, because exec returns only when the dialog is closed.
void Tcalcolo::apri() {
    preparaApertura();
    exec();
}

// The fields are handed over exactly as typed, in UTF-8, with no parsing or range check: a
// precision of "0,001" leaves with its comma, and an empty field leaves as an empty string.
ImpostazioniCalcolo Tcalcolo::impostazioni() const {
    ImpostazioniCalcolo valori;
    valori.PrecisioneTXT = PrecisioneTXT_->text().toStdString();
    valori.IterazioniMax = IterazioniMax_->text().toStdString();
    valori.VminTXT = VminTXT_->text().toStdString();
    valori.VmaxTXT = VmaxTXT_->text().toStdString();
    valori.HminTXT = HminTXT_->text().toStdString();
    valori.HmaxTXT = HmaxTXT_->text().toStdString();
    valori.MostraIterazioni = MostraIterazioni_->isChecked();
    return valori;
}

QString Tcalcolo::testoIterazioni() const {
    return iterazioniTXT_->text();
}

// For labels whose text changes while the window lives: without the new size, a text longer than
// the previous one would be cut off.
void Tcalcolo::riscrivi(QLabel* etichetta, const QString& testo) {
    etichetta->setText(testo);
    etichetta->adjustSize();
}

// Copies every line held, counting righe() and not righeMostrate(), so lines kept out of view by
// mostraFino are included. With a large listing this builds a second full copy in memory.
QStringList Tcalcolo::righeListato() const {
    QStringList righe;
    for (std::size_t riga = 0; riga < datiottenuti_->righe().size(); ++riga) {
        righe.append(datiottenuti_->testoRiga(riga));
    }
    return righe;
}

const std::vector<std::string>& Tcalcolo::listato() const {
    return datiottenuti_->righe();
}

void Tcalcolo::mostraListato(std::vector<std::string> righe) {
    datiottenuti_->imposta(std::move(righe));
}

} // namespace bv
