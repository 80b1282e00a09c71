// The data overlay: stored values written beside pipes and nodes.
#include "disegno/proprieta_rete.h"

#include <QColor>
#include <QString>

#include "disegno/aspetto.h"
#include "disegno/etichette.h"
#include "document/indice_nodi.h"
#include "document/tracciato.h"

namespace bv {

namespace {

QString testo(const char* prefisso, const std::string& valore) {
    return QString::fromLatin1(prefisso) + QString::fromStdString(valore);
}

} // namespace

void mostraProprieta(Tela& tela, const Documento& documento, PuntoEtichetta& etichetta,
                     const SfondoRete& sfondo) {
    ridisegnaRete(tela, documento, etichetta, sfondo);
    etichetta = {};
    // The two ends carry over from one label to the next: a pipe whose node
    // has no record keeps the point the previous pipe or node left.
    Punto inizio;
    Punto fine;
    const auto& righe = documento.righe();
    const IndiceNodi nodi(righe);
    const Tela::Serie serie(tela);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] == marcatore::Arco) {
            const RecordArco arco(righe, i);
            inizio = nodi.posizione(arco.nodoIniziale()).value_or(inizio);
            fine = nodi.posizione(arco.nodoFinale()).value_or(fine);
            impostaStileEtichetta(tela, aspetto::VerdeEtichetteTubazioni);
            // diameter on the end node's side of the middle, length on the start's
            scriviEtichetteTubazione(tela, etichetta, fine, inizio, testo("d:", arco.diametro()),
                                     testo("L:", arco.lunghezza()));
        } else if (righe[i] == marcatore::Nodo) {
            const RecordNodo nodo(righe, i);
            inizio = nodo.posizione();
            impostaStileEtichetta(tela, aspetto::BluNotte);
            scriviEtichettaNodo(tela, inizio,
                                nodo.serbatoio() ? testo("H:", nodo.carico())
                                                 : testo("Q:", nodo.portata()));
        }
    }
}

} // namespace bv
