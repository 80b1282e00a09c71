// Placing nodes on the drawing and entering pipes between them.
#include "editor/testi_finestre.h"
#include "editor/tmenu_gen.h"

#include "area_disegno.h"
#include "avvisi_valori.h"
#include "common/numeri.h"
#include "document/tracciato.h"
#include "editor/gestione_errori.h"
#include "editor/tinfo_nodi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bv {

void TmenuGEN::disegnoClick(QPoint posizione) {
    richiediDialoghi();
    modificaDocumento(testi::PassoNodo, [&] { piazzaNodo(posizione); });
}

// The click position inside the drawing is the node's position in its pixels.
void TmenuGEN::piazzaNodo(QPoint posizione) {
    ++numeroNodi_;
    collegamenti_.infoNODI->prepara(numeroNodi_, posizione.x(), posizione.y());
    if (collegamenti_.infoNODI->exec() != QDialog::Accepted) {
        // Closed without confirming: the placement is undone, so numbering has no gap.
        --numeroNodi_;
        return;
    }
    disegnaNodo(tela_, Punto{posizione.x(), posizione.y()}, collegamenti_.infoNODI->stileScelto(),
                TestoDaIntero(numeroNodi_));
    aggiornaDisegno();
}

void TmenuGEN::InizializzaNodiClick() {
    clickDisegno_ = &TmenuGEN::ProceduraVuotaClick;
    NodoIniziale_->clear();
    NodoFinale_->clear();
    mostraImmaginiNodi();
}

// One clickable image over each node record, in document order: where nodes
// overlap, the later one takes the click.
void TmenuGEN::mostraImmaginiNodi() {
    ImmaginiNodi& immagini = disegno_->immaginiNodi();
    immagini.svuota();
    for (std::size_t i = 0; i < datirete_.conta(); ++i) {
        if (datirete_.riga(i) == marcatore::Nodo) {
            const RecordNodo nodo(datirete_, i);
            immagini.aggiungi(QString::fromStdString(nodo.numero()), nodo.posizione());
        }
    }
}

const ImmaginiNodi& TmenuGEN::immaginiNodi() const {
    return disegno_->immaginiNodi();
}

void TmenuGEN::immagineNodoClick(const QString& numero) {
    if (!MemorizzaArco_->isEnabled()) {
        return;
    }
    QLineEdit* casella = NodoIniziale_->text().isEmpty() ? NodoIniziale_ : NodoFinale_;
    casella->setText(numero);
}

void TmenuGEN::MemorizzaArcoClick() {
    modificaDocumento(testi::PassoArco, [this] { memorizzaArco(); });
}

DatiNuovoArco TmenuGEN::arcoScritto() const {
    DatiNuovoArco arco;
    arco.nodoIniziale = NodoIniziale_->text().toStdString();
    arco.nodoFinale = NodoFinale_->text().toStdString();
    arco.lunghezza = Lunghezza_->text().toStdString();
    arco.scabrezza = scabrezza_->text().toStdString();
    arco.diametro = diametro_->text().toStdString();
    arco.materiale = materiale_->currentIndex();
    return arco;
}

void TmenuGEN::mostraAvvisoArco(const QString& avviso) {
    avvisoArco_->setText(avviso);
    avvisoArco_->setVisible(!avviso.isEmpty());
}

void TmenuGEN::aggiornaAvvisoArco() {
    mostraAvvisoArco(avvisoArco(datirete_, arcoScritto(), Vuoti::Ignorati));
}

// The pipe is stored as typed, whatever it holds; a warning says what the
// calculation will refuse in it.
void TmenuGEN::memorizzaArco() {
    ++numeroArchi_;
    DatiNuovoArco arco = arcoScritto();
    arco.numero = TestoDaIntero(numeroArchi_);
    datirete_.aggiungiArco(arco);

    const Punto da = datirete_.posizioneNodo(arco.nodoIniziale).value_or(Punto{});
    const Punto a = datirete_.posizioneNodo(arco.nodoFinale).value_or(Punto{});
    disegnaTubazione(tela_, da, a);
    aggiornaDisegno();
    svuotaPannelloArchi();
    mostraAvvisoArco(avvisoArco(datirete_, arco, Vuoti::Segnalati));
}

void TmenuGEN::svuotaPannelloArchi() {
    for (QLineEdit* casella : {NodoIniziale_, NodoFinale_, Lunghezza_, diametro_, scabrezza_}) {
        casella->clear();
    }
}

void TmenuGEN::AggiungiNodiArchiClick() {
    clickDisegno_ = &TmenuGEN::disegnoClick;
    MemorizzaArco_->setEnabled(true);
}

void TmenuGEN::liberaImmaginiNodi() {
    disegno_->immaginiNodi().svuota();
}

} // namespace bv
