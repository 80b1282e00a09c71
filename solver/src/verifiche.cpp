// Upstream end of a pipe and the limit checks on velocities and heads.
#include "solver/verifiche.h"

#include "common/numeri.h"

#include <charconv>

namespace bv {

// Compares the velocities and heads of a StatoCalcolo with limits given as text, and orders the
// two ends of a pipe by head. suTubazioni and massimo split the Verifica values along two axes,
// pipe or node and upper or lower limit, so the search and the texts agree on each case.
// ElementiFuoriLimiteDi gathers 1-based numbers, which RigaEsitoVerifica joins in one line and
// AvvisoVerifica turns into a sentence each. Nothing is kept between calls.
NodiMonteValle MonteValle(const StatoCalcolo& stato, std::size_t t) {
    const int a = stato.nodoIn(t);
    const int b = stato.nodoFn(t);
    // With equal heads the strict test fails and the pipe keeps its own order, nodoIn before
    // nodoFn.
    if (stato.caricoNodo(b) > stato.caricoNodo(a)) {
        return {b, a};
    }
    return {a, b};
}

bool SopraLimite(double valore, std::string_view limiteTXT) {
    return valore > ValoreDaTesto(limiteTXT);
}

bool SottoLimite(double valore, std::string_view limiteTXT) {
    return valore < ValoreDaTesto(limiteTXT);
}

bool VelocitaFuoriLimiti(double v, std::string_view VminTXT, std::string_view VmaxTXT) {
    // Both comparisons are strict: with limits "0,5" and "2", velocities 0.5 and 2 pass and 2.01
    // is out.
    return SottoLimite(v, VminTXT) || SopraLimite(v, VmaxTXT);
}

bool CaricoFuoriLimiti(const StatoCalcolo& stato, std::size_t k, std::string_view HminTXT,
                       std::string_view HmaxTXT) {
    // A reservoir is exempt from head limits; ElementiFuoriLimiteDi makes the same exception.
    if (stato.serbatoio(k)) {
        return false;
    }
    const double H = stato.CarichiH[k];
    return SopraLimite(H, HmaxTXT) || SottoLimite(H, HminTXT);
}

namespace {

bool suTubazioni(Verifica quale) {
    return quale == VelocitaElevate || quale == VelocitaBasse;
}

bool massimo(Verifica quale) {
    return quale == VelocitaElevate || quale == CarichiAlti;
}

std::string numero(std::size_t n) {
    return TestoDaIntero(static_cast<long long>(n));
}

} // namespace

std::vector<int> ElementiFuoriLimiteDi(const StatoCalcolo& stato, Verifica quale,
                                       std::string_view limiteTXT) {
    const std::size_t elementi = suTubazioni(quale) ? stato.nTubazioni() : stato.nNodi();
    std::vector<int> falliti;
    // Returning here leaves the limit text unread when there is nothing to check.
    if (elementi == 0) {
        return falliti;
    }
    const double limite = ValoreDaTesto(limiteTXT);
    for (std::size_t e = 0; e < elementi; ++e) {
        const double valore = suTubazioni(quale) ? stato.velocita(e) : stato.CarichiH[e];
        const bool fuori = massimo(quale) ? valore > limite : valore < limite;
        // serbatoio takes a node index, so the short circuit keeps a pipe index away from it.
        if (fuori && (suTubazioni(quale) || !stato.serbatoio(e))) {
            falliti.push_back(static_cast<int>(e + 1));
        }
    }
    return falliti;
}

std::string IntestazioneVerifica(Verifica quale, std::string_view limiteTXT) {
    const std::string limite(limiteTXT);
    switch (quale) {
    case VelocitaElevate:
        return "Tubazioni con velocità troppo elevate > " + limite + " m/sec :";
    case VelocitaBasse:
        return "Tubazioni con velocità troppo basse  < " + limite + " m/sec :";
    case CarichiAlti:
        return "Nodi con Carchi troppo alti > " + limite + " m :";
    // CarichiBassi leaves the switch for the return below, which gives every path a value.
    case CarichiBassi:
        break;
    }
    return "Nodi con Carchi troppo bassi < " + limite + " m :";
}

std::string RigaEsitoVerifica(Verifica quale, const std::vector<int>& numeri) {
    if (numeri.empty()) {
        return suTubazioni(quale) ? "-- nessuna" : "-- nessuno";
    }
    // Thousands of numbers on a large network: each written in place.
    constexpr std::string_view Separatore = " -- ";
    std::string riga;
    riga.reserve(numeri.size() * (Separatore.size() + 6));
    for (const int n : numeri) {
        // A 32-bit int needs at most 11 characters with its sign, so to_chars cannot run out of
        // room.
        char cifre[16];
        riga += Separatore;
        riga.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, n).ptr);
    }
    return riga;
}

// n is a 1-based number as ElementiFuoriLimiteDi returns it, so it must be at least 1. The limit
// is not tested again: quale alone picks the wording.
std::string AvvisoVerifica(const StatoCalcolo& stato, Verifica quale, int n) {
    // One per element out of its limits, thousands on a large network: the
    // text is composed in place, in storage taken once.
    const auto e = static_cast<std::size_t>(n - 1);
    const bool tubazione = suTubazioni(quale);
    std::string avviso;
    avviso.reserve(64);
    avviso += tubazione ? "Tubazione " : "Nodo ";
    avviso += numero(e + 1);
    avviso += tubazione ? " con velocità " : " con carco ";
    AggiungiTestoDaValore(avviso, tubazione ? stato.velocita(e) : stato.CarichiH[e]);
    if (tubazione) {
        avviso += massimo(quale) ? " troppo elevata" : " troppo bassa";
    } else {
        avviso += massimo(quale) ? " troppo alto" : " troppo basso";
    }
    return avviso;
}

} // namespace bv
