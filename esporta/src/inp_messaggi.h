// Texts of the EPANET export and import: comments written into .inp files,
// warnings and errors shown to the user.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "inp_adattamento.h"

namespace bv::inp {

// The designer's line of the [TITLE] section.
inline constexpr std::string_view PrefissoProgettista = "Progettista: ";

// Export.
std::string avvisoEsponente(const std::vector<std::size_t>& tubazioni);
std::string commentoPompe();
std::string commentoPompa(std::size_t pompa, const std::vector<std::size_t>& nodi,
                          const std::vector<std::string>& carichi,
                          const std::vector<std::string>& portate);
std::string avvisoPompe(std::size_t numero);
std::string avvisoCurveNonCrescenti(const std::vector<std::size_t>& pompe);

// Import: errors name the line of the file (counted from 1).
std::string erroreRiga(std::size_t riga, std::string_view motivo);
std::string motivoSezioneSconosciuta(std::string_view sezione);
std::string motivoCampiMancanti(std::size_t richiesti);
std::string motivoNumeroNonValido(std::string_view testo);
std::string motivoValoreNonPositivo(std::string_view nome);
std::string motivoIdRipetuto(std::string_view id);
std::string motivoNodoSconosciuto(std::string_view id);
std::string motivoUnitaSconosciute(std::string_view unita);
std::string motivoFormulaSconosciuta(std::string_view formula);
std::string motivoFuoriSezione();
std::string erroreNessunNodo();
std::string erroreTroppiNodi(std::size_t nodi, std::size_t massimo);

// Import: what was dropped or approximated, one item each.
std::string tralasciati(std::string_view cosa, const std::vector<std::string>& id);
std::string avvisoQuote(std::size_t nodi);
std::string avvisoValoreAZero(std::size_t riga, std::string_view tubazione, std::string_view nome);
std::string avvisoCoordinateMancanti();
std::string avvisoNodiSconosciuti(std::string_view sezione, const std::vector<std::string>& id);
std::string avvisoElementiSconosciuti(std::string_view sezione, const std::vector<std::string>& id);
std::string avvisoDiametriCapillari(const std::vector<std::string>& tubazioni);
std::string avvisoVertici(std::size_t vertici, const std::vector<std::string>& tubazioni);
std::string avvisoStaccatiSenzaPompeEValvole(const std::vector<std::string>& nodi);
std::string avvisoStaccatiNelFile(const std::vector<std::string>& nodi);
std::string avvisoPortateArrotondate(const std::vector<std::string>& nodi, double totaleFile,
                                     double totaleRete);
std::string avvisoModulazione();
std::string intestazioneImportazione();

// Import: the roughness fitted at the operating point, or why it was not.
std::string avvisoAdattamento(std::string_view formula, const Adattamento& esito);
std::string motivoNonConverge();
std::string altriElementi(std::size_t quanti);

} // namespace bv::inp
