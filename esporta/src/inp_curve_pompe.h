// A pump's characteristic curve carried through EPANET as a [CURVES] entry
// that no pump uses: EPANET keeps such a curve when it saves the file, its
// points (flow, head) with four decimals, and the comment line just before
// it. The comment holds the six heads and flows as the network file writes
// them, so that "30,0" comes back as "30,0":
//   ;brennvale:pompa1 H 30 28 25 21 15 8 Qp 0 0,01 0,02 0,03 0,04 0,05
//    brennvale:pompa1  0     30
//    brennvale:pompa1  0.01  28   …
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "document/tracciato.h"
#include "inp_lettura.h"

namespace bv::inp {

// The texts of a pump record: heads in m, flows in m³/s.
struct TestiPompa {
    std::array<std::string, tracciato::pompa::Punti> carichi;
    std::array<std::string, tracciato::pompa::Punti> portate;
};

// The lines of pump `pompa`'s curve; none when EPANET would refuse the file
// for it (flows not increasing from point to point, as EPANET writes them)
// or a text is not a number.
std::vector<std::string> righeCurvaPompa(std::size_t pompa, const TestiPompa& testi);

struct CurvePompeLette {
    std::vector<TestiPompa> pompe;  // pumps 1, 2, … with no number missing
    std::vector<std::string> altre; // ids of every other curve
};

// The texts come from the comment where each one still gives its point, up
// to the four decimals EPANET saves; otherwise from the point itself.
CurvePompeLette leggiCurvePompe(const std::vector<RigaDati>& righe);

} // namespace bv::inp
