#pragma once
// UiTapRouter: the mouse (or a finger) pressing the UI model's buttons, through
// the UI's own hit-testing (UiService), the same path the bot's presses take.
//
// A tap is a press and a release over the same button, as on a phone: the press
// picks the button under it (UiService::HitTest), and the release performs
// UiService::Tap at its position if the button under it is still that one. A
// finger that slides off before lifting taps nothing; a button destroyed
// between press and release is never tapped.

#include <span>

#include "platform/core/Ref.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/PressResult.h"
#include "platform/ui/UiButton.h"

namespace duel {

class UiService;

class UiTapRouter {
  public:
    // Feeds one poll's pointer events, in order; returns how many taps it made.
    int Route(UiService& ui, std::span<const PointerEvent> events);

    // The current (or last) press began over UI that takes taps: the game may
    // want to ignore that touch.
    bool pressOnUi() const { return pressOnUi_; }
    // What the last tap did (pressed, or why not).
    const PressResult& lastTap() const { return lastTap_; }

  private:
    Ref<UiButton> pressed_;
    bool pressOnUi_ = false;
    PressResult lastTap_;
};

}  // namespace duel
