// Paged printing of the results listing in the listing's fixed-pitch face.
#include "stampa_listato.h"

#include "disegno/aspetto.h"
#include "editor/stampa_a_pagine.h"
#include "solver/etichette_calcolo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace bv {
namespace {

// The page is laid out in 96-dpi units, which the painter scales to the
// printer: a 2 cm margin all round and tab stops every half inch.
constexpr qreal PuntiPerPollice = 96.0;
constexpr qreal MezzoPollice = PuntiPerPollice / 2;
constexpr qreal Margine = PuntiPerPollice * 2.0 / 2.54;
// As many pages as the window counts while rows fit, so the last page holds
// at most 75 listing lines plus the closing ones.
constexpr auto RighePerPagina = static_cast<qsizetype>(RigheListatoPerPagina);

// A piece of text and where it starts from the left margin.
struct Pezzo {
    qreal x = 0;
    QString testo;
};
using RigaStampata = std::vector<Pezzo>;

// The listing face, made smaller when its rows would not fit on the page.
QFont carattereCheSta(qreal altezzaRiga) {
    QFont carattere = aspetto::carattereListato();
    const qreal spaziatura = QFontMetricsF(carattere).lineSpacing();
    if (spaziatura > altezzaRiga) {
        const int pixel =
            static_cast<int>(std::floor(carattere.pixelSize() * altezzaRiga / spaziatura));
        carattere.setPixelSize(std::max(1, pixel));
    }
    return carattere;
}

// A line laid out on rows of the given width: a tab moves to the next
// half-inch stop; a field that would pass the margin starts a continuation
// row, and a field wider than a whole row is cut between characters. A
// continuation row starts one tab stop beyond where the line's own text
// starts, so a row that begins with tabs (a matrix row) is still told from
// the rows that continue it.
class Impaginatore {
  public:
    Impaginatore(const QFontMetricsF& metriche, qreal larghezza)
        : metriche_(metriche), larghezza_(larghezza) {}

    std::vector<RigaStampata> righe(const QString& linea) const {
        std::vector<RigaStampata> righe(1);
        qreal x = 0;
        qreal rientro = -1;
        const QStringList campi = linea.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < campi.size(); ++i) {
            if (i > 0) {
                x = (std::floor(x / MezzoPollice) + 1) * MezzoPollice;
            }
            QString campo = campi.at(i);
            if (campo.isEmpty()) {
                continue;
            }
            if (rientro < 0) {
                rientro = std::min(x + MezzoPollice, larghezza_ / 2);
            }
            qreal ampiezza = metriche_.horizontalAdvance(campo);
            if (x + ampiezza > larghezza_ && !righe.back().empty()) {
                righe.emplace_back();
                x = rientro;
            }
            while (x + ampiezza > larghezza_) {
                const qsizetype entrano = caratteriCheEntrano(campo, larghezza_ - x);
                righe.back().push_back({x, campo.left(entrano)});
                campo.remove(0, entrano);
                righe.emplace_back();
                x = rientro;
                ampiezza = metriche_.horizontalAdvance(campo);
            }
            righe.back().push_back({x, campo});
            x += ampiezza;
        }
        return righe;
    }

  private:
    // The longest start of the text within the width; at least one character.
    qsizetype caratteriCheEntrano(const QString& testo, qreal spazio) const {
        qsizetype dentro = 1;
        qsizetype fuori = testo.size();
        while (fuori - dentro > 1) {
            const qsizetype medio = (dentro + fuori) / 2;
            if (metriche_.horizontalAdvance(testo.left(medio)) <= spazio) {
                dentro = medio;
            } else {
                fuori = medio;
            }
        }
        return dentro;
    }

    const QFontMetricsF& metriche_;
    qreal larghezza_;
};

// The rows of each page in turn: up to 76 listing lines and as many rows as
// the page holds; a line whose rows would not all fit on what is left of a
// page starts the next one, unless it is longer than a whole page.
class Pagine {
  public:
    Pagine(const RigheListato& listato, const QStringList& chiusura,
           const Impaginatore& impaginatore, qsizetype righePagina)
        : listato_(listato), chiusura_(chiusura), impaginatore_(impaginatore),
          righePagina_(righePagina) {}

