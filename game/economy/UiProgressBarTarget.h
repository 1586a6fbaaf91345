#pragma once
// UiProgressBarTarget: the engine's progress bar (UiProgressBar) as the game's
// IProgressTarget: a progress of 0 to 1 becomes the bar's value at that fraction of
// its range (minValue + progress x (maxValue - minValue)), set at once or, with
// `animate`, animated there over the bar's own animationDuration.
//
// It writes to `bar`, or, when that is unset, to the UiProgressBar on its own
// object (as the data codec of ViewRef<IProgressTarget> places it); with neither,
// SetProgress does nothing.

#include "game/economy/IProgressTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiProgressBar.h"

namespace duel {

class UiProgressBarTarget : public Component, public IProgressTarget {
  public:
    Ref<UiProgressBar> bar;
    bool animate = false;

    void SetProgress(float progress) override;
    // The element written to; null when there is none.
    UiProgressBar* Element() const;
};

}  // namespace duel
