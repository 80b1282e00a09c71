// A calculation run on the worker of a work that does not block, its
// iteration shown in the progress dialog.
#include "esecuzione_calcolo.h"

#include "editor/lavoro_senza_bloccare.h"
#include "editor/testi_finestre.h"

namespace bv {

RisultatoCalcolo eseguiSenzaBloccare(QWidget* finestra, std::vector<std::string> righe,
                                     const ImpostazioniCalcolo& impostazioni,
                                     std::uint64_t revisione, std::atomic<bool>& interrompi) {
    interrompi.store(false);
    std::atomic<std::int64_t> iterazione{0};

    // Only the worker touches these until it has been joined.
    RisultatoCalcolo risultato;
    ControlloCalcolo controllo;
    // The run fails with its interruption exactly when one of these answers
    // that it must stop.
    const auto fermare = [&] {
        risultato.interrotto = interrompi.load();
        return risultato.interrotto;
    };
    controllo.avanzamento = [&](std::int64_t n) {
        iterazione.store(n);
        return !fermare();
    };
    controllo.fermato = fermare;
    // The lines are packed as they come, so that the whole text of a large
    // listing is never held at once.
    controllo.destinazioneListato = [&](std::string_view blocco) {
        risultato.listato.aggiungiBlocco(blocco);
    };

    const DialogoAvanzamento dialogo{QStringLiteral("avanzamentoCalcolo"), 320,
                                     [&] { return testi::CalcoloInCorso.arg(iterazione.load()); }};
    // A loop left from outside stops the worker at its next row or iteration.
    risultato.abbandonato = !lavoraSenzaBloccare(finestra, dialogo, interrompi, [&] {
        risultato.esito = EseguiCalcolo(righe, impostazioni, risultato.stato, revisione, controllo);
    });
    return risultato;
}

} // namespace bv
