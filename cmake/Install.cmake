# The libraries, their headers and the CMake package: the component "library". The programs install
# themselves, as the component "programs".
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Orvex)

install(TARGETS orvex orvex_resources EXPORT OrvexTargets COMPONENT library
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY winsys/api/ resources/orvex TYPE INCLUDE COMPONENT library)

write_basic_package_version_file(OrvexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT OrvexTargets NAMESPACE Orvex:: DESTINATION ${package_dir} COMPONENT library)
install(FILES
  cmake/OrvexAddProgram.cmake
  cmake/OrvexConfig.cmake
  ${PROJECT_BINARY_DIR}/OrvexConfigVersion.cmake
  DESTINATION ${package_dir} COMPONENT library)
