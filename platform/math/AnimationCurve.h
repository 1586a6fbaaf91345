#pragma once
// A keyframed curve: a function of one float defined by keys with tangents, as
// designers shape upgrade prices, values and easing in the assets.
//
// Between two keys the curve is the cubic Hermite spline through their values
// with the earlier key's outTangent and the later key's inTangent as slopes; a
// span with an infinite tangent on either end is a step (see Keyframe). Outside
// the keys the curve holds the first or last key's value. An empty curve is 0
// everywhere, a curve of one key is that key's value everywhere.
//
// Keys are kept sorted by time (equal times keep their given order); two keys at
// the same time make a jump, the curve taking the later key's value from that
// time on. The curve is a plain value type: copy it freely.

#include "platform/math/Keyframe.h"

#include <vector>

namespace duel {

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1): both tangents the line's slope.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shape from (t0, v0) to (t1, v1): flat tangents at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    // Inserts the key in time order (after keys of the same time).
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace duel
