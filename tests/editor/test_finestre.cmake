# Window tests: the real editor windows clicked offscreen over scripted services.
find_package(Qt6 REQUIRED COMPONENTS Test)
set(CARTELLA_TEST_FINESTRE ${CMAKE_CURRENT_LIST_DIR})
brennvale_test(test_finestre GUI
  SOURCES ${CARTELLA_TEST_FINESTRE}/finestre_prova.cpp
          ${CARTELLA_TEST_FINESTRE}/test_finestre_rete.cpp
          ${CARTELLA_TEST_FINESTRE}/test_finestre_nuova.cpp
          ${CARTELLA_TEST_FINESTRE}/test_finestre_nodi.cpp
  LIBS brennvale::editor brennvale_test_supporto brennvale_test_disegno Qt6::Test)
