// The texts the windows show in message boxes and file dialogs, in one table.
// Window titles and control captions stay beside the control they name.
#pragma once

#include <QString>

namespace bv::testi {

// Message boxes.
inline const QString NessunFileSelezionato = QStringLiteral("nessun file selezionato");
inline const QString StampaNonAvviata = QStringLiteral("Impossibile avviare la stampa");
inline const QString EseguirePrimaIlCalcolo =
    QStringLiteral("Eseguire prima il calcolo della rete");
// Followed by the warnings of the export, one per line.
inline const QString AvvertenzeEsportazioneInp =
    QStringLiteral("File EPANET scritto, con queste avvertenze:");

// The drawing's right-click menu.
inline const QString VoceEsportaInp = QStringLiteral("Esporta in formato EPANET (.inp)…");
inline const QString VoceImportaInp = QStringLiteral("Importa da EPANET (.inp)…");

// The listing box's right-click menu.
inline const QString VoceCopia = QStringLiteral("Copia");
inline const QString VoceSelezionaTutto = QStringLiteral("Seleziona tutto");

// A calculation under way: the progress dialog and the notices' check box.
inline const QString CalcoloInCorso = QStringLiteral("Calcolo in corso: iterazione %1");
inline const QString InterrompiCalcolo = QStringLiteral("Interrompi");
inline const QString NonMostrareAltriAvvisi =
    QStringLiteral("Non mostrare gli altri avvisi di questo calcolo");

// One-line warnings beside values stored as typed.
// Short: the pipe panel's line is 152 pixels wide.
inline const QString ValoreNonNumerico = QStringLiteral("%1: non è un numero");
inline const QString NodoInesistente = QStringLiteral("nodo \"%1\" inesistente");

// Questions.
inline const QString ReteModificata =
    QStringLiteral("La rete è stata modificata. Salvare le modifiche?");

// File dialogs: titles and filters.
inline const QString TitoloDialoghiRete =
    QStringLiteral("Brennvale Modellizzatore di Reti idriche");
inline const QString TitoloSalvaRisultati =
    QStringLiteral("Brennvale Modellizzatore di Reti Stradali");
inline const QString FiltroReti = QStringLiteral("Brennvale Rete Stradale (*.dri)");
// Background pictures: every format the drawing reads, or bitmaps alone.
inline const QString FiltroSfondo = QStringLiteral(
    "Immagini (*.bmp *.png *.jpg *.jpeg *.tif *.tiff *.gif);;Bitmaps (*.bmp)");
inline const QString FiltroTesto = QStringLiteral("Semplice file di testo (*.txt)");
inline const QString TitoloEsportaInp = QStringLiteral("Esporta in formato EPANET");
inline const QString TitoloImportaInp = QStringLiteral("Importa da EPANET");
inline const QString FiltroInp = QStringLiteral("EPANET (*.inp)");
// The drawing's save dialog offers every picture type, though a bitmap is
// always written.
inline const QString FiltroDisegno =
    QStringLiteral("Bitmaps (*.bmp);;Portable Network Graphics (*.png);;GIF Image (*.gif);;"
                   "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;"
                   "All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf);;Icons (*.ico);;"
                   "Enhanced Metafiles (*.emf);;Metafiles (*.wmf)");
inline const QString FiltroRelazione = QStringLiteral("Microsoft Word (*.doc)");

} // namespace bv::testi
