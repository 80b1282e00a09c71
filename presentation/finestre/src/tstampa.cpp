// The network sheet: its labels, pictures and legend at their fixed places,
// filled in from the network, the calculation and the two drawings, and the
// whole page printed as one image.
#include "presentation/tstampa.h"

#include "common/errori.h"
#include "document/tracciato.h"
#include "editor/controlli.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "presentation/legenda.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <memory>
#include <stdexcept>
#include <utility>

namespace bv {
namespace {

constexpr int Larghezza = 717;
constexpr int Altezza = 1036;
// The page is composed at screen resolution and printed at the same size.
constexpr qreal PuntiPerPollice = 96.0;
// The two snapshots show only this top-left square of the drawing.
constexpr int LatoInstantanea = 490;

QFont lucida(int pixel, bool grassetto = false) {
    QFont carattere(QStringLiteral("Lucida Console"));
    carattere.setPixelSize(pixel);
    carattere.setBold(grassetto);
    return carattere;
}

QLabel* scritta(QWidget* foglio, const QString& testo, int x, int y, const QFont& carattere,
                const char* nome = nullptr) {
    QLabel* etichettaFoglio = etichetta(foglio, testo, x, y);
    etichettaFoglio->setFont(carattere);
    colora(etichettaFoglio, QPalette::WindowText, Qt::black);
    etichettaFoglio->adjustSize();
    if (nome != nullptr) {
        etichettaFoglio->setObjectName(QString::fromLatin1(nome));
    }
    return etichettaFoglio;
}

QLabel* immagine(QWidget* foglio, const char* nome, int x, int y, int larghezza, int altezza) {
    auto* figura = new QLabel(foglio);
    figura->setObjectName(QString::fromLatin1(nome));
    figura->setGeometry(x, y, larghezza, altezza);
    figura->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return figura;
}

void simbolo(QWidget* foglio, const char* nome, SimboloLegenda voce, int x, int y, int larghezza,
             int altezza) {
    immagine(foglio, nome, x, y, larghezza, altezza)
        ->setPixmap(QPixmap::fromImage(iconaLegenda(voce)));
}

// A label sizes itself to its new text.
void riscrivi(QLabel* etichettaFoglio, const QString& testo) {
    etichettaFoglio->setText(testo);
    etichettaFoglio->adjustSize();
}

// Node records whose reservoir flag reads "si".
int contaSerbatoi(const Documento& documento) {
    int serbatoi = 0;
    const auto& righe = documento.righe();
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] == marcatore::Nodo && RecordNodo(righe, i).serbatoio()) {
            ++serbatoi;
        }
    }
    return serbatoi;
}

// The pump count as the document writes it; "0" for a network without pumps.
QString testoPompe(const Documento& documento) {
    const long blocco = documento.cercaMarcatore(marcatore::DatiPompe);
    if (blocco < 0) {
        return QStringLiteral("0");
    }
    return QString::fromStdString(
        documento.riga(static_cast<std::size_t>(blocco) + tracciato::datiPompe::Numero));
}

} // namespace

Tstampa::Tstampa(VistaRete rete, ServiziPiattaforma& servizi, QWidget* genitore)
    : QWidget(genitore, Qt::Window | Qt::FramelessWindowHint), rete_(std::move(rete)),
      servizi_(servizi) {
    setObjectName(QStringLiteral("Tstampa"));
    preparaFinestra(this, QString(), Larghezza, Altezza, Qt::white);
    creaControlli();
}

void Tstampa::collega(CollegamentiFoglio collegamenti) {
    collegamenti_ = std::move(collegamenti);
}

