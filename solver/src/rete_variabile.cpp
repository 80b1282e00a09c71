// ReteVariabile: repeated solves of one network with changing pipe sizes.
// Continuity at every unknown node, F(H) = sum of the flows y |dH|^Alfa
// leaving it + its outflow = 0, is solved by Newton's method on the nodal
// system (Jacobian: Alfa Y, with Y = y h^(Alfa-1) as in the linear analysis),
// falling back to a linear-analysis step whenever Newton does not reduce F.
#include "solver/rete_variabile.h"

#include "collegamento.h"
#include "common/errori.h"
#include "common/numeri.h"
#include "sistema_lineare.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bv {
namespace {

// Below this head difference (m) the linearised conductance is taken at it,
// so that a pipe with nearly equal end heads keeps a finite Jacobian.
constexpr double DislivelloMinimo = 1e-7;
constexpr int IterazioniMassime = 200;

} // namespace

double ConduttanzaTubo(double L, double K, double D, double Alfa) {
    const long double R = L * PotenzaEstesa(4.0L, 10.0L / 3.0L) /
                          (std::numbers::pi_v<long double> * std::numbers::pi_v<long double> *
                           static_cast<long double>(K) * K * PotenzaEstesa(D, 16.0L / 3.0L));
    return static_cast<double>(PotenzaEstesa(1.0L / R, Alfa));
}

double VelocitaTubo(double K, double D, double j) {
    return static_cast<double>(K * PotenzaEstesa(D / 4.0L, 2.0L / 3.0L) *
                               std::sqrt(static_cast<long double>(j)));
}

struct ReteVariabile::Dati {
    Dati(const Modello& modello, const std::vector<EstremiNodali>& e)
        : Qu(modello.Qu), Hs(modello.Hs), posto(modello.posto), estremi(e),
          sistema(modello.nNodiIncogniti, e, MetodoRisoluzione::Sparso) {}

    std::vector<double> Qu;
    std::vector<double> Hs;
    std::vector<std::size_t> posto;
    std::vector<char> serbatoio;
    std::vector<std::size_t> nodoIn, nodoFn; // node indexes of each pipe's ends
    std::vector<EstremiNodali> estremi;
    std::vector<double> y, Alfa;
    SistemaLineare sistema;
    std::vector<double> H;      // per node
    std::vector<double> Hp, B;  // per unknown node
    std::vector<double> Qt;     // per pipe, the flows of the last residuo
    bool flussiCorrenti = false; // Qt and that residuo are of the heads in H
    std::vector<double> Fappoggio;
    bool caldo = false;         // H holds the heads of a previous solve

    double dh(std::size_t t) const { return H[nodoIn[t]] - H[nodoFn[t]]; }
    // y |dH|^(Alfa-1), from the flow of the last residuo at the same heads
    // (Q / |dH|) when the head difference is not below the least.
    double Y(std::size_t t) const {
        const double d = std::fabs(dh(t));
        return d >= DislivelloMinimo ? std::fabs(Qt[t]) / d
                                     : y[t] * std::pow(DislivelloMinimo, Alfa[t] - 1.0);
    }
    double q(std::size_t t) const {
        const double d = dh(t);
        const double Q = y[t] * std::pow(std::fabs(d), Alfa[t]);
        return d < 0.0 ? -Q : Q;
    }
    // C with the given conductance per pipe; the reservoirs' terms go to B.
    template <typename Conduttanza>
    void assembla(Conduttanza conduttanza, std::vector<double>& daiSerbatoi) {
        sistema.azzera();
        std::fill(daiSerbatoi.begin(), daiSerbatoi.end(), 0.0);
        for (std::size_t t = 0; t < y.size(); ++t) {
            const double c = conduttanza(t);
            sistema.aggiungiTubo(t, c);
            const EstremiNodali& e = estremi[t];
            if (e.a != EstremiNodali::NessunaIncognita && e.b == EstremiNodali::NessunaIncognita) {
                daiSerbatoi[e.a] += c * H[nodoFn[t]];
            } else if (e.a == EstremiNodali::NessunaIncognita &&
                       e.b != EstremiNodali::NessunaIncognita) {
                daiSerbatoi[e.b] += c * H[nodoIn[t]];
            }
        }
    }

