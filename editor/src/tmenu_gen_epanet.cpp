// Exchange with EPANET from the drawing's right-click menu: the network
// written as an EPANET input file, or an input file read as a new network.
#include "editor/tmenu_gen.h"

#include "area_disegno.h"
#include "document/file_rete.h"
#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace bv {

void TmenuGEN::creaMenuDisegno() {
    const auto voce = [this](const char* nome, const QString& testo, void (TmenuGEN::*gestore)()) {
        auto* azione = new QAction(testo, disegno_);
        azione->setObjectName(QString::fromLatin1(nome));
        connect(azione, &QAction::triggered, this, protetto(this, servizi_, gestore));
        disegno_->addAction(azione);
    };
    voce("EsportaInp", testi::VoceEsportaInp, &TmenuGEN::EsportaInpClick);
    voce("ImportaInp", testi::VoceImportaInp, &TmenuGEN::ImportaInpClick);
    disegno_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The network is converted before a name is asked: a network that cannot be
// read is reported without a dialog for nothing.
void TmenuGEN::EsportaInpClick() {
    const InpEsportato inp = esportaInp(datirete_.righe());
    const QString rete = ultimoFileSalvato_.isEmpty() ? ultimoFileAperto_ : ultimoFileSalvato_;
    const QString proposto =
        rete.isEmpty() ? QStringLiteral("DatiRete")
                       : QFileInfo(rete).dir().filePath(QFileInfo(rete).completeBaseName());
    const auto scelto = servizi_.scegliFileDaSalvare(
        this, {testi::TitoloEsportaInp, testi::FiltroInp, proposto, QStringLiteral("inp")});
    if (!scelto || scelto->isEmpty()) {
        return;
    }
    scriviFileTesto(scelto->toStdString(), inp.righe);
    if (!inp.avvisi.empty()) {
        QString messaggio = testi::AvvertenzeEsportazioneInp;
        for (const std::string& avviso : inp.avvisi) {
            messaggio += QStringLiteral("\n- ") + QString::fromStdString(avviso);
        }
        servizi_.avviso(this, messaggio);
    }
}

// The whole file is read and converted before the current network is touched,
// so a bad file leaves it as it was.
void TmenuGEN::ImportaInpClick() {
    if (!salvaModificheSeServe()) {
        return;
    }
    const auto scelto = servizi_.scegliFileDaAprire(
        this, {testi::TitoloImportaInp, testi::FiltroInp, {}, QStringLiteral("inp")});
    if (!scelto || scelto->isEmpty()) {
        return;
    }
    const QFileInfo inp(*scelto);
    ReteImportata rete =
        importaInp(leggiFileTestoAltroProgramma(inp.absoluteFilePath().toStdString()).righe);
    sostituisciRete(std::move(rete.righe), false);
    // Not saved yet: "Salva" proposes the input file's name, as a network,
    // in its folder, never the network that was open before.
    ultimoFileSalvato_ = inp.absoluteDir().filePath(inp.completeBaseName());
    if (!rete.avvisi.empty()) {
        servizi_.avvisoConDettagli(this, QString::fromStdString(riepilogoImportazione(rete.avvisi)),
                                   QString::fromStdString(messaggioImportazione(rete.avvisi)));
    }
}

} // namespace bv
