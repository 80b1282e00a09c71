// The texts the windows show in message boxes and file dialogs, in one table.
// Window titles and control captions stay beside the control they name.
#pragma once

#include <QString>

namespace bv::testi {

// Message boxes.
inline const QString FunzioneNonDisponibile = QStringLiteral("Funzione non ancora disponibile");
inline const QString NessunFileSelezionato = QStringLiteral("nessun file selezionato");
inline const QString EseguirePrimaIlCalcolo =
    QStringLiteral("Eseguire prima il calcolo della rete");
inline const QString RelazioneNonDisponibile =
    QStringLiteral("Relazione tecnica non ancora disponibile");

// File dialogs: titles and filters.
inline const QString TitoloDialoghiRete =
    QStringLiteral("Brennvale Modellizzatore di Reti idriche");
inline const QString TitoloSalvaRisultati =
    QStringLiteral("Brennvale Modellizzatore di Reti Stradali");
inline const QString FiltroReti = QStringLiteral("Brennvale Rete Stradale (*.dri)");
inline const QString FiltroBitmap = QStringLiteral("Bitmaps (*.bmp)");
inline const QString FiltroTesto = QStringLiteral("Semplice file di testo (*.txt)");

} // namespace bv::testi
