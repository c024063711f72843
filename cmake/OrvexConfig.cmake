# find_package(Orvex) gives the library Orvex::orvex and the function orvex_add_program.
include(${CMAKE_CURRENT_LIST_DIR}/OrvexTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/OrvexAddProgram.cmake)
