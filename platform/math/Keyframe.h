#pragma once
// One key of an AnimationCurve: a plain record, filled by the asset loader.

namespace duel {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key. An
    // infinite (or NaN) slope on either side of a span makes that span a step: it holds the
    // earlier key's value until the later key's time.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace duel
