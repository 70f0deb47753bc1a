# Helpers shared by every folder of the project.

# Our own code is held to a clean, warning-free build.
function(wf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# wf_library(name SOURCES ... [LIBS ...] [PUBLIC_INCLUDE dir])
# A static library of the game or the engine; includes are rooted at the repository top,
# so code says #include "engine/core/object.h".
function(wf_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  wf_warnings(${name})
endfunction()

# wf_test(name SOURCES ... [LIBS ...]) - a GoogleTest executable registered with CTest.
# Tests run with the build's assets folder as WF_ASSETS and a private data folder.
function(wf_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  wf_warnings(${name})
  if(WF_SANITIZE)
    # The tests' own code unoptimised under the sanitizers: it compiles in two thirds of the
    # time, and the code under test keeps the build's optimisation.
    target_compile_options(${name} PRIVATE -O0)
    # And compiled as one unit per program (CMake's unity build): the headers they share are
    # read, and their inline code compiled, once per program instead of once per file, which
    # about halves the tests' compile time. Helpers of two files of one program therefore need
    # different names. Fixtures in unnamed namespaces are fine (no subobject-linkage warning).
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # The tests find the build through the environment. The variables are set by running each
  # test through env(1): a list in the ENVIRONMENT property would be split apart by the
  # discovery script.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "/usr/bin/env;WF_ASSETS=${WF_ASSETS_DIR};WF_TEST_TMP=${PROJECT_BINARY_DIR}/test-tmp;WF_BIN=${PROJECT_BINARY_DIR}/bin")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

# wf_screenshots(name SOURCES ... OUT dir SCREEN WxHxD TIMEOUT s) - a screenshot program over
# the real scenes (fonts, assets, content and sounds of the build) and, where xvfb-run is found,
# the test NAME-without-"_shots"_screenshots that runs it in a real window under a private X
# server: the PNGs go to OUT in the build folder, to be looked at.
function(wf_screenshots name)
  cmake_parse_arguments(A "" "OUT;SCREEN;TIMEOUT" "SOURCES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE wf_scenes GTest::gtest)
  wf_warnings(${name})
  add_dependencies(${name} wf_fonts wf_assets wf_game_content wf_sounds)
  find_program(WF_XVFB_RUN xvfb-run)
  wf_require_part(WF_XVFB_RUN "xvfb-run (package xvfb)")
  if(WF_XVFB_RUN)
    string(REGEX REPLACE "_shots$" "_screenshots" test ${name})
    add_test(NAME ${test}
      COMMAND ${WF_XVFB_RUN} -a -s "-screen 0 ${A_SCREEN}" $<TARGET_FILE:${name}> ${PROJECT_BINARY_DIR}/${A_OUT}
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${test} PROPERTIES
      ENVIRONMENT "WF_ASSETS=${WF_ASSETS_DIR};WF_TEST_TMP=${PROJECT_BINARY_DIR}/test-tmp;ASAN_OPTIONS=detect_leaks=0"
      TIMEOUT ${A_TIMEOUT}
      # xvfb-run -a can hand two runs started together the same display: one at a time.
      RESOURCE_LOCK xvfb_run)
  endif()
endfunction()

# wf_bench(name SOURCES ... [LIBS ...]) - a Google Benchmark executable under bench/.
function(wf_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  wf_warnings(${name})
endfunction()

# wf_fuzzer(name SOURCES ... [LIBS ...]) - a libFuzzer target (WF_FUZZ builds only).
function(wf_fuzzer name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# wf_glob_library(name [LIBS ...]): a library made of every .cpp in the calling folder
# (and the given extra folders), so that adding a file needs no edit here.
function(wf_glob_library name)
  cmake_parse_arguments(A "" "" "LIBS;DIRS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(d ${A_DIRS})
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${patterns})
  wf_library(${name} SOURCES ${srcs} LIBS ${A_LIBS})
endfunction()

# wf_require_part(VAR what): where CI has installed every package (the environment variable
# WF_REQUIRE_PARTS set, see .ci/run), a program the tests need that was not found stops the
# configuration instead of leaving its tests out in silence.
function(wf_require_part var what)
  if(NOT ${var} AND DEFINED ENV{WF_REQUIRE_PARTS} AND NOT "$ENV{WF_REQUIRE_PARTS}" STREQUAL "0")
    message(FATAL_ERROR "${what} was not found, and WF_REQUIRE_PARTS says it is installed")
  endif()
endfunction()
