# The libraries, their headers and the CMake package. The programs install themselves.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orvex)

install(TARGETS orvex orvex_resources EXPORT OrvexTargets
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY winsys/api/ resources/orvex TYPE INCLUDE)

write_basic_package_version_file(OrvexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT OrvexTargets NAMESPACE Orvex:: DESTINATION ${package_dir})
install(FILES
  cmake/OrvexAddProgram.cmake
  cmake/OrvexConfig.cmake
  ${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
  DESTINATION ${package_dir})
