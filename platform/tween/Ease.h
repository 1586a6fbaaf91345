#pragma once
// Easing curves: how a tween's progress in time (0 to 1) becomes its progress in
// value. Every curve maps 0 to exactly 0 and 1 to exactly 1; Back and Elastic
// leave [0, 1] in between (they overshoot), the others stay inside it.
//
// "In" curves start slowly, "Out" curves end slowly, "InOut" do both and are
// symmetric about (0.5, 0.5). Back overshoots by the classic 1.70158 (about 10 %
// past the target; InOutBack scales it by 1.525 so each half overshoots alike).
// Elastic rings with a period of 0.3 of the duration (0.225 for InOutElastic)
// and full amplitude; Bounce falls in four bounces of decreasing height.
//
// The default ease of a tween is OutQuad: the game's motion was tuned against
// tweens that start briskly and settle softly when no ease is named (count-ups of
// shown values, UI slides), and a linear default would make every such tween
// look mechanical.

#include <optional>
#include <string_view>

namespace duel {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value at progress t. t below 0 reads as 0, above 1 as 1.
float EaseValue(Ease ease, float t);

// The name as written in data ("Linear", "InQuad", "OutBounce", ...), and back.
// Names are matched exactly; an unknown name gives nothing.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace duel
