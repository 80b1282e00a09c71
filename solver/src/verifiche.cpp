// Upstream end of a pipe and the limit checks on velocities and heads.
#include "solver/verifiche.h"

#include "common/numeri.h"

namespace bv {

NodiMonteValle MonteValle(const StatoCalcolo& stato, std::size_t t) {
    const int a = stato.nodoIn(t);
    const int b = stato.nodoFn(t);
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
    return SottoLimite(v, VminTXT) || SopraLimite(v, VmaxTXT);
}

bool CaricoFuoriLimiti(const StatoCalcolo& stato, std::size_t k, std::string_view HminTXT,
                       std::string_view HmaxTXT) {
    if (stato.serbatoio(k)) {
        return false;
    }
    const double H = stato.CarichiH[k];
    return SopraLimite(H, HmaxTXT) || SottoLimite(H, HminTXT);
}

} // namespace bv
