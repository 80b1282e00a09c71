// The main window's network commands: new network, open and save, the
// background picture and the drawing saved as a picture.
#include "editor/tmenu_gen.h"

#include "common/errori.h"
#include "document/file_rete.h"
#include "document/tracciato.h"
#include "editor/cursore_sopra.h"
#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "editor/tnuova.h"
#include "storia_modifiche.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

#include <stdexcept>

namespace bv {

void TmenuGEN::richiediDialoghi() const {
    if (collegamenti_.infoNODI == nullptr || collegamenti_.nuova == nullptr) {
        throw std::logic_error("TmenuGEN: dialoghi non collegati");
    }
}

void TmenuGEN::collegaNuova() {
    // A background chosen in the new-network dialog is shown at once.
    connect(collegamenti_.nuova, &Tnuova::sfondoCaricato, this, [this](const QImage& immagine) {
        tela_.impostaImmagine(immagine);
        aggiornaDisegno();
    });
}

void TmenuGEN::NuovaReteIMGClick() {
    richiediDialoghi();
    if (!salvaModificheSeServe()) {
        return;
    }
    collegamenti_.nuova->prepara();
    pulisciDisegno(tela_);
    aggiornaDisegno();
    CambiaSfondoIMG_->setEnabled(false);
    if (collegamenti_.nuova->exec() != QDialog::Accepted) {
        return;
    }
    liberaImmaginiNodi();
    svuotaPannelloArchi();
    clickDisegno_ = &TmenuGEN::disegnoClick;
    MemorizzaArco_->setEnabled(true);
    if (const auto sfondo = collegamenti_.nuova->sfondoScelto()) {
        sfondo_.sfondoScelto(*sfondo);
        CambiaSfondoIMG_->setEnabled(true);
    }
    numeroNodi_ = 0;
    numeroArchi_ = 0;
    storia_->svuota();
    aggiornaVociStoria();
    reteSalvata();
    if (collegamenti_.reteSostituita) {
        collegamenti_.reteSostituita();
    }
}

void TmenuGEN::ApriReteIMGClick() {
    if (!salvaModificheSeServe()) {
        return;
    }
    const auto scelto = servizi_.scegliFileDaAprire(
        this, {testi::TitoloDialoghiRete, testi::FiltroReti, ultimoFileAperto_, {}});
    if (!scelto || scelto->isEmpty()) {
        servizi_.avviso(this, testi::NessunFileSelezionato);
        return;
    }
    apriRete(*scelto);
}

void TmenuGEN::apriFile(const QString& percorso) {
    eseguiProtetto(this, servizi_, [&] { apriRete(percorso); });
}

// The whole file is read before anything changes, so a failed read leaves the
// current network as it was. The path is kept absolute: "Salva" proposes that
// very file, and the background is looked for in its folder, whatever the
// working folder becomes.
void TmenuGEN::apriRete(const QString& scelto) {
    const QString percorso = QFileInfo(scelto).absoluteFilePath();
    std::optional<QString> sfondoIlleggibile;
    {
        const CursoreSopra attesa(Qt::WaitCursor);
        TestoLetto letto = leggiFileTesto(percorso.toStdString());
        ultimoFileAperto_ = percorso;
        ultimoFileSalvato_ = percorso;
        righeSalvate_ = letto.righe; // what the file on disk holds
        sfondo_.reteAperta(percorso);
        sfondoIlleggibile = sostituisciRete(std::move(letto.righe), letto.ultimaSenzaACapo);
    }
    if (sfondoIlleggibile) {
        servizi_.errore(this, *sfondoIlleggibile);
    }
}

// Once the document is replaced the counters are recounted at once: the next
// node or pipe must never reuse a number.
std::optional<QString> TmenuGEN::sostituisciRete(std::vector<std::string> righe,
                                                 bool ultimaSenzaACapo) {
    liberaImmaginiNodi();
    svuotaPannelloArchi();
    datirete_.sostituisciTutto(std::move(righe), ultimaSenzaACapo);
    storia_->svuota(); // nothing before a new network can be undone into it
    aggiornaVociStoria();
    if (collegamenti_.reteSostituita) {
        collegamenti_.reteSostituita();
    }
    numeroNodi_ = static_cast<int>(datirete_.contaMarcatori(marcatore::Nodo));
    numeroArchi_ = static_cast<int>(datirete_.contaMarcatori(marcatore::Arco));

    pulisciDisegno(tela_);
    if (const auto blocco = bloccoSfondo(datirete_)) {
        CambiaSfondoIMG_->setEnabled(RecordAltri(datirete_, *blocco).conSfondo());
    }
    std::optional<QString> sfondoIlleggibile;
    try {
        caricaSfondoRete(tela_, datirete_, sfondo_);
    } catch (const Errore& errore) {
        // The network is still worth showing: draw it on white.
        sfondoIlleggibile = QString::fromUtf8(errore.what());
    }
    disegnaRete(tela_, datirete_, puntoEtichetta_);
    aggiornaDisegno();
    if (numeroArchi_ > 0) {
        InizializzaNodiClick();
    }
    return sfondoIlleggibile;
}

void TmenuGEN::SalvaReteIMGClick() {
    salvaRete();
}

// False when the user cancelled or the file could not be written (said in a
// message), so that work waiting for the save does not go on.
bool TmenuGEN::salvaRete() {
    const QString proposto =
        ultimoFileSalvato_.isEmpty() ? QStringLiteral("DatiRete") : ultimoFileSalvato_;
    const auto scelto = servizi_.scegliFileDaSalvare(
        this, {testi::TitoloDialoghiRete, testi::FiltroReti, proposto, QStringLiteral("dri")});
    if (!scelto || scelto->isEmpty()) {
        return false;
    }
    ultimoFileSalvato_ = *scelto;
    try {
        scriviFileRete(scelto->toStdString(), datirete_);
    } catch (const Errore& errore) {
        servizi_.errore(this, QString::fromUtf8(errore.what()));
        return false;
    }
    reteSalvata();
    return true;
}

QString TmenuGEN::percorsoSenzaEstensione() const {
    const QString rete = ultimoFileSalvato_.isEmpty() ? ultimoFileAperto_ : ultimoFileSalvato_;
    return rete.isEmpty() ? QStringLiteral("DatiRete")
                          : QFileInfo(rete).dir().filePath(QFileInfo(rete).completeBaseName());
}

// The picture is read before anything changes: one that is missing or cannot
// be read leaves the drawing and the document as they were (nothing of the
// drawing is lost for a wrong choice). Once it has loaded, its full path
// serves later repaints while the document names it.
void TmenuGEN::CambiaSfondoIMGClick() {
    const auto scelto = servizi_.scegliFileDaAprire(
        this, {testi::TitoloDialoghiRete, testi::FiltroSfondo, {}, QStringLiteral("bmp")});
    if (!scelto || scelto->isEmpty()) {
        return;
    }
    const QImage immagine = caricaImmagineSfondo(*scelto);
    dipingi([&] {
        pulisciDisegno(tela_);
        tela_.impostaImmagine(immagine);
        modificaDocumento(testi::PassoSfondo, [&] {
            if (datirete_.impostaNomeSfondo(QFileInfo(*scelto).fileName().toStdString())) {
                sfondo_.sfondoScelto(*scelto);
            }
        });
        disegnaRete(tela_, datirete_, puntoEtichetta_);
    });
}

// What the drawing shows, labels and marks included, as a bitmap.
void TmenuGEN::SalvaDisegnoIMGClick() {
    const auto scelto =
        servizi_.scegliFileDaSalvare(this, {testi::TitoloDialoghiRete, testi::FiltroDisegno,
                                            QStringLiteral("DisegnoRete"), QStringLiteral("bmp")});
    if (!scelto || scelto->isEmpty()) {
        return;
    }
    scriviBitmap(*scelto, tela_.immagine());
}

} // namespace bv
