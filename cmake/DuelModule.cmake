# One static library per source folder.
#
#   duel_module(<layer> <name> [DEPS targets...] [PRIVATE_DEPS targets...])
#
# builds every .cpp in the calling folder into `duel_<layer>_<name>`. Headers are
# included from the repository root ("platform/core/GameObject.h"), so a header's
# path says which module it belongs to. A module may only use what it names in
# DEPS, which makes a wrong-way include fail to link (scripts/check-layering.py
# catches the ones that need no linking).
set(DUEL_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wpedantic)

# Implicit conversions that can change a value (narrowing, signed to unsigned): every
# layer compiles clean with them; a conversion meant is written as a cast.
set(DUEL_CONVERSION_WARNINGS -Wconversion -Wsign-conversion)
set(DUEL_CONVERSION_LAYERS platform game app bench tests)

# A warning fails the build where the preset asks for it (the default preset, which CI
# builds), so that the warnings above stay enforced rather than advised.
option(DUEL_WARNINGS_AS_ERRORS "Treat the project's warnings as errors" OFF)

# duel_warnings(<target> <layer>), layer one of platform, game, app, bench, tests.
function(duel_warnings target layer)
  target_compile_options(${target} PRIVATE ${DUEL_WARNINGS})
  if(DUEL_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(layer IN_LIST DUEL_CONVERSION_LAYERS)
    target_compile_options(${target} PRIVATE ${DUEL_CONVERSION_WARNINGS})
  endif()
endfunction()

function(duel_module layer name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  set(target duel_${layer}_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    duel_warnings(${target} ${layer})
    duel_precompiled(${target} CODE)
  else()
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  add_library(duel::${layer}_${name} ALIAS ${target})
endfunction()

# duel_test(<name> DEPS targets... [LABELS labels...] [OWN_UNIT files...])
# One GoogleTest executable per folder of tests; each test case is its own CTest test
# so that `ctest -j` spreads them over the cores. The folder's sources are compiled in
# unity batches of 8 (each batch parses the engine's headers once instead of 8 times:
# a fifth of a clean build); OWN_UNIT names the files that keep a translation unit of
# their own because they define file-local helpers under the same names as their
# neighbours (kFrame, ExpectNear, ...).
function(duel_test name)
  cmake_parse_arguments(T "" "" "DEPS;LABELS;OWN_UNIT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${T_DEPS} duel_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  duel_warnings(${target} tests)
  duel_precompiled(${target} TEST)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  foreach(own ${T_OWN_UNIT})
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${own} PROPERTIES
                                SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  set(labels unit)
  if(T_LABELS)
    set(labels ${T_LABELS})
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS "${labels}" ENVIRONMENT "DUEL_ASSETS=${PROJECT_SOURCE_DIR}/assets"
    DISCOVERY_TIMEOUT 60)
endfunction()

# duel_bench(<name> DEPS targets...): a Google Benchmark executable from one source file.
function(duel_bench name)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${B_DEPS} benchmark::benchmark)
  duel_warnings(bench_${name} bench)
  duel_precompiled(bench_${name} CODE)
endfunction()
