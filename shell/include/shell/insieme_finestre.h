// The program's window set: every window is created once, in a fixed order,
// wired to the others once all exist, and lives until the program ends.
//
// A new window is one member below (in its place in the creation order), one
// accessor, its construction in the constructor and its links in collega().
#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace bv {

class ServiziPiattaforma;
class Tcalcolo;
class Tcurvepompe;
class TFormHint;
class TinfoNODI;
class Tinformazioni;
class TmenuGEN;
class TModificaArchi;
class TModificaNodi;
class TRelazione;
class TDimensiona;
class Tstampa;
class Tnuova;

class InsiemeFinestre {
  public:
    explicit InsiemeFinestre(ServiziPiattaforma& servizi);
    ~InsiemeFinestre();
    InsiemeFinestre(const InsiemeFinestre&) = delete;
    InsiemeFinestre& operator=(const InsiemeFinestre&) = delete;

    ServiziPiattaforma& servizi() { return servizi_; }
    TmenuGEN& menuGEN() { return *menuGEN_; }
    Tcalcolo& calcolo() { return *calcolo_; }
    Tinformazioni& informazioni() { return *informazioni_; }
    Tstampa& stampa() { return *stampa_; }
    TinfoNODI& infoNODI() { return *infoNODI_; }
    Tnuova& nuova() { return *nuova_; }
    Tcurvepompe& curvePompe() { return *curvePompe_; }
    TModificaNodi& modificaNodi() { return *modificaNodi_; }
    TModificaArchi& modificaArchi() { return *modificaArchi_; }
    TRelazione& relazione() { return *relazione_; }
    TDimensiona& dimensiona() { return *dimensiona_; }
    TFormHint& formHint() { return *formHint_; }

    // Windows in creation order (the main window first).
    std::vector<QWidget*> finestre() const;

  private:
    // What each window needs from the windows created after it.
    void collega();

    ServiziPiattaforma& servizi_;
    // Created in this order and destroyed in the reverse one: the dialogs go
    // before the main window, their parent.
    std::unique_ptr<TmenuGEN> menuGEN_;
    std::unique_ptr<Tcalcolo> calcolo_;
    std::unique_ptr<Tinformazioni> informazioni_;
    std::unique_ptr<Tstampa> stampa_;
    std::unique_ptr<TinfoNODI> infoNODI_;
    std::unique_ptr<Tnuova> nuova_;
    std::unique_ptr<Tcurvepompe> curvePompe_;
    std::unique_ptr<TModificaNodi> modificaNodi_;
    std::unique_ptr<TModificaArchi> modificaArchi_;
    std::unique_ptr<TRelazione> relazione_;
    std::unique_ptr<TDimensiona> dimensiona_;
    std::unique_ptr<TFormHint> formHint_;
};

// Shows the main window (centred, like every window of the set).
void mostraFinestraPrincipale(InsiemeFinestre& insieme);

} // namespace bv