void Tstampa::creaControlli() {
    const QFont normale = lucida(19);
    const QFont grassetto = lucida(19, true);

    DisegnoStampa_ = immagine(this, "DisegnoStampa", 8, 40, LatoInstantanea, LatoInstantanea);
    DisegnoStampaF_ = immagine(this, "DisegnoStampaF", 8, 536, LatoInstantanea, LatoInstantanea);

    iterazioniTXT_ =
        scritta(this, QStringLiteral("iterazioni 000"), 518, 40, normale, "iterazioniTXT");
    precisioneTXT_ =
        scritta(this, QStringLiteral("precisione 000"), 519, 65, normale, "precisioneTXT");

    scritta(this, QStringLiteral("nodi"), 519, 123, normale);
    simbolo(this, "iconaNodo", SimboloLegenda::Nodo, 637, 123, 36, 35);
    nodiTXT_ = scritta(this, QStringLiteral("00000"), 547, 157, grassetto, "nodiTXT");
    scritta(this, QStringLiteral("Tubature"), 519, 205, normale);
    simbolo(this, "iconaTubazione", SimboloLegenda::Tubazione, 613, 190, 89, 81);
    archiTXT_ = scritta(this, QStringLiteral("00000"), 547, 239, grassetto, "archiTXT");
    scritta(this, QStringLiteral("Serbatoi"), 519, 288, normale);
    simbolo(this, "iconaSerbatoio", SimboloLegenda::Serbatoio, 637, 288, 36, 35);
    serbatoiTXT_ = scritta(this, QStringLiteral("00000"), 547, 322, grassetto, "serbatoiTXT");
    scritta(this, QStringLiteral("Pompe"), 519, 368, normale);
    simbolo(this, "iconaPompa", SimboloLegenda::Pompa, 637, 368, 36, 35);
    pompeTXT_ = scritta(this, QStringLiteral("00000"), 547, 402, grassetto, "pompeTXT");

    scritta(this, QStringLiteral("Elementi non verificati"), 519, 477, lucida(13));
    simbolo(this, "iconaTubazioneFuoriLimiti", SimboloLegenda::TubazioneFuoriLimiti, 518, 502, 89,
            81);
    simbolo(this, "iconaNodoFuoriLimiti", SimboloLegenda::NodoFuoriLimiti, 629, 520, 36, 35);
    scritta(this, QStringLiteral("q portata [mc/sec]"), 504, 648, normale);
    scritta(this, QStringLiteral("v velocità [m/sec]"), 504, 689, normale);
    scritta(this, QStringLiteral("H carico [m]"), 504, 729, normale);

    dataTXT_ = scritta(this, QStringLiteral("00/00/0000"), 578, 960, lucida(16, true), "dataTXT");
    oraTXT_ = scritta(this, QStringLiteral("00:00"), 578, 979, lucida(16, true), "oraTXT");
    scritta(this, QStringLiteral("Brennvale Modellatore di Reti Idrauliche"), 506, 1010, lucida(8),
            "logo");
}

// The results exist only for the network as it was calculated: without such
// a calculation nothing is asked, drawn or printed. The data drawing with its
// marks and the results drawing are each copied as they stand; a failure in
// either stops the run before anything is printed.
void Tstampa::stampaFoglio() {
    if (!collegamenti_.calcoloValido) {
        throw std::logic_error("Tstampa: finestre non collegate");
    }
    if (!collegamenti_.calcoloValido()) {
        servizi_.avviso(this, testi::EseguirePrimaIlCalcolo);
        return;
    }
    QPrinter* const stampante = servizi_.scegliStampante(this, collegamenti_.reteAperta().pdf());
    if (!stampante) {
        return;
    }
    // The drawings of a large network and the printer's own work may take a
    // while: the progress window shows the one page and lets the user stop
    // before the page goes to the printer.
    const std::unique_ptr<Avanzamento> avanzamento =
        servizi_.avviaAvanzamento(this, testi::StampaInCorso);
    const QString passo = testi::StampaDellaPagina.arg(1);
    collegamenti_.mostraProprieta();
    collegamenti_.disegnaVersi();
    DisegnoStampa_->setPixmap(QPixmap::fromImage(rete_.tela.immagine()));
    if (!avanzamento->prosegui(passo)) {
        return;
    }
    collegamenti_.disegnaCarichi();
    DisegnoStampaF_->setPixmap(QPixmap::fromImage(rete_.tela.immagine()));
    compila();
    const QImage foglio = pagina();
    if (!avanzamento->prosegui(passo)) {
        return;
    }

    QPainter pittore;
    if (!pittore.begin(stampante)) {
        throw Errore(testi::StampaNonAvviata.toStdString());
    }
    pittore.scale(stampante->logicalDpiX() / PuntiPerPollice,
                  stampante->logicalDpiY() / PuntiPerPollice);
    pittore.drawImage(0, 0, foglio);
    pittore.end();

    collegamenti_.disegnaVersi();
}

void Tstampa::compila() {
    riscrivi(iterazioniTXT_, collegamenti_.testoIterazioni());
    riscrivi(precisioneTXT_, QStringLiteral("prec.: ") + collegamenti_.testoPrecisione());
    riscrivi(nodiTXT_, QString::number(rete_.numeroNodi));
    riscrivi(archiTXT_, QString::number(rete_.numeroArchi));
    const QDateTime adesso = QDateTime::currentDateTime();
    const QLocale sistema = QLocale::system();
    riscrivi(dataTXT_, sistema.toString(adesso.date(), QLocale::ShortFormat));
    // The long time format without its time zone: hours, minutes, seconds.
    const QString formatoOra = sistema.timeFormat(QLocale::LongFormat).remove(u't').trimmed();
    riscrivi(oraTXT_, sistema.toString(adesso.time(), formatoOra));
    riscrivi(pompeTXT_, testoPompe(rete_.datirete));
    riscrivi(serbatoiTXT_, QString::number(contaSerbatoi(rete_.datirete)));
}

QImage Tstampa::pagina() {
    QImage immagineFoglio(size(), QImage::Format_RGB32);
    immagineFoglio.fill(Qt::white);
    render(&immagineFoglio);
    return immagineFoglio;
}

} // namespace bv
