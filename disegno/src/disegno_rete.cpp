// Painting the network from the document: pipes first, then the node circles
// over their ends, and the point along a pipe where labels and marks go.
#include "disegno/disegno_rete.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <cmath>
#include <limits>

#include "common/errori.h"
#include "disegno/aspetto.h"
#include "document/indice_nodi.h"
#include "document/tracciato.h"

namespace bv {

namespace {

// The node number's top-left corner, relative to the centre.
constexpr int ScostamentoNumeroX = -6;
constexpr int ScostamentoNumeroY = -7;
// Fewer lines than this hold no network: only part of a header.
constexpr std::size_t RigheMinimeRete = 6;

// A whole value as an int, or "Invalid floating point operation" when it does
// not fit (a node far out at the edge of the int range, or a non-finite offset).
int intero(long double valore) {
    if (!(valore >= std::numeric_limits<int>::min() && valore <= std::numeric_limits<int>::max())) {
        throw erroreOperazioneNonValida();
    }
    return static_cast<int>(valore);
}

int segno(long long v) {
    return (v > 0) - (v < 0);
}

} // namespace

StileNodo stileNodo(std::string_view serbatoio, std::string_view pompa) {
    if (pompa != "no") {
        return StileNodo::Pompa;
    }
    if (serbatoio == "si") {
        return StileNodo::Serbatoio;
    }
    if (serbatoio == "no") {
        return StileNodo::Ordinario;
    }
    return StileNodo::Nessuno;
}

void disegnaNodo(Tela& tela, Punto centro, StileNodo stile, std::string_view numero, int raggio) {
    tela.impostaPennelloPieno(Qt::white);
    switch (stile) {
    case StileNodo::Ordinario:
        tela.impostaPenna(Qt::black, 1);
        break;
    case StileNodo::Serbatoio:
        tela.impostaPenna(aspetto::BluTubazione, 2);
        tela.impostaPennelloPieno(aspetto::AzzurroSerbatoio);
        break;
    case StileNodo::Pompa:
        tela.impostaPenna(aspetto::VerdePompa, 2);
        tela.impostaPennelloPieno(aspetto::VerdeChiaroPompa);
        break;
    case StileNodo::Nessuno:
        break;
    }
    disegnaCerchio(tela, centro, raggio);
    tela.impostaPennelloTrasparente();
    tela.testo(puntoSpostato(centro, ScostamentoNumeroX, ScostamentoNumeroY),
               QString::fromUtf8(numero.data(), static_cast<qsizetype>(numero.size())));
}

void disegnaCerchio(Tela& tela, Punto centro, int raggio) {
    const QPoint alto = puntoSpostato(centro, -raggio, -raggio);
    const QPoint basso = puntoSpostato(centro, raggio, raggio);
    tela.ellisse(alto.x(), alto.y(), basso.x(), basso.y());
}

QPoint puntoSpostato(Punto punto, int dx, int dy) {
    return QPoint(intero(static_cast<long double>(punto.x) + dx),
                  intero(static_cast<long double>(punto.y) + dy));
}

void disegnaTubazione(Tela& tela, Punto da, Punto a) {
    tela.impostaPenna(aspetto::BluTubazione, 1);
    tela.linea(QPoint(da.x, da.y), QPoint(a.x, a.y));
}

void pulisciDisegno(Tela& tela) {
    tela.pulisci();
}

void disegnaRete(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta) {
    if (documento.conta() < RigheMinimeRete) {
        return;
    }
    disegnaElementiRete(tela, documento, etichetta);
}

void disegnaElementiRete(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta) {
    etichetta = {};
    const auto& righe = documento.righe();
    const Tela::Serie serie(tela);

    // A pipe whose node is missing keeps the end point of the pipe before it.
    const IndiceNodi nodi(righe);
    Punto inizio;
    Punto fine;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] != marcatore::Arco) {
            continue;
        }
        const RecordArco arco(righe, i);
        if (const auto punto = nodi.posizione(arco.nodoIniziale())) {
            inizio = *punto;
        }
        if (const auto punto = nodi.posizione(arco.nodoFinale())) {
            fine = *punto;
        }
        disegnaTubazione(tela, inizio, fine);
    }

    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] != marcatore::Nodo) {
            continue;
        }
        const RecordNodo nodo(righe, i);
        disegnaNodo(tela, nodo.posizione(), stileNodo(nodo.testoSerbatoio(), nodo.testoPompa()),
                    nodo.numero());
    }
}

void ridisegnaRete(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta,
                   const SfondoRete& sfondo) {
    pulisciDisegno(tela);
    caricaSfondoRete(tela, documento, sfondo);
    disegnaRete(tela, documento, etichetta);
}

// The angle is computed in 80-bit extended precision and stored as a double;
// its sine and cosine and their products with d are taken in extended
// precision again before the truncation. Where a product lies next to a whole number this decides
// the pixel: from (30, 40) towards (0, 0) at d = 20 the point is (19, 24), where double products
// would give (18, 24).
void puntoSuSegmento(PuntoEtichetta& etichetta, int x0, int y0, int x1, int y1, int d) {
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    if (dx == 0 && dy == 0) {
        return;
    }
    long double passoX = static_cast<long double>(d) * segno(dx);
    long double passoY = static_cast<long double>(d) * segno(dy);
    if (dx != 0 && dy != 0) {
        const double angolo = static_cast<double>(atanl(static_cast<long double>(std::llabs(dx)) /
                                                        static_cast<long double>(std::llabs(dy))));
        const long double a = angolo;
        passoX = std::trunc(d * sinl(a)) * segno(dx);
        passoY = std::trunc(d * cosl(a)) * segno(dy);
    }
    const int x = intero(x0 + passoX);
    const int y = intero(y0 + passoY);
    etichetta = {x, y};
}

} // namespace bv
