/*
 * Folds a name's bytes into a 32-bit hash, with unsigned arithmetic so that overflow wraps.
 */
#include "platform/animation/StringToHash.h"

#include <cstdint>

namespace duel {

int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast stops bytes above 127 from sign-extending where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace duel