    // F at every unknown node: flows leaving through the pipes plus the
    // outflow; keeps each pipe's flow in Qt.
    double residuo(std::vector<double>& F) {
        F.assign(Qu.begin(), Qu.end());
        Qt.resize(y.size());
        for (std::size_t t = 0; t < y.size(); ++t) {
            const double Q = q(t);
            Qt[t] = Q;
            flussiCorrenti = true;
            if (estremi[t].a != EstremiNodali::NessunaIncognita) {
                F[estremi[t].a] += Q;
            }
            if (estremi[t].b != EstremiNodali::NessunaIncognita) {
                F[estremi[t].b] -= Q;
            }
        }
        double massimo = 0.0;
        for (const double f : F) {
            massimo = std::max(massimo, std::fabs(f));
        }
        return massimo;
    }

    // Writes the unknown heads Hp into H; gives the largest change.
    double aggiorna() {
        double scarto = 0.0;
        for (std::size_t k = 0; k < H.size(); ++k) {
            if (serbatoio[k] == 0) {
                const double nuovo = Hp[posto[k]];
                if (!std::isfinite(nuovo)) {
                    throw erroreOperazioneNonValida();
                }
                scarto = std::max(scarto, std::fabs(nuovo - H[k]));
                H[k] = nuovo;
            }
        }
        flussiCorrenti = false;
        return scarto;
    }

    // C H = B of the linear analysis: Y H = -Qu + what the reservoirs push in;
    // the first step takes every head difference as 1 m.
    double passoLineare(bool primo) {
        if (!primo && !flussiCorrenti) {
            residuo(Fappoggio);
        }
        assembla([this, primo](std::size_t t) { return primo ? y[t] : Y(t); }, B);
        for (std::size_t i = 0; i < B.size(); ++i) {
            B[i] -= Qu[i];
        }
        sistema.risolvi(B, Hp);
        return aggiorna();
    }

    // J dH = -F, J the Jacobian of F (Alfa Y per pipe), reservoirs fixed; F
    // is the residuo at the present heads when the flows are current.
    double passoNewton(std::vector<double>& F) {
        if (!flussiCorrenti) {
            residuo(F);
        }
        assembla([this](std::size_t t) { return Alfa[t] * Y(t); }, B);
        for (std::size_t i = 0; i < B.size(); ++i) {
            B[i] = -F[i];
        }
        sistema.risolvi(B, Hp);
        for (std::size_t k = 0; k < H.size(); ++k) {
            if (serbatoio[k] == 0) {
                Hp[posto[k]] += H[k];
            }
        }
        return aggiorna();
    }
};

ReteVariabile::ReteVariabile(const Modello& modello, const StatoCalcolo& stato) {
    verificaCollegamentoSerbatoi(stato);
    std::vector<EstremiNodali> estremi(stato.nTubazioni());
    std::vector<std::size_t> nodoIn(stato.nTubazioni());
    std::vector<std::size_t> nodoFn(stato.nTubazioni());
    for (std::size_t t = 0; t < estremi.size(); ++t) {
        nodoIn[t] = static_cast<std::size_t>(stato.nodoIn(t) - 1);
        nodoFn[t] = static_cast<std::size_t>(stato.nodoFn(t) - 1);
        if (!stato.serbatoio(nodoIn[t])) {
            estremi[t].a = modello.posto[nodoIn[t]];
        }
        if (!stato.serbatoio(nodoFn[t])) {
            estremi[t].b = modello.posto[nodoFn[t]];
        }
    }
    d_ = std::make_unique<Dati>(modello, estremi);
    d_->nodoIn = std::move(nodoIn);
    d_->nodoFn = std::move(nodoFn);
    d_->serbatoio.resize(stato.nNodi());
    d_->H.assign(stato.nNodi(), 0.0);
    for (std::size_t k = 0; k < stato.nNodi(); ++k) {
        d_->serbatoio[k] = stato.serbatoio(k) ? 1 : 0;
        if (stato.serbatoio(k)) {
            d_->H[k] = modello.Hs[modello.posto[k]];
        }
    }
    for (std::size_t t = 0; t < stato.nTubazioni(); ++t) {
        d_->y.push_back(stato.DatiTubazioni(t, tubo::y));
        d_->Alfa.push_back(stato.DatiTubazioni(t, tubo::Alfa));
    }
    d_->Hp.assign(modello.nNodiIncogniti, 0.0);
    d_->B.assign(modello.nNodiIncogniti, 0.0);
}

