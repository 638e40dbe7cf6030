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
