# Source lists are gathered by folder so that a new file needs no build edit.
# Windows (ui/ folders) and the Qt half of the platform layer go to the Qt
# library; everything else is plain C++ in the core library.

function(vorn_collect out_core out_qt root)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS "${root}/*.cpp")
  set(_core "")
  set(_qt "")
  foreach(f IN LISTS _all)
    file(RELATIVE_PATH rel "${root}" "${f}")
    if(rel MATCHES "(^|/)ui/" OR rel MATCHES "^platform/qt/")
      list(APPEND _qt "${f}")
    else()
      list(APPEND _core "${f}")
    endif()
  endforeach()
  set(${out_core} "${_core}" PARENT_SCOPE)
  set(${out_qt} "${_qt}" PARENT_SCOPE)
endfunction()

# A static library of the given sources, or an interface library while the
# folder holds none yet, so that the build stands from the first commit.
function(vorn_library name include_dir)
  set(sources ${ARGN})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_dir}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${include_dir}")
  endif()
endfunction()

# Links a library built by vorn_library, whichever kind it is.
function(vorn_link name)
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()
