# Precompiled headers. The standard and third-party headers below are most of what a
# source of this project parses (nlohmann/json alone costs about a second a file, and
# GoogleTest's header most of another in every test); each set is compiled once per
# build and reused by every target of its kind.
#
# Only standard and third-party headers go in, never one of ours: a header of ours
# still has to be included where it is used, and editing one rebuilds no more than
# it did. Configure with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON to build without them
# (which also checks that every source includes the third-party headers it uses).
set(DUEL_PCH_HEADERS
    <algorithm> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <string> <string_view> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
# Their usage requirements (GLM_FORCE_CTOR_INIT, FMT_SHARED): a source compiled
# against a precompiled header needs the definitions it was made with.
set(DUEL_PCH_DEPS glm::glm fmt::fmt nlohmann_json::nlohmann_json)

# The holders: object libraries of one empty source that only make the header, built
# with the same warnings and definitions as the targets that reuse it (every layer has
# the same warnings, DuelModule.cmake; a layer given others would need a holder of its own).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/duel_pch/Empty.cpp CONTENT "// holds a precompiled header\n")

function(duel_pch_holder name)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/duel_pch/Empty.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  duel_warnings(${name} platform)
endfunction()

duel_pch_holder(duel_pch_code ${DUEL_PCH_DEPS})
target_precompile_headers(duel_pch_code PRIVATE ${DUEL_PCH_HEADERS})
if(DUEL_BUILD_TESTS)
  duel_pch_holder(duel_pch_test ${DUEL_PCH_DEPS} GTest::gtest)
  target_precompile_headers(duel_pch_test PRIVATE ${DUEL_PCH_HEADERS} <gtest/gtest.h>)
endif()

# Sources built without one. GCC 12 keeps quiet about a false -Warray-bounds inside
# libstdc++'s std::string (operator+ on a substr, at -O2) as it is in a system header,
# but not when <string> comes from a precompiled header.
set(DUEL_PCH_SKIP platform/assets/DecodeContext.cpp)

# duel_precompiled(<target> CODE|TEST): `target` reuses the engine and game code's
# header, or the tests' (which adds GoogleTest; the target must link GTest::gtest).
function(duel_precompiled target kind)
  if(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM duel_pch_test)
  else()
    target_precompile_headers(${target} REUSE_FROM duel_pch_code)
  endif()
  target_link_libraries(${target} PRIVATE ${DUEL_PCH_DEPS})
  get_target_property(sources ${target} SOURCES)
  foreach(skip ${DUEL_PCH_SKIP})
    if("${PROJECT_SOURCE_DIR}/${skip}" IN_LIST sources)
      set_source_files_properties(${PROJECT_SOURCE_DIR}/${skip} TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
