// Errors that stop an operation and reach the user as a message box, with
// the exact texts users of the program know.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bv {

// The one text shown when memory runs out, wherever that happens.
inline constexpr const char* MemoriaInsufficiente = "Memoria insufficiente";

// Any failure whose message is meant to be shown to the user as it stands.
class Errore : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that should have been a number and is not.
class ErroreConversione : public Errore {
  public:
    using Errore::Errore;
};

// A division by zero or an operation without a finite result.
class ErroreAritmetico : public Errore {
  public:
    using Errore::Errore;
};

// A text taken from a file or typed by the user, made fit to quote in a
// message: at most CitazioneMassima characters, then "…"; control characters
// (which could cut the message or drive the terminal) shown as visible signs,
// C0 ones as their control pictures (ESC as ␛), others and invalid bytes as
// <XX> in hexadecimal. An ordinary value comes back unchanged.
inline constexpr std::size_t CitazioneMassima = 80;
std::string citazione(std::string_view testo);

ErroreConversione
erroreNumeroDecimale(std::string_view testo); // "'%s' is not a valid floating point value"
ErroreConversione
erroreNumeroIntero(std::string_view testo);   // "''%s'' is not a valid integer value"
ErroreAritmetico erroreDivisionePerZero();    // "Floating point division by zero"
ErroreAritmetico erroreOperazioneNonValida(); // "Invalid floating point operation"

} // namespace bv
