// Command-line options of brennvale-calcola.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/calcolo.h"

namespace bv {

struct OpzioniCalcola {
    ImpostazioniCalcolo impostazioni;
    std::optional<std::string> uscita;     // -o FILE
    std::optional<std::string> esportaInp; // --esporta-inp FILE.inp
    std::optional<std::string> relazione;  // --relazione FILE.rtf
    std::optional<std::string> catalogo;   // --dimensiona CATALOGO.csv
    std::string tubazioni;                 // --tubazioni 1,2,5-9 (blank: all)
    std::optional<std::string> serie;      // --serie NOME: one material of the catalogue
    std::optional<std::string> progetto;   // --progetto OUT.dri
    bool json = false;
    bool aiuto = false;
    std::string rete;
};

// Wrong usage: the message is shown with the usage line, exit code 2.
class ErroreUso : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

OpzioniCalcola leggiOpzioni(const std::vector<std::string>& argomenti);

extern const char* const TestoAiuto;

} // namespace bv
