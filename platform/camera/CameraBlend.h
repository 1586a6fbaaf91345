#pragma once
// CameraBlend: how the camera brain moves from one virtual camera to the next.

namespace duel {

struct CameraBlend {
    enum class Style { Cut, EaseInOut, Linear };

    Style style = Style::EaseInOut;
    float time = 2.0f;  // seconds on the brain's clock; 0 or less cuts

    bool isCut() const { return style == Style::Cut || time <= 0.0f; }
    // The weight of the new camera at `progress` (0..1, clamped) through the blend.
    // EaseInOut is the cubic 3p^2 - 2p^3: still at both ends, half way at the middle.
    float Weight(float progress) const;
};

}  // namespace duel
