<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of Qt's own dialogs that Qt's Italian catalogue leaves in English:
     the kind of each entry in the file dialogs' list, the page choice and
     double-sided printing of the print dialog with their warnings, and its
     properties window. -->
<TS version="2.1" language="it_IT">
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>Folder</source><translation>Cartella</translation></message>
    <message><source>%1 File</source><translation>File %1</translation></message>
    <message><source>Drive</source><translation>Unità</translation></message>
    <message><source>Shortcut</source><translation>Collegamento</translation></message>
    <message><source>Unknown</source><translation>Sconosciuto</translation></message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message><source>Pages</source><translation>Pagine</translation></message>
    <message><source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source><translation>Indicare pagine o intervalli separati da virgole; un intervallo è dato da due numeri separati da un trattino. Per esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9.</translation></message>
    <message><source>Double Sided Printing</source><translation>Stampa fronte/retro</translation></message>
    <message><source>Off</source><translation>No</translation></message>
    <message><source>Long side binding</source><translation>Rilegatura sul lato lungo</translation></message>
    <message><source>Short side binding</source><translation>Rilegatura sul lato corto</translation></message>
</context>
<context>
    <name>QPrintDialog</name>
    <message><source>Invalid Pages Definition</source><translation>Pagine non valide</translation></message>
    <message><source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source><translation>%1 non è scritto correttamente. Separare pagine e intervalli con ',', indicare un intervallo con '-' e fare in modo che gli intervalli non si sovrappongano.</translation></message>
    <message><source>Duplex Settings Conflicts</source><translation>Impostazioni fronte/retro in conflitto</translation></message>
    <message><source>There are conflicts in duplex settings. Do you want to fix them?</source><translation>Le impostazioni fronte/retro sono in conflitto. Correggerle?</translation></message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message><source>Advanced</source><translation>Avanzate</translation></message>
    <message><source>There are conflicts in some options. Please fix them.</source><translation>Alcune opzioni sono in conflitto: correggerle.</translation></message>
</context>
</TS>
