// The error texts users of the program know from its message boxes.
#include "common/errori.h"

namespace bv {

ErroreConversione erroreNumeroDecimale(std::string_view testo) {
    return ErroreConversione("'" + std::string(testo) + "' is not a valid floating point value");
}

ErroreConversione erroreNumeroIntero(std::string_view testo) {
    return ErroreConversione("''" + std::string(testo) + "'' is not a valid integer value");
}

ErroreAritmetico erroreDivisionePerZero() {
    return ErroreAritmetico("Floating point division by zero");
}

ErroreAritmetico erroreOperazioneNonValida() {
    return ErroreAritmetico("Invalid floating point operation");
}

} // namespace bv
