# Canvas and network drawing.
set(SORGENTI_DISEGNO
)
