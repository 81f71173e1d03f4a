# Finds the FLTK libraries that the window layer is built on, as the target FLTK::Libraries.
#
# FLTK has no pkg-config file, and its CMake package insists on the interface designer, which
# nothing here uses.
find_path(FLTK_INCLUDE_DIR FL/Fl.H)
find_library(FLTK_BASE_LIBRARY fltk)
find_library(FLTK_GL_LIBRARY fltk_gl)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(FLTKLibraries
  REQUIRED_VARS FLTK_GL_LIBRARY FLTK_BASE_LIBRARY FLTK_INCLUDE_DIR)

if(FLTKLibraries_FOUND AND NOT TARGET FLTK::Libraries)
  add_library(FLTK::Libraries INTERFACE IMPORTED)
  set_target_properties(FLTK::Libraries PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${FLTK_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES "${FLTK_GL_LIBRARY};${FLTK_BASE_LIBRARY}")
endif()
