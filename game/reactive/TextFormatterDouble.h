#pragma once
// TextFormatterDouble: an amount, shown at once or counted up to.
//
// Without `Animate`, every value is shown through the large-number formatter
// (1.23m, and "0" below 1), whatever the threshold; `visibleValue` is left alone.
//
// With `Animate`, the shown number counts from `visibleValue` to the new value
// over `animationDuration` seconds of game time, easing out (fast, then slowing),
// and `animationComplete` is invoked when it arrives. Each step writes
// VisibleValue, which shows the number through the large-number formatter when
// |value| > `largeNumberThreshold` and `useLargeNumberFormatter`, and otherwise
// with at most two decimals (NumberText.h: 0.5 shows ".5", 0 shows nothing).
//
// A new value while counting starts a new count from the number shown at that
// moment (one count at a time, one animationComplete per finished count). A count
// that cannot run (the formatter's object inactive, a duration of 0 or less) or
// that is cut short by disabling the formatter arrives at once: the final number
// shows and animationComplete is invoked, so that no label is left half-way.

#include "game/reactive/LargeNumberFormatter.h"
#include "game/reactive/TextFormatter.h"
#include "platform/events/EditorEvent.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class TextFormatterDouble : public TextFormatter<double> {
  public:
    LargeNumberFormatter largeNumberFormatter;
    bool useLargeNumberFormatter = true;
    double largeNumberThreshold = 0.0;
    bool Animate = false;
    float animationDuration = 0.2f;  // seconds of game time
    EditorEvent animationComplete;
    double visibleValue = 0.0;

    double VisibleValue() const { return visibleValue; }
    void SetVisibleValue(double shown);

    void ValueUpdated(const double& val) override;
    void OnDisable() override;

  private:
    Routine CountTo(double from, double to);
    void Arrive();

    RoutineHandle countRoutine_;
    bool counting_ = false;
    double countTarget_ = 0.0;
};

}  // namespace duel
