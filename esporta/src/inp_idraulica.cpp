// Resistances of the Strickler law and of EPANET's three head-loss formulas.
#include "inp_idraulica.h"

#include <cmath>
#include <numbers>

namespace bv::inp {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// Head loss per metre of pipe (dimensionless gradient) at the design velocity
// for a Strickler K: j = v² / (K² (D/4)^(4/3)); solved for K.
long double stricklerDaGradiente(long double j, long double D) {
    return VelocitaDiProgetto / (std::pow(D / 4.0L, 2.0L / 3.0L) * std::sqrt(j));
}

// EPANET's SI head loss from a resistance in feet and cfs with flow exponent e.
long double perditaSI(long double Rpiedi, long double Q, long double e) {
    return MetriPerPiede * Rpiedi * std::pow(Q / MetriCubiPerPiedeCubo, e);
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
long double stricklerDaHazenWilliams(long double C, long double D) {
    const long double d = D / MetriPerPiede;
    const long double Rpiedi = 4.727L / MetriPerPiede / std::pow(C, 1.852L) / std::pow(d, 4.871L);
    const long double Q = VelocitaDiProgetto * pi * D * D / 4.0L;
    return stricklerDaGradiente(perditaSI(Rpiedi, Q, 1.852L), D);
}

// Darcy-Weisbach: j = f v² / (2 g d) with the Swamee-Jain friction factor
// f = 0.25 / log10(eps / (3.7 d) + 5.74 / Re^0.9)², all in feet.
long double stricklerDaDarcyWeisbach(long double eps, long double D) {
    const long double d = D / MetriPerPiede;
    const long double v = VelocitaDiProgetto / MetriPerPiede;
    const long double Re = v * d / ViscositaPiedi;
    const long double log =
        std::log10(eps / MetriPerPiede / (3.7L * d) + 5.74L / std::pow(Re, 0.9L));
    const long double f = 0.25L / (log * log);
    return stricklerDaGradiente(f * v * v / (2.0L * GravitaPiedi * d), D);
}

} // namespace bv::inp
