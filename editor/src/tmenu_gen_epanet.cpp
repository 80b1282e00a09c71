// The drawing's right-click menu: undo and redo of the network's changes, and
// the exchange with EPANET (the network written as an EPANET input file, or
// an input file read as a new network).
#include "editor/tmenu_gen.h"

#include "area_disegno.h"
#include "common/errori.h"
#include "common/numeri.h"
#include "document/file_rete.h"
#include "editor/cursore_sopra.h"
#include "editor/gestione_errori.h"
#include "editor/servizi_piattaforma.h"
#include "editor/testi_finestre.h"
#include "esporta/inp_esporta.h"
#include "esporta/inp_importa.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace bv {
namespace {

// The question names the first nodes, as the calculation's error does.
QString domandaNodiStaccati(const std::vector<std::size_t>& nodi) {
    constexpr std::size_t Elencati = 10;
    QStringList numeri;
    for (std::size_t i = 0; i < nodi.size() && i < Elencati; ++i) {
        numeri.append(QString::number(nodi[i]));
    }
    if (nodi.size() > Elencati) {
        numeri.append(QStringLiteral("…"));
    }
    return testi::DomandaNodiStaccati.arg(numeri.join(QStringLiteral(", "))).arg(nodi.size());
}

qsizetype rimossi(const std::vector<std::optional<std::size_t>>& nuoviNumeri) {
    return std::count(nuoviNumeri.begin(), nuoviNumeri.end(), std::nullopt);
}

// The mapping is written beside the EPANET file, under the name the
// network is proposed to be saved with: "quartiere.inp" -> "quartiere.mappa.csv".
QString salvaMappa(const QFileInfo& inp, const MappaImportazione& mappa) {
    const QString percorso =
        inp.absoluteDir().filePath(inp.completeBaseName() + testi::SuffissoMappa);
    try {
        scriviFileTesto(percorso.toStdString(), righeMappa(mappa));
    } catch (const Errore& errore) {
        return testi::MappaNonSalvata.arg(QString::fromUtf8(errore.what()));
    }
    return testi::MappaSalvata.arg(QDir::toNativeSeparators(percorso));
}

} // namespace

void TmenuGEN::creaMenuDisegno() {
    const auto voce = [this](const char* nome, const QString& testo, void (TmenuGEN::*gestore)()) {
        auto* azione = new QAction(testo, disegno_);
        azione->setObjectName(QString::fromLatin1(nome));
        connect(azione, &QAction::triggered, this, protetto(this, servizi_, gestore));
        disegno_->addAction(azione);
        return azione;
    };
    // Undo and redo carry the window's keys: the items work without the mouse too.
    voceAnnulla_ = voce("Annulla", testi::VoceAnnulla, &TmenuGEN::AnnullaClick);
    voceAnnulla_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    voceRipristina_ = voce("Ripristina", testi::VoceRipristina, &TmenuGEN::RipristinaClick);
    voceRipristina_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    auto* separatore = new QAction(disegno_);
    separatore->setSeparator(true);
    disegno_->addAction(separatore);
    voce("EsportaInp", testi::VoceEsportaInp, &TmenuGEN::EsportaInpClick);
    voce("ImportaInp", testi::VoceImportaInp, &TmenuGEN::ImportaInpClick);
    voce("Dimensiona", testi::VoceDimensiona, &TmenuGEN::DimensionaClick);
    disegno_->setContextMenuPolicy(Qt::ActionsContextMenu);
    aggiornaVociStoria();
    passaAnnullaDalleCaselle();
}

void TmenuGEN::DimensionaClick() {
    eseguiStrumento(collegamenti_.dimensiona);
}

// The network is converted before a name is asked: a network that cannot be
// read is reported without a dialog for nothing.
void TmenuGEN::EsportaInpClick() {
    const InpEsportato inp = esportaInp(datirete_.righe());
    const auto scelto =
        servizi_.scegliFileDaSalvare(this, {testi::TitoloEsportaInp, testi::FiltroInp,
                                            percorsoSenzaEstensione(), QStringLiteral("inp")});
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
    ReteImportata rete;
    std::optional<QString> sfondoIlleggibile;
    {
        const CursoreSopra attesa(Qt::WaitCursor);
        rete = importaInp(leggiFileTestoAltroProgramma(inp.absoluteFilePath().toStdString()).righe);
        sfondoIlleggibile = sostituisciRete(std::move(rete.righe), false);
    }
    if (sfondoIlleggibile) {
        servizi_.errore(this, *sfondoIlleggibile);
    }
    // Not saved yet: "Salva" proposes the input file's name, as a network,
    // in its folder, never the network that was open before.
    ultimoFileSalvato_ = inp.absoluteDir().filePath(inp.completeBaseName());
    QString note;
    // Removal is offered only when something would be left to calculate.
    const bool resto = rete.nodiStaccati.size() < static_cast<std::size_t>(numeroNodi_);
    if (!rete.nodiStaccati.empty() && resto &&
        servizi_.domanda(this, domandaNodiStaccati(rete.nodiStaccati)) == Risposta::Si) {
        const CursoreSopra attesa(Qt::WaitCursor);
        const EsitoRimozione esito = rimuoviNodiRete(rete.nodiStaccati);
        rete.mappa = mappaDopoRimozione(rete.mappa, esito.nodi, esito.archi);
        note = testi::NodiStaccatiRimossi.arg(rimossi(esito.nodi)).arg(rimossi(esito.archi)) +
               QStringLiteral("\n\n");
    }
    note += salvaMappa(inp, rete.mappa);
    const QString riepilogo = QString::fromStdString(riepilogoImportazione(rete.avvisi));
    servizi_.avvisoConDettagli(
        this, riepilogo.isEmpty() ? note : riepilogo + QStringLiteral("\n\n") + note,
        QString::fromStdString(messaggioImportazione(rete.avvisi)));
}

EsitoRimozione TmenuGEN::rimuoviNodiRete(const std::vector<std::size_t>& nodi) {
    std::set<std::string> numeri;
    for (const std::size_t n : nodi) {
        numeri.insert(TestoDaIntero(static_cast<long long>(n)));
    }
    EsitoRimozione esito;
    modificaDocumento(testi::PassoRimozioneStaccati,
                      [&] { esito = rimuoviNodi(datirete_, numeri); });
    numeroNodi_ = static_cast<int>(datirete_.contaMarcatori(marcatore::Nodo));
    numeroArchi_ = static_cast<int>(datirete_.contaMarcatori(marcatore::Arco));
    mostraAvvisoArco({}); // it may speak of a pipe that is gone
    if (immaginiNodi().conta() > 0) {
        mostraImmaginiNodi();
    }
    ridisegnaRete();
    return esito;
}

} // namespace bv
