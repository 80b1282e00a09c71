# Drawing tests, and the small networks and pixel probes the results drawings reuse.
set(CARTELLA_TEST_DISEGNO ${CMAKE_CURRENT_LIST_DIR})
add_library(brennvale_test_disegno STATIC ${CARTELLA_TEST_DISEGNO}/test_disegno_rete_aiuti.cpp)
target_include_directories(brennvale_test_disegno PUBLIC ${CARTELLA_TEST_DISEGNO})
target_link_libraries(brennvale_test_disegno PUBLIC brennvale::editor GTest::gtest)

brennvale_test(test_disegno GUI LOCALE_IT
  SOURCES ${CARTELLA_TEST_DISEGNO}/test_tela.cpp
          ${CARTELLA_TEST_DISEGNO}/test_disegno_rete.cpp
          ${CARTELLA_TEST_DISEGNO}/test_disegno_rete_sfondo.cpp
  LIBS brennvale_test_disegno)