ReteVariabile::~ReteVariabile() = default;

std::size_t ReteVariabile::nNodi() const {
    return d_->H.size();
}
std::size_t ReteVariabile::nTubazioni() const {
    return d_->y.size();
}
bool ReteVariabile::serbatoio(std::size_t k) const {
    return d_->serbatoio[k] != 0;
}

void ReteVariabile::impostaTubo(std::size_t t, double y, double Alfa) {
    d_->y[t] = y;
    d_->Alfa[t] = Alfa;
    d_->flussiCorrenti = false;
}

bool ReteVariabile::risolvi(double precisione) {
    Dati& d = *d_;
    std::vector<double> F;
    if (!d.caldo) {
        d.passoLineare(true);
        d.passoLineare(false);
        d.caldo = true;
    }
    double residuoPrima = d.residuo(F);
    bool newton = true;
    for (int i = 0; i < IterazioniMassime; ++i) {
        const std::vector<double> Hprima = d.H;
        const double scarto = newton ? d.passoNewton(F) : d.passoLineare(false);
        const double residuoDopo = d.residuo(F);
        if (scarto < precisione) {
            return true;
        }
        // A Newton step that makes the imbalance worse is taken back and
        // replaced by the slower but steady linear-analysis step.
        if (newton && residuoDopo > residuoPrima) {
            d.H = Hprima;
            d.flussiCorrenti = false;
            newton = false;
            continue;
        }
        newton = true;
        residuoPrima = residuoDopo;
    }
    return false;
}

const std::vector<double>& ReteVariabile::carichi() const {
    return d_->H;
}

double ReteVariabile::dislivello(std::size_t t) const {
    return std::fabs(d_->dh(t));
}

double ReteVariabile::portata(std::size_t t) const {
    return d_->q(t);
}

void ReteVariabile::sensibilita(const std::vector<double>& pesi, std::vector<double>& derivate) {
    Dati& d = *d_;
    std::vector<double> nonUsato(d.B.size());
    if (!d.flussiCorrenti) {
        d.residuo(d.Fappoggio);
    }
    d.assembla([&d](std::size_t t) { return d.Alfa[t] * d.Y(t); }, nonUsato);
    for (std::size_t k = 0; k < pesi.size(); ++k) {
        if (d.serbatoio[k] == 0) {
            d.B[d.posto[k]] = pesi[k];
        }
    }
    d.sistema.risolvi(d.B, d.Hp);
    // dW/d ln y = -(lambda at NodoIn - lambda at NodoFn) q, lambda = 0 at a reservoir.
    derivate.resize(d.y.size());
    for (std::size_t t = 0; t < d.y.size(); ++t) {
        const EstremiNodali& e = d.estremi[t];
        const double la = e.a != EstremiNodali::NessunaIncognita ? d.Hp[e.a] : 0.0;
        const double lb = e.b != EstremiNodali::NessunaIncognita ? d.Hp[e.b] : 0.0;
        derivate[t] = -(la - lb) * d.q(t);
    }
}

} // namespace bv
