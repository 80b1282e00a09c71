# Canvas and network drawing.
set(SORGENTI_DISEGNO
  src/tela.cpp
  src/disegno_rete.cpp
  src/sfondo_rete.cpp
  src/icone.cpp
)
