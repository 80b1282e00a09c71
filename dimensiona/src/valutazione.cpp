// Valutatore: one choice of sizes solved and measured against the limits.
#include "dimensiona/valutazione.h"

#include "common/errori.h"
#include "common/numeri.h"
#include "messaggi_dimensiona.h"
#include "solver/modello.h"
#include "solver/rete_variabile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bv {
namespace {

double quadrato(double x) {
    return x * x;
}

// Heads are solved to a thousandth of a millimetre: far finer than the
// four decimals the limits and the listing hold.
constexpr double Precisione = 1e-6;

// Carrying capacity of a size at equal gradient: K D^(8/3).
double capacita(const TuboCommerciale& t) {
    // The diameter stays in millimetres here: a common factor does not alter an ordering, and the
    // result serves only to sort the sizes.
    return t.K * std::pow(t.diametro, 8.0 / 3.0);
}

// The pipe law Q = y |dH|^Alfa read backwards: |dH| = (Q / y)^(1/Alfa).
double velocitaConPortata(const TuboCommerciale& tubo, double L, double Q, double y, double Alfa) {
    // The sign of Q is dropped, so the direction of flow does not matter. With Alfa 0.5, Q 0.02
    // and y 0.01 the head loss is (0.02 / 0.01)^2 = 4.
    const double dH = std::pow(std::fabs(Q) / y, 1.0 / Alfa);
    return VelocitaTubo(tubo.K, tubo.diametro / 1000.0, dH / L);
}

} // namespace

LimitiProgetto LimitiDaTesti(const std::string& Vmin, const std::string& Vmax,
                             const std::string& Hmin, const std::string& Hmax) {
    return {ValoreDaTesto(Vmin), ValoreDaTesto(Vmax), ValoreDaTesto(Hmin), ValoreDaTesto(Hmax)};
}

double VelocitaConPortata(const TuboCommerciale& tubo, double L, double Q) {
    const double Alfa = 1.0 / ValoreDaTesto(tubo.esponente);
    return velocitaConPortata(tubo, L, Q, ConduttanzaTubo(L, tubo.K, tubo.diametro / 1000.0, Alfa), Alfa);
}

// A strict order: limits kept, then the smaller violation, then fewer slow pipes, then cost. A tie
// gives false both ways, so a search that replaces its design only when this holds cannot swap
// equal designs for ever.
bool migliore(const Valutazione& a, const Valutazione& b) {
    if (a.fattibile() != b.fattibile()) {
        return a.fattibile();
    }
    if (!a.fattibile()) {
        // Between two designs that break the limits, neither slow pipes nor cost count. On a cost
        // of 2000000 the tolerance below is 0.002.
        return a.violazione < b.violazione;
    }
    if (a.lente != b.lente) {
        return a.lente < b.lente;
    }
    // Costs that differ only by the rounding of their sums are equal.
    return a.costo < b.costo - 1e-9 * std::max(1.0, std::fabs(b.costo));
}

Valutatore::Valutatore(const std::vector<std::string>& righe, const Catalogo& catalogo,
                       std::vector<std::size_t> tubazioni, const LimitiProgetto& limiti,
                       AvanzamentoProgetto avanzamento)
    : candidati_(catalogo), tubazioni_(std::move(tubazioni)), limiti_(limiti),
      avanzamento_(std::move(avanzamento)) {
    if (candidati_.empty()) {
        throw Errore(MessaggioCatalogoVuoto);
    }
    if (tubazioni_.empty()) {
        throw Errore(MessaggioNessunTubo);
    }
    // Must come before alfa_, conduttanze_ and attuali_ are filled, since they follow the sorted
    // positions. The search also counts on a lower index meaning no greater capacity when it steps
    // a pipe down.
    std::stable_sort(candidati_.begin(), candidati_.end(),
                     [](const TuboCommerciale& a, const TuboCommerciale& b) {
                         const double ca = capacita(a);
                         const double cb = capacita(b);
                         return ca != cb ? ca < cb : a.costo < b.costo;
                     });
    StatoCalcolo stato;
    const Modello modello = LeggiModello(righe, stato);
    for (const std::size_t t : tubazioni_) {
        // Checked before any pipe is used as an index; positions count from 0, while the message
        // counts from 1.
        if (t >= stato.nTubazioni()) {
            throw Errore(messaggioTuboDaDimensionare(TestoDaIntero(static_cast<long long>(t + 1)),
                                                     stato.nTubazioni()));
        }
    }
    // Kept for the whole network, not just the pipes to design, because velocita takes a network
    // index. D_ is in metres, the catalogue in millimetres.
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        K_.push_back(stato.DatiTubazioni(t, tubo::K));
        D_.push_back(stato.DatiTubazioni(t, tubo::D));
        L_.push_back(stato.DatiTubazioni(t, tubo::L));
    }
    for (const TuboCommerciale& tubo : candidati_) {
        alfa_.push_back(1.0 / ValoreDaTesto(tubo.esponente));
    }
    for (const std::size_t t : tubazioni_) {
        lunghezze_.push_back(L_[t]);
        // The state numbers nodes from 1, the head vector from 0.
        nodoIn_.push_back(static_cast<std::size_t>(stato.nodoIn(t) - 1));
        nodoFn_.push_back(static_cast<std::size_t>(stato.nodoFn(t) - 1));
        double perVmin = std::numeric_limits<double>::infinity();
        for (std::size_t c = 0; c < candidati_.size(); ++c) {
            const TuboCommerciale& tubo = candidati_[c];
            conduttanze_.push_back(ConduttanzaTubo(L_[t], tubo.K, tubo.diametro / 1000.0, alfa_[c]));
            // Vmin = K (D/4)^(2/3) sqrt(j) at the gradient j, reached by the
            // flow y (j L)^Alfa.
            const double j = quadrato(limiti_.Vmin / VelocitaTubo(tubo.K, tubo.diametro / 1000.0, 1.0));
            // The least flow over all sizes. If Vmin is 0.5 and a size runs at 25 under unit
            // gradient, j is 0.02^2 = 0.0004, a head loss of 0.04 over a length of 100.
            perVmin = std::min(perVmin, conduttanze_.back() * std::pow(j * L_[t], alfa_[c]));
        }
        portataPerVmin_.push_back(perVmin);
        long attuale = -1;
        for (std::size_t c = 0; c < candidati_.size(); ++c) {
            const TuboCommerciale& tubo = candidati_[c];
            // Stays -1 when no size matches the pipe as read; when several do, the last in sorted
            // order wins.
            if (ValoreDaTesto(tubo.esponente) == stato.DatiTubazioni(t, tubo::m) &&
                std::fabs(tubo.diametro - D_[t] * 1000.0) < 0.05 && std::fabs(tubo.K - K_[t]) < 0.005) {
                attuale = static_cast<long>(c);
            }
        }
        attuali_.push_back(attuale);
    }
    rete_ = std::make_unique<ReteVariabile>(modello, stato);
    // velocita reads the solved heads, so the starting velocities can be taken only after this,
    // while K_ and D_ still hold the pipes as read.
    rete_->risolvi(Precisione);
    for (const std::size_t t : tubazioni_) {
        velocitaIniziali_.push_back(velocita(t));
    }
}

