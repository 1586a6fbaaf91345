#include "game/reactive/TextFormatterDouble.h"

#include <cmath>

#include "game/reactive/NumberText.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/time/RoutineWaits.h"

namespace duel {
namespace {

// The ease of the game's value tweens: quick start, soft landing.
double EaseOutQuad(double t) {
    return 1.0 - (1.0 - t) * (1.0 - t);
}

}  // namespace

void TextFormatterDouble::SetVisibleValue(double shown) {
    visibleValue = shown;
    if (std::fabs(shown) > largeNumberThreshold && useLargeNumberFormatter) {
        SetText(largeNumberFormatter.Format(shown));
    } else {
        SetText(FormatTwoDecimals(shown));
    }
}

void TextFormatterDouble::ValueUpdated(const double& val) {
    if (!Animate) {
        SetText(largeNumberFormatter.Format(val));
        return;
    }
    StopRoutine(countRoutine_);
    countTarget_ = val;
    if (animationDuration <= 0.f || !isActiveAndEnabled()) {
        Arrive();
        return;
    }
    counting_ = true;
    countRoutine_ = StartRoutine(CountTo(visibleValue, val));
}

void TextFormatterDouble::OnDisable() {
    // Deactivating the object may already have stopped the routine: the flag says a count was under
    // way.
    if (counting_) {
        StopRoutine(countRoutine_);
        Arrive();
    }
}

void TextFormatterDouble::Arrive() {
    counting_ = false;
    countRoutine_ = {};
    SetVisibleValue(countTarget_);
    animationComplete.Invoke();
}

Routine TextFormatterDouble::CountTo(double from, double to) {
    // Measured on the game clock from the start, so a count takes its duration
    // however the frames fall (and stretches under slow motion, like the game's tweens).
    const double duration = animationDuration;
    const double start = world().time().timeAsDouble();
    for (;;) {
        co_await NextFrame();
        const double elapsed = world().time().timeAsDouble() - start;
        if (elapsed >= duration) break;
        SetVisibleValue(from + (to - from) * EaseOutQuad(elapsed / duration));
    }
    Arrive();
}

}  // namespace duel
