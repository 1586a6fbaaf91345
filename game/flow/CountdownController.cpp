/*
 * Counts a float down by frame time and publishes its whole seconds through countdownReference.
 * Init resets the time, the published number and countdownEnded together, and that flag limits
 * Update to one end event per run.
 */
#include "game/flow/CountdownController.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"

namespace duel {

namespace {

// Whole seconds, the fraction dropped (towards zero).
int WholeSeconds(float seconds) {
    return static_cast<int>(seconds);
}

}  // namespace

void CountdownController::Init() {
    countdownValue = countdownFrom;
    countdownReference.SetValue(WholeSeconds(countdownFrom));
    countdownEnded = false;
}

void CountdownController::OnEnable() {
    Init();
}

void CountdownController::Start() {
    // A countdown runs only when the level controller switches it on.
    SetEnabled(false);
}

void CountdownController::Update() {
    countdownValue -= world().time().deltaTime();
    if (countdownValue <= 0.0f) {
        // Without this a long frame would publish negative seconds: 0.5 left minus 2 gives -1.
        countdownValue = 0.0f;
        if (!countdownEnded) {
            // Set before sending, so that a listener calling Init does not have its reset
            // overwritten.
            countdownEnded = true;
            world().Get<EventBus>().Send("CountdownEnded", &gameObject());
        }
    }
    const int whole = WholeSeconds(countdownValue);
    if (countdownReference.Value() != whole) countdownReference.SetValue(whole);
}

void CountdownController::OnDisable() {
    countdownReference.SetValue(0);
}

}  // namespace duel
