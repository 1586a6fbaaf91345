#pragma once
// UiButton: a control that runs `onClick` when tapped.
//
// The button takes taps over its element's whole rect (it needs no image for
// that). Click() does what a tap on it does: when the button is live (enabled, on
// an object active in the hierarchy), `interactable`, and no canvas group at or
// above it is non-interactable or lets taps through, it invokes `onClick` (its
// wired calls in order, then code listeners) and returns true; otherwise it does
// nothing and returns false. Whether something covers it on screen is the
// UiService's business (Press and Tap), not Click's.

#include <string>

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"

namespace duel {

class UiButton : public Component {
  public:
    bool interactable = true;
    EditorEvent onClick;

    bool Click();
    bool IsClickable() const { return WhyNotClickable().empty(); }
    // Empty when Click would work; otherwise why it would not, naming the button.
    std::string WhyNotClickable() const;
};

}  // namespace duel
