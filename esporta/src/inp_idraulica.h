// Pipe resistances as EPANET computes them and as this program computes them,
// so that an .inp file and a network document describe the same head losses.
// All resistances here are in SI: head loss in m = R · Q² with Q in m³/s.
#pragma once

namespace bv::inp {

// EPANET works internally in feet and cubic feet per second, with these
// conversion factors of its own.
inline constexpr long double MetriPerPiede = 0.3048L;
inline constexpr long double MetriCubiPerPiedeCubo = 0.028317L;
// Kinematic viscosity of water at 20 °C (ft²/s) and gravity (ft/s²), as EPANET takes them.
inline constexpr long double ViscositaPiedi = 1.1e-5L;
inline constexpr long double GravitaPiedi = 32.2L;

// Velocity at which a Hazen-Williams or Darcy-Weisbach roughness is turned into
// a Strickler K: the two laws give the same head loss for a pipe flowing at it.
inline constexpr long double VelocitaDiProgetto = 1.0L; // m/s

// Strickler law for a full circular pipe (hydraulic radius D/4):
// R = L · 4^(10/3) / (π² K² D^(16/3)), D and L in m.
long double resistenzaStrickler(long double K, long double D, long double L);

// EPANET's Chezy-Manning resistance for Manning's n:
// R = (4 n / (1.49 π d²))² (d/4)^(-1.333) L in feet and cfs, brought to SI.
long double resistenzaManningEpanet(long double n, long double D, long double L);

// The Manning n for which EPANET's Chezy-Manning resistance equals the
// Strickler resistance of K, and its inverse; neither depends on L.
long double manningDaStrickler(long double K, long double D);
long double stricklerDaManning(long double n, long double D);

// Head loss (m) of a pipe of diameter D and length L (m) carrying the flow
// Q (m³/s, a magnitude) under EPANET's Hazen-Williams formula (coefficient C)
// or Darcy-Weisbach formula (roughness height eps in m; Hagen-Poiseuille below
// Reynolds 2000, Swamee-Jain above 4000, Dunlop's cubic between, as EPANET).
// Double precision: they run for every pipe in every round of the fit.
double perditaHazenWilliams(double C, double D, double L, double Q);
double perditaDarcyWeisbach(double eps, double D, double L, double Q);

// The Strickler K for which a pipe with the material exponent m loses the
// head h at the flow Q (h = R Q^m, R the Strickler resistance).
long double stricklerAPariPerdita(long double h, long double Q, long double m, long double D,
                                  long double L);

// Strickler K giving, at VelocitaDiProgetto, the head loss that EPANET's
// Hazen-Williams or Darcy-Weisbach formula gives (exponent 2).
long double stricklerDaHazenWilliams(long double C, long double D);
long double stricklerDaDarcyWeisbach(long double eps, long double D);

} // namespace bv::inp
