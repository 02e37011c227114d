# Shared target helpers: one warning policy and glob-based libraries.

function(plovets_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override)
  if(PLOVETS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # clang (the fuzz build) spells this warning otherwise and would warn of it in every file.
    target_compile_options(${target} PRIVATE -Wshadow=local)
    # GCC 12 reports false positives in std::variant / std::optional moves at -O2.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    # GCC 12, once it inlines at -O2 and above, reports overlapping copies inside std::string's
    # own operator+ of a literal and a temporary ("[" + name + "] "), which cannot overlap: a
    # false positive of that release in an idiom the code uses everywhere. Debug builds do not
    # inline and keep the warning, as do other GCC releases.
    if(CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12 AND
       CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
    endif()
  endif()
endfunction()

# The standard and library headers most files include, parsed once per target into a
# precompiled header instead of once per file (clang, in the fuzz build, also keeps their
# template instances). Every file of a target sees them; a file still includes what it
# uses, so that it builds the same with CMAKE_DISABLE_PRECOMPILE_HEADERS=ON.
set(PLOVETS_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <nlohmann/json.hpp>)
set(PLOVETS_TEST_PRECOMPILED_HEADERS ${PLOVETS_PRECOMPILED_HEADERS}
  <gtest/gtest.h> <gmock/gmock.h>)

# plovets_library(NAME DIR): a static library from every .cpp under DIR.
function(plovets_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  plovets_warnings(${name})
  target_precompile_headers(${name} PRIVATE ${PLOVETS_PRECOMPILED_HEADERS})
endfunction()

# plovets_gtests(TARGET SHARDS ENVIRONMENT...): registers a GoogleTest binary with CTest as
# SHARDS processes that share its tests out between them (GoogleTest's own sharding), each
# with the given environment. One process per test would pay the binary's start once per
# test, which a sanitized build makes about a second: most of a suite's time. A failing
# test fails its shard, whose output names it. Configure with -DPLOVETS_TEST_EACH=ON to
# register every test on its own instead, so that `ctest -R Name` picks single tests.
option(PLOVETS_TEST_EACH "Register each GoogleTest test with CTest on its own instead of in shards" OFF)
function(plovets_gtests target shards)
  set(environment ${ARGN})
  if(PLOVETS_TEST_EACH)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  foreach(index RANGE 1 ${shards})
    math(EXPR shard_index "${index} - 1")
    set(test_name ${target}.shard${index}of${shards})
    add_test(NAME ${test_name} COMMAND ${target})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard_index};${environment}")
  endforeach()
endfunction()

# plovets_test_suite(NAME DIR SHARDS LIBS...): one GoogleTest binary from every .cpp
# under DIR, registered with CTest in SHARDS processes.
function(plovets_test_suite name dir shards)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  plovets_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${PLOVETS_TEST_PRECOMPILED_HEADERS})
  target_compile_definitions(${name} PRIVATE
    PLOVETS_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  # A data home inside the build tree, so a test that reaches the default save store never
  # touches the player's real save file.
  plovets_gtests(${name} ${shards}
    "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home")
endfunction()
