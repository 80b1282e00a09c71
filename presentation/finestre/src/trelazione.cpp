// The report window: its controls at their fixed positions, saving the report
// as the same RTF file the command-line tool writes, and printing it.
#include "presentation/trelazione.h"

#include "disegno/aspetto.h"
#include "disegno/icone.h"
#include "editor/controlli.h"
#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/stampa_testo.h"
#include "editor/testi_finestre.h"
#include "esporta/relazione_rtf.h"

#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QToolButton>

#include <filesystem>
#include <memory>

namespace bv {
namespace {

constexpr int Larghezza = 580;
constexpr int Altezza = 501;
// The box's default tab stops: every half inch at 96 dpi.
constexpr qreal MezzoPollice = 48.0;

// The report box's face: Lucida Console, 12 points (16 pixels).
QFont carattereRelazione() {
    QFont carattere(QStringLiteral("Lucida Console"));
    carattere.setPixelSize(16);
    return carattere;
}

const QHash<QString, PitturaIcona>& pitture() {
    static const QHash<QString, PitturaIcona> tabella{
        {QStringLiteral("SalvaRisultatiIMG"), salvataggio},
        {QStringLiteral("StampaIMG"), stampante},
    };
    return tabella;
}

} // namespace

TRelazione::TRelazione(ServiziPiattaforma& servizi, QWidget* genitore)
    : QDialog(genitore), servizi_(servizi) {
    setObjectName(QStringLiteral("TRelazione"));
    preparaFinestra(this, QStringLiteral("Relazione"), Larghezza, Altezza, Qt::white);
    setModal(true);
    creaControlli();
}

void TRelazione::creaControlli() {
    Sfondo_ = new QLabel(this);
    Sfondo_->setObjectName(QStringLiteral("Sfondo"));
    Sfondo_->setGeometry(0, 0, Larghezza, Altezza);
    Sfondo_->setPixmap(sfondoConBanda(Larghezza, Altezza, aspetto::VerdeScuroBanda));
    Sfondo_->setScaledContents(true);

    const auto strumentoConDidascalia = [this](const char* nome, int x, const char* didascalia,
                                               int xDidascalia) {
        const QString nomeQt = QString::fromLatin1(nome);
        QToolButton* pulsante = strumento(
            this, nomeQt, iconaStrumento(pitture(), nomeQt, FondoIcona::Trasparente), x, 4, 42);
        pulsante->setCursor(Qt::PointingHandCursor);
        QLabel* scritta = etichetta(this, QString::fromLatin1(didascalia), xDidascalia, 46);
        colora(scritta, QPalette::WindowText, Qt::white);
        return pulsante;
    };
    SalvaRisultatiIMG_ = strumentoConDidascalia("SalvaRisultatiIMG", 15, "Salva", 20);
    StampaIMG_ = strumentoConDidascalia("StampaIMG", 71, "Stampa", 73);

    // A plain text box lays out only the paragraphs in view, so the report
    // of a large network shows at once and never stops the interface.
    testo_ = new QPlainTextEdit(this);
    testo_->setObjectName(QStringLiteral("testo"));
    testo_->setGeometry(8, 65, 564, 431);
    testo_->setReadOnly(true);
    // Read with the keys too: arrows, pages, Ctrl+Home and Ctrl+End.
    testo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Report paragraphs run to several hundred characters: they wrap at the
    // box's width so they read without scrolling sideways.
    testo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    testo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    testo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    testo_->setFont(carattereRelazione());
    testo_->setTabStopDistance(MezzoPollice);

    connect(SalvaRisultatiIMG_, &QToolButton::clicked, this,
            protetto(this, servizi_, &TRelazione::SalvaRisultatiIMGClick));
    connect(StampaIMG_, &QToolButton::clicked, this,
            protetto(this, servizi_, &TRelazione::StampaIMGClick));
}

// Names, designers and settings come from the user or a file: the box takes
// them as plain text, never as markup.
void TRelazione::mostra(std::vector<std::string> paragrafi) {
    carica(std::move(paragrafi));
    exec();
}

void TRelazione::collegaReteAperta(ReteAperta reteAperta) {
    reteAperta_ = std::move(reteAperta);
}

void TRelazione::carica(std::vector<std::string> paragrafi) {
    paragrafi_ = std::move(paragrafi);
    righe_.clear();
    righe_.reserve(static_cast<qsizetype>(paragrafi_.size()));
    for (const std::string& paragrafo : paragrafi_) {
        righe_.append(QString::fromStdString(paragrafo));
    }
    testo_->setPlainText(righe_.join(QLatin1Char('\n')));
}

void TRelazione::SalvaRisultatiIMGClick() {
    const FiltroFile filtro{testi::TitoloSalvaRisultati, testi::FiltroRelazione,
                            reteAperta_().nellaCartella(QStringLiteral("Risultati")),
                            QStringLiteral("doc")};
    const auto scelto = servizi_.scegliFileDaSalvare(this, filtro);
    if (!scelto || scelto->isEmpty()) {
        return;
    }
    QString percorso = *scelto;
    if (QFileInfo(percorso).suffix().isEmpty()) {
        percorso += QStringLiteral(".doc");
    }
    scriviRelazioneRtf(std::filesystem::path(percorso.toStdString()), paragrafi_);
}

void TRelazione::StampaIMGClick() {
    QPrinter* const stampante = servizi_.scegliStampante(this, reteAperta_().pdf());
    if (!stampante) {
        return;
    }
    const std::unique_ptr<Avanzamento> avanzamento =
        servizi_.avviaAvanzamento(this, testi::StampaInCorso);
    stampaTesto(righe_, carattereRelazione(), QStringLiteral("Relazione"), *stampante,
                *avanzamento);
}

} // namespace bv
