# How every library and program of this project is declared.
include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)

set(LUMORA_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <unordered_map> <variant> <vector>)

# Gives `target` the sources found under the listed folders and the project's compiler settings.
function(lumora_configure_target target)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
  endforeach()
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${lumora_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/lumora>)
endfunction()

# lumora_add_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
# Declares one layer as the static library lumora::<name>, which the installed package exports.
function(lumora_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;PUBLIC;PRIVATE")
  set(target lumora_${name})
  add_library(${target} STATIC)
  add_library(lumora::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  lumora_configure_target(${target} ${arg_FOLDERS})
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(LUMORA_INSTALL)
    install(TARGETS ${target} EXPORT lumoraTargets)
  endif()
  if(LUMORA_PRECOMPILE_HEADERS)
    target_precompile_headers(${target} PRIVATE ${LUMORA_STANDARD_HEADERS})
  endif()
endfunction()
