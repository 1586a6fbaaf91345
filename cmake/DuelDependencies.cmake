# Every third-party library comes from the system's packages; nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3.10 CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
if(DUEL_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(DUEL_BUILD_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()

# One rule for every translation unit: GLM's vectors and quaternions start as zero /
# identity instead of uninitialised memory.
set_property(TARGET glm::glm APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS GLM_FORCE_CTOR_INIT)
