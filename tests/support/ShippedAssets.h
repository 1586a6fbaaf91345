#pragma once
// The game's shipped assets for the tests that load them: $DUEL_ASSETS when set and not
// empty (CTest sets it), else the assets folder of the source tree the tests were built from.

#include <filesystem>

namespace duel::test {

std::filesystem::path ShippedAssets();

}  // namespace duel::test
