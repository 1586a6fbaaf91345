#pragma once
// DelayCall: invokes its configured calls (a SendGameEvent, say) once, `delay`
// seconds of game time after it was enabled or reset.

#include "platform/core/Component.h"
#include "platform/events/EditorEvent.h"
#include "platform/shared/SharedRef.h"

namespace duel {

class DelayCall : public Component {
  public:
    bool resetOnEnable = true;
    SharedRef<float> delay{0.0f};  // seconds, game time
    float elapsedTime = 0.0f;      // seconds, game time
    EditorEvent onExecute;
    bool executed = false;

    // elapsedTime := 0 and executed := false: the calls run again after the delay.
    void ResetCall();

    void OnEnable() override;
    void Update() override;
};

}  // namespace duel
