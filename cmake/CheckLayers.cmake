# Holds the layering by the build: run as `cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake`.
#
# - A file of a layer includes nothing of a layer above it: engine < commons < game < app.
# - SDL headers are included only under engine/platform/sdl/, curl only under engine/services/.
# - Nothing outside engine/platform/sdl/ includes a file of that folder, except app/, which
#   picks the window platform; in particular the headless platform does not.
# Every breach is listed as FILE:LINE and the check fails.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: pass -DSOURCE_DIR=<source tree>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(layers engine commons game app)
set(violations "")

foreach(layer_index RANGE 0 3)
  list(GET layers ${layer_index} layer)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.hpp" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    set(line_number 0)
    file(STRINGS "${SOURCE_DIR}/${file}" all_lines)
    foreach(line IN LISTS all_lines)
      math(EXPR line_number "${line_number} + 1")
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      set(included "${CMAKE_MATCH_1}")
      set(where "${file}:${line_number}")
      # A higher layer.
      foreach(higher_index RANGE 0 3)
        list(GET layers ${higher_index} higher)
        if(higher_index GREATER layer_index AND included MATCHES "^${higher}/")
          list(APPEND violations "${where}: the ${layer} layer includes ${included} of the ${higher} layer above it")
        endif()
      endforeach()
      # SDL and curl stay in their folders.
      if(included MATCHES "^SDL2?/|^SDL[_A-Za-z0-9]*\\.h$" AND NOT file MATCHES "^engine/platform/sdl/")
        list(APPEND violations "${where}: includes the SDL header ${included} outside engine/platform/sdl/")
      endif()
      if(included MATCHES "^curl/" AND NOT file MATCHES "^engine/services/")
        list(APPEND violations "${where}: includes the curl header ${included} outside engine/services/")
      endif()
      if(included MATCHES "^engine/platform/sdl/" AND NOT file MATCHES "^engine/platform/sdl/"
         AND NOT file MATCHES "^app/")
        list(APPEND violations "${where}: includes ${included} of the SDL folder")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(LENGTH violations count)
  # One line each, unwrapped, so that an editor can jump to it.
  foreach(violation IN LISTS violations)
    message(NOTICE "${violation}")
  endforeach()
  message(FATAL_ERROR "Layering broken in ${count} place(s)")
endif()
message(STATUS "Layering holds in ${SOURCE_DIR}")
