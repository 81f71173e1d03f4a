# What `cmake --install` lays down under the prefix:
#
#   bin/kelvane                  a link to lib/kelvane/kelvane
#   lib/kelvane/                 the visualizer, which starts in its own folder, with the shader/
#                                and music/ folders that it finds there
#   lib/liblumora_*.a            the engine, the audio binding and the layers below them
#   include/lumora/              their headers, under the same names as in the source tree
#   lib/cmake/lumora/            the CMake package, for find_package(lumora)
include(CMakePackageConfigHelpers)

# The public headers include those of the layers below, so every header of the libraries goes.
foreach(layer IN ITEMS platform audio engine)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${layer}/*.h)
  foreach(header IN LISTS headers)
    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/lumora/${folder})
  endforeach()
endforeach()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/lumora)
install(EXPORT lumoraTargets NAMESPACE lumora:: DESTINATION ${package_dir})
configure_package_config_file(cmake/lumoraConfig.cmake.in lumoraConfig.cmake
  INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(lumoraConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/lumoraConfig.cmake
  ${PROJECT_BINARY_DIR}/lumoraConfigVersion.cmake
  cmake/FindFLTKLibraries.cmake
  DESTINATION ${package_dir})

if(LUMORA_BUILD_APP)
  set(program_dir ${CMAKE_INSTALL_LIBDIR}/kelvane)
  install(TARGETS kelvane DESTINATION ${program_dir})
  install(DIRECTORY ${KELVANE_BIN_DIR}/shader ${KELVANE_BIN_DIR}/music DESTINATION ${program_dir})

  # A relative link, so that the installed tree can be moved as a whole.
  file(RELATIVE_PATH link_target ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_LIBDIR}/kelvane/kelvane)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/kelvane_link)
  file(CREATE_LINK ${link_target} ${PROJECT_BINARY_DIR}/kelvane_link/kelvane SYMBOLIC)
  install(FILES ${PROJECT_BINARY_DIR}/kelvane_link/kelvane DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
