# orvex_add_program(<name> SOURCES <file>... [RESOURCES <file>...])
#
# Builds the executable <name> against Orvex. The RESOURCES files define DescribeResources (see
# <orvex/resource_block.h>); they are built into the tool <name>_resources, which appends the block
# to the executable. A change to either links the program again and appends anew.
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

    add_dependencies(${name} ${tool})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${tool}>)
    add_custom_command(TARGET ${name} POST_BUILD COMMAND ${tool} $<TARGET_FILE:${name}> VERBATIM)
  endif()
endfunction()
