# orvex_add_program(<name> SOURCES <file>... [RESOURCES <file>...])
#
# Builds the executable <name> against Orvex. The RESOURCES files define DescribeResources (see
# <orvex/resource_block.h>); they are built into the tool <name>_resources, which appends the block
# to the executable. A change to either links the program again and appends anew. Stripping cuts
# the block off, and the program then refuses to start: install it with install(PROGRAMS), which
# `cmake --install --strip` leaves as it is, or run the tool on it again after stripping.
function(orvex_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;RESOURCES")

  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Orvex::orvex)
  # Loading the C++ runtime would take longer than the whole start-up.
  target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc LINKER:--gc-sections)

  if(ARG_RESOURCES)
    set(tool ${name}_resources)
    add_executable(${tool} ${ARG_RESOURCES})
    target_link_libraries(${tool} PRIVATE Orvex::resources)
    set_target_properties(${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

    # The program knows that a block belongs behind it, and says so when it finds none.
    set(marker ${CMAKE_CURRENT_BINARY_DIR}/${name}_carries_resources.cpp)
    file(CONFIGURE OUTPUT ${marker} CONTENT
      "#include <orvex/resources.h>\n\nbool orvex::ProgramCarriesResources() { return true; }\n")
    target_sources(${name} PRIVATE ${marker})

    add_dependencies(${name} ${tool})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${tool}>)
    add_custom_command(TARGET ${name} POST_BUILD COMMAND ${tool} $<TARGET_FILE:${name}> VERBATIM)
  endif()
endfunction()