    // False when every row has been given.
    bool prossima(std::vector<RigaStampata>& pagina) {
        pagina.clear();
        if (finite_) {
            return false;
        }
        qsizetype lineePagina = 0;
        while (static_cast<qsizetype>(pagina.size()) < righePagina_) {
            if (!inSospeso_.empty()) {
                pagina.push_back(std::move(inSospeso_.front()));
                inSospeso_.pop_front();
                continue;
            }
            if (prossimaLinea_ == listato_.quante) {
                break;
            }
            if (lineePagina == RighePerPagina) {
                return true;
            }
            const std::vector<RigaStampata> righe = impaginatore_.righe(
                QLatin1Char('\t') + listato_.riga(prossimaLinea_));
            const auto quante = static_cast<qsizetype>(righe.size());
            const auto occupate = static_cast<qsizetype>(pagina.size());
            if (occupate > 0 && occupate + quante > righePagina_ && quante <= righePagina_) {
                return true;
            }
            ++prossimaLinea_;
            ++lineePagina;
            inSospeso_.assign(righe.begin(), righe.end());
        }
        if (prossimaLinea_ < listato_.quante || !inSospeso_.empty()) {
            return true;
        }
        // The closing lines follow the last listing line on its page when
        // they fit there and that page is not full of listing lines.
        if (lineePagina == RighePerPagina ||
            static_cast<qsizetype>(pagina.size()) + chiusura_.size() > righePagina_) {
            return true;
        }
        for (const QString& riga : chiusura_) {
            const std::vector<RigaStampata> righe = impaginatore_.righe(riga);
            pagina.insert(pagina.end(), righe.begin(), righe.end());
        }
        finite_ = true;
        return true;
    }

  private:
    const RigheListato& listato_;
    const QStringList& chiusura_;
    const Impaginatore& impaginatore_;
    qsizetype righePagina_;
    qsizetype prossimaLinea_ = 0;
    std::deque<RigaStampata> inSospeso_;
    bool finite_ = false;
};

} // namespace

bool stampaListato(const RigheListato& listato, const QStringList& chiusura, QPrinter& stampante,
                   Avanzamento& avanzamento) {
    stampante.setDocName(QString());
    const qreal scalaX = stampante.logicalDpiX() / PuntiPerPollice;
    const qreal scalaY = stampante.logicalDpiY() / PuntiPerPollice;
    const QRectF area = QRectF(0, 0, stampante.width() / scalaX, stampante.height() / scalaY)
                            .adjusted(Margine, Margine, -Margine, -Margine);
    const qsizetype righePagina = RighePerPagina + chiusura.size();
    const qreal altezzaRiga = area.height() / static_cast<qreal>(righePagina);
    const QFont carattere = carattereCheSta(altezzaRiga);
    const QFontMetricsF metriche(carattere, &stampante);
    const Impaginatore impaginatore(metriche, area.width());
    Pagine pagine(listato, chiusura, impaginatore, righePagina);

    StampaAPagine lavoro(stampante, avanzamento);
    QPainter& pittore = lavoro.pittore();
    pittore.scale(scalaX, scalaY);
    pittore.setFont(carattere);
    pittore.setPen(Qt::black);
    std::vector<RigaStampata> pagina;
    for (int numero = 1; pagine.prossima(pagina) && lavoro.prosegui(numero); ++numero) {
        if (!lavoro.iniziaPagina(numero)) {
            continue;
        }
        for (std::size_t riga = 0; riga < pagina.size(); ++riga) {
            const qreal base =
                area.top() + static_cast<qreal>(riga) * altezzaRiga + metriche.ascent();
            for (const Pezzo& pezzo : pagina[riga]) {
                pittore.drawText(QPointF(area.left() + pezzo.x, base), pezzo.testo);
            }
        }
    }
    return lavoro.concludi();
}

} // namespace bv
