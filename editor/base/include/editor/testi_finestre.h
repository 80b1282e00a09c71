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
// Ends a message too long for the screen, whose whole text is in the box's details.
inline const QString TestoCompletoNeiDettagli =
    QStringLiteral("Il testo completo è sotto «Mostra dettagli...».");
// Followed by the warnings of the export, one per line.
inline const QString AvvertenzeEsportazioneInp =
    QStringLiteral("File EPANET scritto, con queste avvertenze:");

// The EPANET import: the nodes it leaves without a reservoir (their numbers,
// then how many), and where the mapping of EPANET ids went.
inline const QString DomandaNodiStaccati = QStringLiteral(
    "Nella rete importata questi nodi non sono collegati ad alcun serbatoio: %1 (%2 nodi).\n"
    "Il calcolo non li può risolvere.\n\n"
    "Rimuoverli con le loro tubazioni, così che il resto della rete si possa calcolare?\n"
    "(La rimozione si annulla con Ctrl+Z.)");
inline const QString NodiStaccatiRimossi =
    QStringLiteral("Rimossi %1 nodi non collegati ad alcun serbatoio e %2 tubazioni; i nodi e le "
                   "tubazioni che restano sono numerati di nuovo.");
inline const QString MappaSalvata = QStringLiteral(
    "Corrispondenza tra identificativi EPANET e numeri di nodi e tubazioni salvata in:\n%1");
inline const QString MappaNonSalvata = QStringLiteral(
    "Corrispondenza tra identificativi EPANET e numeri di nodi e tubazioni non salvata: %1");
inline const QString SuffissoMappa = QStringLiteral(".mappa.csv");

// The drawing's right-click menu.
inline const QString VoceEsportaInp = QStringLiteral("Esporta in formato EPANET (.inp)…");
inline const QString VoceImportaInp = QStringLiteral("Importa da EPANET (.inp)…");
// Undo and redo in the drawing's menu, with the name of the step when there is one.
inline const QString VoceAnnulla = QStringLiteral("Annulla");
inline const QString VoceRipristina = QStringLiteral("Ripristina");
inline const QString PassoNodo = QStringLiteral("inserimento del nodo");
inline const QString PassoArco = QStringLiteral("memorizzazione dell'arco");
inline const QString PassoModificaNodo = QStringLiteral("modifica del nodo");
inline const QString PassoModificaArco = QStringLiteral("modifica dell'arco");
inline const QString PassoSfondo = QStringLiteral("cambio dello sfondo");
inline const QString PassoDimensiona = QStringLiteral("dimensionamento dei diametri");
inline const QString PassoRimozioneStaccati = QStringLiteral("rimozione dei nodi non collegati");
inline const QString VoceDimensiona = QStringLiteral("Dimensiona…");

// The listing box's right-click menu.
inline const QString VoceCopia = QStringLiteral("Copia");
inline const QString VoceSelezionaTutto = QStringLiteral("Seleziona tutto");

// A calculation under way: the progress dialog and the notices' check box.
inline const QString CalcoloInCorso = QStringLiteral("Calcolo in corso: iterazione %1");
inline const QString InterrompiCalcolo = QStringLiteral("Interrompi");
inline const QString NonMostrareAltriAvvisi =
    QStringLiteral("Non mostrare gli altri avvisi di questo calcolo");

// A print under way: the progress window's title and step, and its button.
inline const QString StampaInCorso = QStringLiteral("Stampa in corso");
inline const QString StampaDellaPagina = QStringLiteral("Stampa della pagina %1");
inline const QString PreparazioneDellaPagina = QStringLiteral("Impaginazione: pagina %1");
inline const QString AnnullaStampa = QStringLiteral("Annulla");

// The design of diameters.
inline const QString ProgettoInCorso =
    QStringLiteral("Ricerca dei diametri in corso: %1 soluzioni di prova");
inline const QString ProgettoPasso = QStringLiteral("Passo %1 di %2: %3");
inline const QString ProgettoSerie = QStringLiteral("la serie %1 da sola");
inline const QString ProgettoSerieInsieme = QStringLiteral("tutte le serie insieme");
inline const QString ProgettoApplicato =
    QStringLiteral("Diametri applicati alla rete: %1 tubazioni cambiate. Ctrl+Z li annulla.");
inline const QString ProgettoNonFattibile =
    QStringLiteral("Nessuna scelta del catalogo rispetta i limiti: la tabella mostra i "
                   "diametri più grandi, che non si possono applicare.");
inline const QString ProgettoInterrotto =
    QStringLiteral("Dimensionamento interrotto: la rete non è cambiata.");
inline const QString SuffissoTabella = QStringLiteral(".dimensionamento.csv");
inline const QString TitoloCatalogo = QStringLiteral("Catalogo dei tubi");
inline const QString FiltroCatalogo = QStringLiteral("Catalogo dei tubi (*.csv)");
inline const QString TitoloSalvaTabella = QStringLiteral("Salva la tabella del progetto");
inline const QString FiltroTabella = QStringLiteral("Tabella CSV (*.csv)");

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
