// The search's state and steps, shared by the files of its parts: the
// descent and its restarts (ricerca.cpp), the cures of slow pipes
// (ricerca_lente.cpp) and the batched reductions (ricerca_riduzioni.cpp).
#pragma once

#include "ricerca.h"

#include "common/numeri.h"
#include "solver/rete_variabile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace bv {

struct Mossa {
    std::size_t tubo = 0; // among the pipes to design
    std::size_t candidato = 0;
    double merito = 0.0;
};

class Ricerca {
  public:
    explicit Ricerca(Valutatore& v)
        : v_(v), n_(v.tubazioni().size()), nc_(v.nCandidati()), lnY_(n_ * nc_), alfa_(nc_) {
        for (std::size_t c = 0; c < nc_; ++c) {
            alfa_[c] = 1.0 / ValoreDaTesto(v.candidato(c).esponente);
        }
        for (std::size_t i = 0; i < n_; ++i) {
            for (std::size_t c = 0; c < nc_; ++c) {
                lnY_[i * nc_ + c] = std::log(v.conduttanza(i, c));
            }
        }
    }

    Scelta cerca(const std::vector<Scelta>& partenze);

  private:
    Valutazione valuta(const Scelta& s) {
        valutata_ = s;
        return v_.valuta(s);
    }
    // The network solved with s, as the sensitivities and flows are read.
    void risolta(const Scelta& s) {
        if (valutata_ != s) {
            valuta(s);
        }
    }

    double costo(std::size_t i, std::size_t c) const {
        return v_.candidato(c).costo * v_.lunghezza(i);
    }
    // The change from size `da` to size `a` of the i-th pipe as the change of
    // ln y that gives the same flow at the pipe's present head loss: sizes of
    // another exponent weigh the head loss, ln Q = ln y + Alfa ln |dH|.
    double salto(std::size_t i, std::size_t da, std::size_t a) const {
        const double lnDH = std::log(std::max(v_.rete().dislivello(v_.tubazioni()[i]), 1e-7));
        return lnY_[i * nc_ + a] - lnY_[i * nc_ + da] + (alfa_[a] - alfa_[da]) * lnDH;
    }
    double area(std::size_t c) const {
        const double D = v_.candidato(c).diametro / 1000.0;
        return std::numbers::pi * D * D / 4.0;
    }
    double portata(std::size_t i) { return std::fabs(v_.rete().portata(v_.tubazioni()[i])); }

    std::size_t piuEconomicaPer(double Q, double velocita, std::size_t i, std::size_t da) const;
    void prova(Scelta s);
    const Scelta& laMigliore(const std::vector<Scelta>& partenze);
    Scelta avvioEconomico(double velocita);
    void ripara(Scelta& s, Valutazione& misura, const std::vector<char>* fermi = nullptr,
                std::int64_t limite = INT64_MAX);

    // The cures of slow pipes (ricerca_lente.cpp).
    void alzaLente(Scelta& s, Valutazione& misura);
    bool provaCure(Scelta& s, Valutazione& misura, const Valutazione& soglia,
                   const std::vector<char>& fermi, int livelli, std::int64_t limite);
    std::vector<std::pair<std::size_t, std::size_t>> cureLente() const;
    bool curaLente(const std::vector<std::pair<std::size_t, std::size_t>>& cure, Scelta& s,
                   Valutazione& m, std::vector<char>& fermi, std::int64_t limite);

    // The batched reductions (ricerca_riduzioni.cpp).

    // The head margins of the critical nodes and their sensitivities.
    struct Critici {
        std::vector<double> margine;
        std::vector<std::vector<double>> derivate; // per critical node, per pipe of the network
    };
    Critici critici();
    void riduci(Scelta& s, Valutazione& misura);
    std::size_t gradinoSotto(std::size_t i, std::size_t c) const;
    std::size_t provaLotto(const std::vector<Mossa>& lotto, Scelta& s, Valutazione& misura);
    void dividiPerColpa(const std::vector<Mossa>& lotto, const Scelta& s, std::vector<Mossa>& sospette,
                        std::vector<Mossa>& innocenti);

    // The neighbourhood of a small problem.
    void scuoti();
    void vicinato(Scelta& s, Valutazione& misura, bool coppie);

    Valutatore& v_;
    std::size_t n_;
    std::size_t nc_;
    std::vector<double> lnY_;
    std::vector<double> alfa_;
    Scelta migliore_;
    Valutazione misuraMigliore_;
    Scelta valutata_;
};

} // namespace bv
