cmake_minimum_required(VERSION 3.25)
# The release preset leaves the developer menu out and the dev presets keep it: the presets'
# PLOVETS_DEVELOPER_TOOLS values, and the build kind the game is compiled to under each.
# Run with -DSOURCE_DIR=... -DCXX=... (the compiler).
file(READ "${SOURCE_DIR}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
set(checked "")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${i} name)
  string(JSON tools ERROR_VARIABLE missing GET "${presets}" configurePresets ${i} cacheVariables
         PLOVETS_DEVELOPER_TOOLS)
  if(name STREQUAL "release")
    if(NOT tools STREQUAL "OFF")
      message(FATAL_ERROR "CMakePresets.json: the release preset must set PLOVETS_DEVELOPER_TOOLS OFF, not '${tools}'")
    endif()
    set(definition 0)
    set(expects_release 1)
  elseif(name STREQUAL "dev")
    if(NOT tools STREQUAL "ON")
      message(FATAL_ERROR "CMakePresets.json: the dev preset must set PLOVETS_DEVELOPER_TOOLS ON, not '${tools}'")
    endif()
    set(definition 1)
    set(expects_release 0)
  else()
    continue()
  endif()
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -DNDEBUG -DPLOVETS_DEVELOPER_TOOLS=${definition}
            -DPROBE_EXPECTS_RELEASE=${expects_release} -I${SOURCE_DIR}
            ${SOURCE_DIR}/tests/cli/BuildKindProbe.cpp
    RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The ${name} preset builds the wrong kind of program:\n${errors}")
  endif()
  list(APPEND checked ${name})
endforeach()
if(NOT "release" IN_LIST checked OR NOT "dev" IN_LIST checked)
  message(FATAL_ERROR "CMakePresets.json: the release and dev presets were not both found")
endif()
message(STATUS "Checked presets: ${checked}")
