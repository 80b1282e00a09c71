// The exact search of a small problem: every design that could beat the best
// known one, solved.
#pragma once

#include <cstddef>
#include <vector>

#include "dimensiona/valutazione.h"

namespace bv {

// Problems of at most this many designs (8 pipes with 5 sizes) are small
// enough for every design to be weighed.
constexpr double DisegniPerRicercaEsatta = 400000.0;

// Whether the designs of the valuator's pipes and sizes number at most
// DisegniPerRicercaEsatta.
bool RicercaEsattaPossibile(const Valutatore& valutatore);

// Replaces `migliore` and `misura` (a design and its measure) by the best
// design of all, by depth-first enumeration with bounds: a design within the
// hard limits with no pipe below Vmin that a size would lift cannot be beaten
// by any dearer one, and a node whose pipes are all chosen must be able to
// draw its demand through them within Vmax and the head a reservoir gives.
void CercaEsatta(Valutatore& valutatore, std::vector<std::size_t>& migliore, Valutazione& misura);

} // namespace bv
