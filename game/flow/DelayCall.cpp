/*
 * Adds up game time each frame until it reaches the delay, then invokes the calls; the executed
 * flag blocks further runs until ResetCall.
 */
#include "game/flow/DelayCall.h"

#include "platform/core/World.h"

namespace duel {

void DelayCall::ResetCall() {
    elapsedTime = 0.0f;
    executed = false;
}

void DelayCall::OnEnable() {
    if (resetOnEnable) ResetCall();
}

void DelayCall::Update() {
    if (executed) return;
    elapsedTime += world().time().deltaTime();
    if (elapsedTime >= delay.Value()) {
        if (!onExecute.empty()) onExecute.Invoke();
        executed = true;
    }
}

}  // namespace duel
