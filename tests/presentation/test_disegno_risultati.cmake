# Results drawings: directions, marks and labels on the network picture.
brennvale_test(test_disegno_risultati GUI LOCALE_IT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_disegno_risultati.cpp
  LIBS brennvale::presentation brennvale_test_disegno)
