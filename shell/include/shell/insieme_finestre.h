// The program's window set: every window is created once, in a fixed order,
// wired to the others once all exist, and lives until the program ends.
#pragma once

#include <QWidget>

#include <memory>
#include <stdexcept>
#include <vector>

namespace bv {

class ServiziPiattaforma;
class TmenuGEN;

class InsiemeFinestre {
  public:
    explicit InsiemeFinestre(ServiziPiattaforma& servizi);
    ~InsiemeFinestre();
    InsiemeFinestre(const InsiemeFinestre&) = delete;
    InsiemeFinestre& operator=(const InsiemeFinestre&) = delete;

    ServiziPiattaforma& servizi() { return servizi_; }
    TmenuGEN& menuGEN();

    // The one window of this class.
    template <typename Finestra> Finestra& finestra() {
        for (const auto& creata : finestre_) {
            if (auto* trovata = dynamic_cast<Finestra*>(creata.get())) {
                return *trovata;
            }
        }
        throw std::logic_error("finestra non ancora creata");
    }

    // Windows in creation order (the main window first).
    const std::vector<std::unique_ptr<QWidget>>& finestre() const { return finestre_; }

  private:
    ServiziPiattaforma& servizi_;
    std::vector<std::unique_ptr<QWidget>> finestre_;
};

// Shows the main window centred on the screen.
void mostraFinestraPrincipale(InsiemeFinestre& insieme);

} // namespace bv
