// Creation order and wiring of the window set.
#include "shell/insieme_finestre.h"

#include "editor/tcurvepompe.h"
#include "editor/tinfo_nodi.h"
#include "editor/tmenu_gen.h"
#include "editor/tmodifica_archi.h"
#include "editor/tmodifica_nodi.h"
#include "editor/testi_finestre.h"
#include "editor/tnuova.h"
#include "presentation/tcalcolo.h"
#include "presentation/tdimensiona.h"
#include "presentation/trelazione.h"
#include "presentation/tstampa.h"
#include "shell/suggerimenti.h"
#include "shell/tform_hint.h"
#include "shell/tinformazioni.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace bv {
namespace {

// The shipped catalogue: installed beside the program's data, or in the
// examples of the source tree for a program run from its build folder.
QString catalogoDistribuito() {
    // The path starts from the executable's folder, not from the working directory: a program in
    // /opt/app/bin looks for /opt/app/bin/../share/brennvale/catalogo_tubi.csv.
    const QString installato = QCoreApplication::applicationDirPath() +
                               QStringLiteral("/../share/brennvale/catalogo_tubi.csv");
    // Existence is tested first because canonicalFilePath() gives an empty string for a missing
    // file; for a present one it resolves the ".." and any links. The fallback is a path fixed at
    // build time, returned without a test.
    return QFileInfo::exists(installato) ? QFileInfo(installato).canonicalFilePath()
                                         : QStringLiteral(BRENNVALE_CATALOGO_SORGENTE);
}

} // namespace

// Dialogs are children of the main window, so they stay off the task bar and
// open over it.
InsiemeFinestre::InsiemeFinestre(ServiziPiattaforma& servizi)
    : servizi_(servizi), menuGEN_(std::make_unique<TmenuGEN>(servizi)),
      calcolo_(std::make_unique<Tcalcolo>(menuGEN_->vista(), servizi, menuGEN_.get())),
      informazioni_(std::make_unique<Tinformazioni>(menuGEN_.get())),
      stampa_(std::make_unique<Tstampa>(menuGEN_->vista(), servizi, menuGEN_.get())),
      infoNODI_(std::make_unique<TinfoNODI>(menuGEN_->datirete(), servizi, menuGEN_.get())),
      nuova_(std::make_unique<Tnuova>(menuGEN_->datirete(), servizi, menuGEN_.get())),
      curvePompe_(std::make_unique<Tcurvepompe>(menuGEN_->datirete(), servizi, menuGEN_.get())),
      modificaNodi_(std::make_unique<TModificaNodi>(
          menuGEN_->datirete(), menuGEN_->tela(),
          [menu = menuGEN_.get()] { menu->aggiornaDisegno(); }, servizi, menuGEN_.get())),
      modificaArchi_(
          std::make_unique<TModificaArchi>(menuGEN_->datirete(), servizi, menuGEN_.get())),
      relazione_(std::make_unique<TRelazione>(servizi, menuGEN_.get())),
      dimensiona_(std::make_unique<TDimensiona>(
          AccessoProgetto{
              .datirete = menuGEN_->datirete(),
              .modificaRete =
                  [menu = menuGEN_.get()](const std::function<void(Documento&)>& modifica) {
                      // The change is applied to the main window's own network from inside
                      // modificaDocumento. The inner lambda captures `modifica` by reference, so
                      // it has to run before modificaDocumento returns.
                      menu->modificaDocumento(testi::PassoDimensiona,
                                              [&] { modifica(menu->datirete()); });
                      // Comes after the change, so that the drawing is made from the modified
                      // data.
                      menu->ridisegnaRete();
                  },
              .impostazioni = [this] { return calcolo_->impostazioni(); },
              .percorsoSenzaEstensione =
                  [menu = menuGEN_.get()] { return menu->percorsoSenzaEstensione(); }},
          catalogoDistribuito(), servizi, menuGEN_.get())),
      formHint_(std::make_unique<TFormHint>(menuGEN_.get())) {
    // The wiring waits for the constructor's body because it takes pointers to the windows and
    // dereferences curvePompe_ and formHint_: all of them must exist by now.
    collega();
}

// Each dialog has two owners, its unique_ptr here and its Qt parent menuGEN_. Members die in
// reverse order of declaration, so menuGEN_ must stay declared before the dialogs: they then leave
// their parent before it goes, and nothing is deleted twice.
InsiemeFinestre::~InsiemeFinestre() = default;

// The callbacks hold `this` or a raw window pointer and look the windows up when called, so the
// set must stay at one address and outlive every call.
void InsiemeFinestre::collega() {
    menuGEN_->collega({
        .infoNODI = infoNODI_.get(),
        .nuova = nuova_.get(),
        .modificaNodi = [this] { modificaNodi_->apri(); },
        .modificaArchi = [this] { modificaArchi_->apri(); },
        .calcola = [this] { calcolo_->apri(); },
        .stampaRete = [this] { stampa_->stampaFoglio(); },
        .informazioni = [this] { informazioni_->exec(); },
        .dimensiona = [this] { dimensiona_->apri(); },
        .reteSostituita = [this] { calcolo_->dimenticaCalcolo(); },
    });
    nuova_->collegaCurvePompe(*curvePompe_);
    // The listing, the report and the sheet are proposed beside the network
    // file, as "Salva" proposes the network's own file; a network never
    // opened or saved has only the bare name the main window proposes.
    const ReteAperta reteAperta = [menu = menuGEN_.get()] {
        const QString rete = menu->percorsoSenzaEstensione();
        // "/lavori/rete1" gives a FileDellaRete built on that path, the bare "rete1" a default
        // one. The path is asked for at each call, so a network opened or saved later is followed.
        return QFileInfo(rete).isAbsolute() ? FileDellaRete(rete) : FileDellaRete();
    };
    calcolo_->collegaReteAperta(reteAperta);
    relazione_->collegaReteAperta(reteAperta);
    stampa_->collega({
        .mostraProprieta = [this] { menuGEN_->MostraProprietaIMGClick(); },
        .calcoloValido = [this] { return calcolo_->calcoloValido(); },
        .disegnaVersi = [this] { calcolo_->DisegnaVersiClick(); },
        .disegnaCarichi = [this] { calcolo_->DisegnaCarichiIMGClick(); },
        .testoIterazioni = [this] { return calcolo_->testoIterazioni(); },
        .testoPrecisione =
            [this] { return QString::fromStdString(calcolo_->impostazioni().PrecisioneTXT); },
        .reteAperta = reteAperta,
    });
    calcolo_->collegaRelazione(
        [this](std::vector<std::string> paragrafi) { relazione_->mostra(std::move(paragrafi)); });
    // Owned by formHint_, which its constructor takes as QObject parent, so it is not deleted
    // here.
    auto* suggerimenti = new Suggerimenti(*formHint_);
    // Controls are searched by object name, so each window must have built its own before this
    // loop.
    for (QWidget* finestra : finestre()) {
        suggerimenti->sorveglia(*finestra);
    }
}

// The pointers do not pass ownership. A window added to the set must be listed here too, or
// collega() leaves it without hint tracking.
std::vector<QWidget*> InsiemeFinestre::finestre() const {
    return {menuGEN_.get(),       calcolo_.get(),   informazioni_.get(), stampa_.get(),
            infoNODI_.get(),      nuova_.get(),     curvePompe_.get(),   modificaNodi_.get(),
            modificaArchi_.get(), relazione_.get(), dimensiona_.get(), formHint_.get()};
}

void mostraFinestraPrincipale(InsiemeFinestre& insieme) {
    insieme.menuGEN().show();
}

} // namespace bv
