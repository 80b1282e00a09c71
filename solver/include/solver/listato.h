// The three writers of the results listing: input data, iterations, results
// with the limit checks, and the listing they write into.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/calcolo.h"
#include "solver/modello.h"
#include "solver/risoluzione.h"
#include "solver/stato_calcolo.h"

namespace bv {

// The listing as it is written, each line composed once in a text buffer.
// Without a destination every line is kept (righe()); with one, the text goes
// to it in blocks of whole lines, each line ended by "\n", so that only the
// lines not yet handed over are held.
class Listato {
  public:
    using Destinazione = std::function<void(std::string_view blocco)>;

    Listato() = default;
    explicit Listato(Destinazione destinazione) : destinazione_(std::move(destinazione)) {}

    // A whole line; `quante` empty lines.
    void riga(std::string_view testo = {});
    void vuote(std::size_t quante);

    // A line composed in parts and ended by fineRiga().
    void testo(std::string_view parte);
    void intero(std::size_t numero);
    void valore(double numero); // a tab, then the number as TestoDaValore writes it
    void valori(const double* numeri, std::size_t n);
    void fineRiga();

    // Lines written so far, also those already handed over.
    std::size_t conta() const { return conta_; }
    // The kept lines (none with a destination).
    const std::vector<std::string>& righe() const { return righe_; }
    std::vector<std::string> prendiRighe() { return std::move(righe_); }
    // Hands the whole lines not yet handed over to the destination.
    void consegna();

  private:
    char* spazio(std::size_t caratteri);

    Destinazione destinazione_;
    std::string testo_;    // composed text in [0, fine_), room to write after it
    std::size_t fine_ = 0;
    std::vector<std::string> righe_;
    std::size_t conta_ = 0;
};

void ScriviDatiIngresso(Listato& listato, const StatoCalcolo& stato, const Modello& modello,
                        const ImpostazioniCalcolo& impostazioni);

// `fermato` is asked before each matrix row: true stops the listing with
// "Calcolo interrotto".
void ScriviIterazione(Listato& listato, const Iterazione& iterazione,
                      const Interruzione& fermato = {});

// Lists the pipe results and runs the four checks. The failing numbers of
// each check and the line of its heading are returned.
void ScriviRisultati(Listato& listato, const StatoCalcolo& stato,
                     const ImpostazioniCalcolo& impostazioni, ElementiFuoriLimite& fuoriLimite,
                     std::array<std::size_t, 4>& rigaVerifica);

// The four checks alone, as they close the listing.
void ScriviVerifiche(Listato& listato, const StatoCalcolo& stato,
                     const ImpostazioniCalcolo& impostazioni, ElementiFuoriLimite& fuoriLimite,
                     std::array<std::size_t, 4>& rigaVerifica);

} // namespace bv
