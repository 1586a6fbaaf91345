#pragma once
// IProgressTarget: a progress indicator on screen (a bar that fills from 0 to 1).
// The UI layer's progress elements implement it.

#include "game/reactive/UiTargetAdapter.h"

namespace duel {

class IProgressTarget {
  public:
    virtual ~IProgressTarget() = default;
    // `progress` from 0 (empty) to 1 (full).
    virtual void SetProgress(float progress) = 0;
};

// In data, a progress target may name a UiProgressBar: its UiProgressBarTarget
// (game/economy/UiProgressBarTarget.h) stands for it.
class UiProgressBar;
class UiProgressBarTarget;
template <>
struct UiTargetAdapter<IProgressTarget> {
    using Element = UiProgressBar;
    using Adapter = UiProgressBarTarget;
    static constexpr const char* kWanted =
        "progress element (a UiProgressBar, or a component that shows progress)";
};

}  // namespace duel
