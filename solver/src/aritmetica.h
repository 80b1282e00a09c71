// Division with the errors the user knows instead of an infinity or a NaN.
#pragma once

#include "common/errori.h"

#include <cmath>

namespace bv {

// x / 0 is a division by zero, 0 / 0 (or a NaN) an invalid operation.
inline long double dividi(long double numeratore, long double denominatore) {
    if (denominatore == 0.0L) {
        if (numeratore == 0.0L || std::isnan(numeratore)) {
            throw erroreOperazioneNonValida();
        }
        throw erroreDivisionePerZero();
    }
    return numeratore / denominatore;
}

} // namespace bv
