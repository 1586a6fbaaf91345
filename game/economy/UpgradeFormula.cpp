#include "game/economy/UpgradeFormula.h"

#include "platform/math/Scalar.h"

namespace duel {

float UpgradeValueAtLevel(std::int32_t level, std::int32_t maxLevel, float base, float maximum,
                          const AnimationCurve& curve) {
    // In double: level - 1 and maxLevel - 1 cannot overflow there, and the ratio is exact enough.
    float t = 0.f;
    if (maxLevel > 1) {
        t = Clamp01(static_cast<float>((static_cast<double>(level) - 1.0) /
                                       (static_cast<double>(maxLevel) - 1.0)));
    }
    const float c = Clamp01(curve.Evaluate(t));
    return RoundHalfEven(base + (maximum - base) * c);
}

}  // namespace duel
