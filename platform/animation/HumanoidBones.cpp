/*
 * Checks names against kHumanoidBones by exact, case-sensitive linear search.
 */
#include "platform/animation/HumanoidBones.h"

#include <algorithm>

namespace duel {

bool IsHumanoidBone(std::string_view name) {
    return std::find(kHumanoidBones.begin(), kHumanoidBones.end(), name) != kHumanoidBones.end();
}

}  // namespace duel