Valutatore::~Valutatore() = default;

double Valutatore::velocita(std::size_t t) const {
    return VelocitaTubo(K_[t], D_[t], rete_->dislivello(t) / L_[t]);
}

std::size_t Valutatore::nodoValle(std::size_t i) const {
    // Positive flow runs from nodoIn_ to nodoFn_; a still pipe counts as forward.
    return rete_->portata(tubazioni_[i]) >= 0.0 ? nodoFn_[i] : nodoIn_[i];
}

double Valutatore::velocitaCandidato(std::size_t i, std::size_t c) const {
    // An estimate at the flow of the last solve: actually fitting the size would shift the flows
    // of a looped network.
    return velocitaConPortata(candidati_[c], lunghezze_[i], rete_->portata(tubazioni_[i]),
                              conduttanza(i, c), alfa_[c]);
}

bool Valutatore::VminRaggiungibile(std::size_t i) const {
    // Below this flow no size reaches Vmin, so valuta does not count the pipe as slow.
    return std::fabs(rete_->portata(tubazioni_[i])) >= portataPerVmin_[i];
}

std::size_t Valutatore::nNodi() const {
    return rete_->nNodi();
}

bool Valutatore::serbatoio(std::size_t k) const {
    return rete_->serbatoio(k);
}

// Takes one sorted catalogue index per pipe to design. The network keeps these sizes and their
// solution afterwards, and the velocity and flow queries answer for them until the next call.
Valutazione Valutatore::valuta(const std::vector<std::size_t>& scelta) {
    Valutazione v;
    for (std::size_t i = 0; i < tubazioni_.size(); ++i) {
        const TuboCommerciale& c = candidati_[scelta[i]];
        const std::size_t t = tubazioni_[i];
        // K_ and D_ must change together with the network's conductance, or velocita would combine
        // new heads with an old size.
        K_[t] = c.K;
        D_[t] = c.diametro / 1000.0;
        rete_->impostaTubo(t, conduttanza(i, scelta[i]), alfa_[scelta[i]]);
        v.costo += c.costo * L_[t];
    }
    rete_->risolvi(Precisione);
    ++soluzioni_;
    // The count already includes this solve. A callback that returns false ends the whole search
    // by exception, before the design is measured.
    if (avanzamento_ && !avanzamento_(soluzioni_)) {
        throw Errore(MessaggioDimensionamentoInterrotto);
    }
    const std::vector<double>& H = rete_->carichi();
    for (std::size_t k = 0; k < H.size(); ++k) {
        if (!rete_->serbatoio(k) && H[k] < limiti_.Hmin) {
            // Head shortfalls and velocity excesses add into one figure: a node 1.5 under Hmin and
            // a pipe 0.2 over Vmax give 1.7.
            v.violazione += limiti_.Hmin - H[k];
        }
    }
    for (std::size_t i = 0; i < tubazioni_.size(); ++i) {
        const double vt = velocita(tubazioni_[i]);
        if (vt > limiti_.Vmax) {
            v.violazione += vt - limiti_.Vmax;
        } else if (vt < limiti_.Vmin && VminRaggiungibile(i)) {
            // Slowness is only counted and adds nothing to violazione.
            ++v.lente;
        }
    }
    return v;
}

} // namespace bv
