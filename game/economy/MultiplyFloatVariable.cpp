#include "game/economy/MultiplyFloatVariable.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace duel {

void MultiplyFloatVariable::DoMultiply() {
    // A count still running would go on writing its own target over the new one.
    count_.Kill();
    const float target = value.Value() * multiplier.Value();
    if (!animate) {
        value.SetValue(target);
        onSuccess.Invoke();
        return;
    }
    count_ = world()
                 .Get<TweenManager>()
                 .To<float>([this] { return value.Value(); },
                            [this](float v) { value.SetValue(v); }, target, duration)
                 .SetEase(ease)
                 .SetRealTime(realTime)
                 .SetTarget(this)
                 .OnComplete([this] { onSuccess.Invoke(); });
}

}  // namespace duel
