// The design dialog: its controls, the search, the table, applying and saving.
#include "presentation/tdimensiona.h"

#include "common/numeri.h"
#include "disegno/aspetto.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "esporta/tabella_progetto.h"
#include "progetto_senza_bloccare.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

namespace bv {
namespace {

// Within the smallest screens the windows are tried on (800 x 800).
constexpr int Larghezza = 920;
// The lowest row of buttons ends at 574 + 34 = 608, which leaves 12 pixels under it, the same
// margin as at the left edge. A control moved further down needs this height raised with it.
constexpr int Altezza = 620;

QString daTesto(const std::string& testo) {
    return QString::fromStdString(testo);
}

// Spaces around what was typed or pasted are dropped before the text is used as a path, a pipe
// list or a limit; a field of spaces alone counts as empty.
std::string aTesto(const QLineEdit* campo) {
    return campo->text().trimmed().toStdString();
}

} // namespace

// The controls must exist before the proposed catalogue can be written in its box. Setting the
// text from code does not emit editingFinished, so the series list stays empty until apri fills
// it.
TDimensiona::TDimensiona(AccessoProgetto accesso, QString catalogoProposto,
                         ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), accesso_(std::move(accesso)), servizi_(servizi) {
    setObjectName(QStringLiteral("TDimensiona"));
    preparaFinestra(this, QStringLiteral("Dimensiona le tubazioni"), Larghezza, Altezza,
                    aspetto::VerdeFinestra);
    setModal(true);
    creaControlli();
    catalogoTXT_->setText(catalogoProposto);
}

TDimensiona::~TDimensiona() = default;

void TDimensiona::creaControlli() {
    etichetta(this, QStringLiteral("Catalogo dei tubi"), 12, 16);
    catalogoTXT_ = campo(this, QStringLiteral("catalogoTXT"), 150, 10, 660, 28);
    auto* sfoglia = pulsante(this, QStringLiteral("SfogliaCatalogo"), QStringLiteral("Sfoglia…"),
                             820, 10, 88, 28);
    etichetta(this, QStringLiteral("Serie"), 12, 52);
    serie_ = new QComboBox(this);
    serie_->setObjectName(QStringLiteral("serie"));
    serie_->setGeometry(150, 46, 260, 28);
    etichetta(this, QStringLiteral("Tubazioni"), 430, 52);
    tubazioniTXT_ = campo(this, QStringLiteral("tubazioniTXT"), 510, 46, 398, 28);
    tubazioniTXT_->setPlaceholderText(QStringLiteral("tutte, oppure per esempio 1,2,5-9"));

    // Label and field share one step: the field starts 90 pixels after the label and is 70 wide.
    // With x = 12 it covers 102 to 172, and the next pair starts at 190; the four pairs are 178
    // pixels apart.
    const auto limite = [this](const char* nome, const QString& testo, int x) {
        etichetta(this, testo, x, 88);
        return campo(this, QString::fromLatin1(nome), x + 90, 82, 70, 28);
    };
    VminTXT_ = limite("VminTXT", QStringLiteral("Vmin m/s"), 12);
    VmaxTXT_ = limite("VmaxTXT", QStringLiteral("Vmax m/s"), 190);
    HminTXT_ = limite("HminTXT", QStringLiteral("Hmin m"), 368);
    HmaxTXT_ = limite("HmaxTXT", QStringLiteral("Hmax m"), 546);
    CalcolaProgetto_ = pulsante(this, QStringLiteral("CalcolaProgetto"),
                                QStringLiteral("Calcola il progetto"), 12, 122, 200, 34);

    tabella_ = new QTableWidget(this);
    tabella_->setObjectName(QStringLiteral("tabellaProgetto"));
    tabella_->setGeometry(12, 166, 896, 300);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->verticalHeader()->hide();
    tabella_->verticalHeader()->setDefaultSectionSize(20);
    // With this font the ten columns fit the box's width.
    tabella_->setFont(carattere(QStringLiteral("Tahoma"), 11));
    // The notes scroll: a list of nodes or pipes out of the limits can run
    // over many lines on a large network.
    auto* scorriNote = new QScrollArea(this);
    scorriNote->setGeometry(12, 472, 896, 92);
    scorriNote->setFrameShape(QFrame::NoFrame);
    // The label takes the width of the visible area, so its text wraps there and grows downwards;
    // with the horizontal bar off, long notes are reached by scrolling vertically.
    scorriNote->setWidgetResizable(true);
    scorriNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns and deletes it.
    noteTXT_ = new QLabel;
    noteTXT_->setObjectName(QStringLiteral("noteTXT"));
    noteTXT_->setWordWrap(true);
    noteTXT_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noteTXT_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scorriNote->setWidget(noteTXT_);
    scorriNote->viewport()->setAutoFillBackground(false);
    // This has to follow setWidget, which turns the label's background filling on; set earlier, it
    // would be undone and the notes would sit on a box of another colour.
    noteTXT_->setAutoFillBackground(false);

    Applica_ = pulsante(this, QStringLiteral("Applica"), QStringLiteral("Applica"), 12, 574, 160, 34);
    SalvaTabella_ = pulsante(this, QStringLiteral("SalvaTabella"), QStringLiteral("Salva tabella"),
                             184, 574, 160, 34);
    auto* chiudi =
        pulsante(this, QStringLiteral("Chiudi"), QStringLiteral("Chiudi"), 808, 574, 100, 34);

    connect(sfoglia, &QPushButton::clicked, this,
            protetto(this, servizi_, &TDimensiona::SfogliaCatalogoClick));
    connect(CalcolaProgetto_, &QPushButton::clicked, this,
            protetto(this, servizi_, &TDimensiona::CalcolaProgettoClick));
    connect(Applica_, &QPushButton::clicked, this,
            protetto(this, servizi_, &TDimensiona::ApplicaClick));
    connect(SalvaTabella_, &QPushButton::clicked, this,
            protetto(this, servizi_, &TDimensiona::SalvaTabellaClick));
    // Leaving the box or pressing Enter rereads the catalogue, not each keystroke, so a half-typed
    // path is not opened.
    connect(catalogoTXT_, &QLineEdit::editingFinished, this,
            [this] { eseguiProtetto(this, servizi_, [this] { aggiornaSerie(); }); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    tastiDialogo(this, CalcolaProgetto_, tubazioniTXT_);
}

// Each opening takes the limits afresh from the calculation settings and drops the previous
// design, while the catalogue and pipe boxes keep what they held. The series are loaded through
// eseguiProtetto because aggiornaSerie lets a reading error out, and the dialog has to open all
// the same.
void TDimensiona::apri() {
    const ImpostazioniCalcolo imp = accesso_.impostazioni();
    VminTXT_->setText(daTesto(imp.VminTXT));
    VmaxTXT_->setText(daTesto(imp.VmaxTXT));
    HminTXT_->setText(daTesto(imp.HminTXT));
    HmaxTXT_->setText(daTesto(imp.HmaxTXT));
    esito_.reset();
    mostraEsito();
    eseguiProtetto(this, servizi_, [this] { aggiornaSerie(); });
    exec();
}

// The series of the catalogue named in the box, the first one proposed (a
// network is usually laid in one material); a catalogue that cannot be read
// leaves only "every series", and says why.
void TDimensiona::aggiornaSerie() {
    // Read before clear() empties the list, so that the same series can be selected again if the
    // catalogue just read still has it.
    const QString scelta = serie_->currentText();
    serie_->clear();
    serie_->addItem(QStringLiteral("tutte le serie"));
    for (const std::string& materiale : MaterialiCatalogo(LeggiFileCatalogo(aTesto(catalogoTXT_)))) {
        serie_->addItem(daTesto(materiale));
    }
    const int trovata = serie_->findText(scelta);
    // Item 0 is the fixed entry and a missing text gives -1, so a match above 0 is kept and
    // anything else goes to item 1. If the catalogue gave no series the count is 1, and min(1, 0)
    // selects item 0.
    serie_->setCurrentIndex(trovata > 0 ? trovata : std::min(1, serie_->count() - 1));
}

void TDimensiona::SfogliaCatalogoClick() {
    const auto scelto = servizi_.scegliFileDaAprire(
        this, {testi::TitoloCatalogo, testi::FiltroCatalogo, catalogoTXT_->text(), "csv"});
    // A dialog closed without a choice, or an empty path, leaves the box and the series as they
    // were. After a choice the list is refreshed here, since setText does not emit
    // editingFinished.
    if (scelto && !scelto->isEmpty()) {
        catalogoTXT_->setText(*scelto);
        aggiornaSerie();
    }
}

// The catalogue file is read again at every calculation, so the search uses its present contents.
// With item 0 selected the whole catalogue goes in; otherwise it is first narrowed to the chosen
// series. Errors in reading or in the typed texts pass to the caller.
RichiestaProgetto TDimensiona::richiesta() const {
    Catalogo catalogo = LeggiFileCatalogo(aTesto(catalogoTXT_));
    if (serie_->currentIndex() > 0) {
        catalogo = SerieCatalogo(catalogo, serie_->currentText().toStdString());
    }
    const Documento& rete = accesso_.datirete;
    return {std::move(catalogo),
            TubazioniDaTesto(aTesto(tubazioniTXT_), rete.contaMarcatori(marcatore::Arco)),
            LimitiDaTesti(aTesto(VminTXT_), aTesto(VmaxTXT_), aTesto(HminTXT_), aTesto(HmaxTXT_))};
}

void TDimensiona::CalcolaProgettoClick() {
    // The old design goes first: if the request or the search throws, the table is already empty
    // and both result buttons are disabled.
    esito_.reset();
    mostraEsito();
    const RichiestaProgetto r = richiesta();
    // The lines are kept as the search receives them, so that ApplicaClick can tell whether the
    // network has changed since.
    righeProgettate_ = accesso_.datirete.righe();
    esito_ = progettaSenzaBloccare(this, righeProgettate_, r);
    if (!esito_) {
        // Stopped by the user: nothing went wrong, and the network is as it was.
        servizi_.avviso(this, testi::ProgettoInterrotto);
        return;
    }
    // Stored before mostraEsito, whose notes use them. The table and the saved file thus keep the
    // limits of this search even if the fields are edited later.
    limitiEsito_ = r.limiti;
    mostraEsito();
    if (!esito_->fattibile) {
        servizi_.avviso(this, testi::ProgettoNonFattibile);
    }
}

// Brings the table, the notes and the two buttons in line with esito_, so it must be called after
// each change to it. A design that is not feasible is still shown and can be saved, but not
// applied.
void TDimensiona::mostraEsito() {
    tabella_->clear();
    tabella_->setRowCount(0);
    tabella_->setColumnCount(0);
    noteTXT_->clear();
    Applica_->setEnabled(esito_ && esito_->fattibile);
    SalvaTabella_->setEnabled(esito_.has_value());
    if (!esito_) {
        return;
    }
    const std::vector<RigaTabella> righe = TabellaProgetto(*esito_);
    // The first row holds the headings, so there must be at least one: 13 rows give 12 table rows,
    // and row r of the data goes to table row r - 1.
    tabella_->setColumnCount(static_cast<int>(righe.front().size()));
    tabella_->setRowCount(static_cast<int>(righe.size() - 1));
    QStringList intestazione;
    for (const std::string& cella : righe.front()) {
        intestazione.append(daTesto(cella));
    }
    tabella_->setHorizontalHeaderLabels(intestazione);
    for (std::size_t r = 1; r < righe.size(); ++r) {
        for (std::size_t c = 0; c < righe[r].size(); ++c) {
            auto* voce = new QTableWidgetItem(daTesto(righe[r][c]));
            // Columns 1 and 4, counted from 0, are aligned left and the others right.
            voce->setTextAlignment(c == 1 || c == 4 ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter);
            tabella_->setItem(static_cast<int>(r - 1), static_cast<int>(c), voce);
        }
    }
    tabella_->resizeColumnsToContents();
    QStringList note;
    for (const std::string& nota : NoteProgetto(*esito_, limitiEsito_)) {
        note.append(daTesto(nota));
    }
    noteTXT_->setText(note.join(QLatin1Char('\n')));
}

// The design fits the network it was computed on; once applied, it is the
// network, and a second Applica would be a step that changes nothing.
void TDimensiona::ApplicaClick() {
    // If the network's lines differ from those the design was computed on, the click does nothing,
    // as the results may no longer match its pipes.
    if (!esito_ || !esito_->fattibile || accesso_.datirete.righe() != righeProgettate_) {
        return;
    }
    // esito_ is kept after applying, so the table stays on view and can still be saved.
    accesso_.modificaRete([this](Documento& rete) { ApplicaProgetto(rete, *esito_); });
    Applica_->setEnabled(false);
    // Only pipes that the design really changes are counted: with 10 designed and 3 changed, the
    // message says 3.
    int cambiate = 0;
    for (const TuboProgettato& tubo : esito_->tubi) {
        cambiate += tubo.cambiato() ? 1 : 0;
    }
    servizi_.avviso(this, testi::ProgettoApplicato.arg(cambiate));
}

void TDimensiona::SalvaTabellaClick() {
    if (!esito_) {
        return;
    }
    const auto scelto = servizi_.scegliFileDaSalvare(
        this, {testi::TitoloSalvaTabella, testi::FiltroTabella,
               accesso_.percorsoSenzaEstensione() + testi::SuffissoTabella, QStringLiteral("csv")});
    if (scelto && !scelto->isEmpty()) {
        // Writes the stored design with the limits it was searched with, not the values now in the
        // fields.
        ScriviCsvProgetto(scelto->toStdString(), *esito_, limitiEsito_);
    }
}

} // namespace bv
