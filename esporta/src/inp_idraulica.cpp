// Resistances of the Strickler law and of EPANET's three head-loss formulas.
#include "inp_idraulica.h"

#include <cmath>
#include <numbers>

namespace bv::inp {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
// The same in double precision, for the head losses computed in every round of the fit.
constexpr double piD = std::numbers::pi;
constexpr auto piedeD = static_cast<double>(MetriPerPiede);
constexpr auto piedeCuboD = static_cast<double>(MetriCubiPerPiedeCubo);
constexpr auto gravitaD = static_cast<double>(GravitaPiedi);
constexpr auto viscositaD = static_cast<double>(ViscositaPiedi);

// EPANET's SI head loss from a resistance in feet and cfs with flow exponent e.
long double perditaSI(long double Rpiedi, long double Q, long double e) {
    return MetriPerPiede * Rpiedi * std::pow(Q / MetriCubiPerPiedeCubo, e);
}

// The flow of a pipe running at the design velocity.
long double portataDiProgetto(long double D) {
    return VelocitaDiProgetto * pi * D * D / 4.0L;
}

} // namespace

long double resistenzaStrickler(long double K, long double D, long double L) {
    return L * std::pow(4.0L, 10.0L / 3.0L) / (pi * pi * K * K * std::pow(D, 16.0L / 3.0L));
}

long double resistenzaManningEpanet(long double n, long double D, long double L) {
    const long double d = D / MetriPerPiede;
    const long double a = 4.0L * n / (1.49L * pi * d * d);
    const long double Rpiedi = a * a * std::pow(d / 4.0L, -1.333L) * (L / MetriPerPiede);
    return perditaSI(Rpiedi, 1.0L, 2.0L);
}

long double manningDaStrickler(long double K, long double D) {
    return std::sqrt(resistenzaStrickler(K, D, 1.0L) / resistenzaManningEpanet(1.0L, D, 1.0L));
}

long double stricklerDaManning(long double n, long double D) {
    return std::sqrt(resistenzaStrickler(1.0L, D, 1.0L) / resistenzaManningEpanet(n, D, 1.0L));
}

// Hazen-Williams: R = 4.727 L / (C^1.852 d^4.871), head loss R Q^1.852 (feet, cfs).
double perditaHazenWilliams(double C, double D, double L, double Q) {
    const double d = D / piedeD;
    const double Rpiedi = 4.727 * (L / piedeD) / std::pow(C, 1.852) / std::pow(d, 4.871);
    return piedeD * Rpiedi * std::pow(Q / piedeCuboD, 1.852);
}

// Darcy-Weisbach: head loss f R q² with R = L / (2 g d A²), all in feet, and
// the friction factor of the flow's regime as EPANET computes it from
// w = q / (nu d) = Re piD / 4.
double perditaDarcyWeisbach(double eps, double D, double L, double Q) {
    const double d = D / piedeD;
    const double A = piD * d * d / 4.0;
    const double R = (L / piedeD) / (2.0 * gravitaD * d * A * A);
    const double q = Q / piedeCuboD;
    const double s = viscositaD * d;
    const double w = q / s;
    const double e = eps / D;
    constexpr double ReLaminare = 2000.0 * piD / 4.0;
    constexpr double ReTurbolento = 4000.0 * piD / 4.0;
    if (w <= ReLaminare) {
        return piedeD * 16.0 * piD * s * R * q; // f = 64 / Re
    }
    const double a9 = -2.0 / std::log(10.0);
    double f = 0.0;
    if (w >= ReTurbolento) {
        const double y3 = a9 * std::log(e / 3.7 + 5.74 / std::pow(w * 4.0 / piD, 0.9));
        f = 1.0 / (y3 * y3);
    } else {
        // Dunlop's cubic from the laminar factor at Re 2000 to the
        // Swamee-Jain factor and its slope at Re 4000.
        const double ab = 5.74 / std::pow(4000.0, 0.9);
        const double y2 = e / 3.7 + ab;
        const double y3 = a9 * std::log(y2);
        const double fa = 1.0 / (y3 * y3);
        const double fb = (2.0 + 1.8 * a9 * ab / (y2 * y3)) * fa;
        const double r = w / ReLaminare;
        const double x1 = 7.0 * fa - fb;
        const double x2 = 0.128 - 17.0 * fa + 2.5 * fb;
        const double x3 = -0.128 + 13.0 * fa - 2.0 * fb;
        const double x4 = 0.032 - 3.0 * fa + 0.5 * fb;
        f = x1 + r * (x2 + r * (x3 + r * x4));
    }
    return piedeD * f * R * q * q;
}

long double stricklerAPariPerdita(long double h, long double Q, long double m, long double D,
                                  long double L) {
    return std::sqrt(resistenzaStrickler(1.0L, D, L) * std::pow(Q, m) / h);
}

long double stricklerDaHazenWilliams(long double C, long double D) {
    const long double Q = portataDiProgetto(D);
    const double h = perditaHazenWilliams(static_cast<double>(C), static_cast<double>(D), 1.0,
                                          static_cast<double>(Q));
    return stricklerAPariPerdita(h, Q, 2.0L, D, 1.0L);
}

long double stricklerDaDarcyWeisbach(long double eps, long double D) {
    const long double Q = portataDiProgetto(D);
    const double h = perditaDarcyWeisbach(static_cast<double>(eps), static_cast<double>(D), 1.0,
                                          static_cast<double>(Q));
    return stricklerAPariPerdita(h, Q, 2.0L, D, 1.0L);
}

} // namespace bv::inp
