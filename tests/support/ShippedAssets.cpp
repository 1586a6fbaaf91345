/*
 * Picks the assets folder at each call: environment first, compile-time path otherwise.
 */
#include "tests/support/ShippedAssets.h"

#include <cstdlib>

namespace duel::test {

std::filesystem::path ShippedAssets() {
    if (const char* root = std::getenv("DUEL_ASSETS"); root && *root) return root;
    return DUEL_TEST_SOURCE_ASSETS;
}

}  // namespace duel::test
