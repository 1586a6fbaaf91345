#pragma once
// CountdownViewController: shows the bonus stage's countdown on screen while it
// runs. Its `content` (the first child of its object, taken on the first frame)
// starts hidden (scale 0, inactive). Refresh, to be called whenever the countdown's
// shared value changes (a binding in data), pops the content in (scale to 1 over
// 0.25 s, in-quad, activated as the tween starts) while the value is above 0, and
// out (scale to 0 over 0.25 s, in-quad, deactivated when done) at 0 or below.
// A Refresh stops the tween of the one before, so that a late "hide" cannot
// switch off a countdown that has started again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/shared/SharedRef.h"
#include "platform/tween/Tween.h"

namespace duel {

class Transform;

class CountdownViewController : public Component {
  public:
    // Seconds of the pop in and out.
    static constexpr float kPopDuration = 0.25f;

    SharedRef<int> countdownReference{0};
    Ref<Transform> content;

    void Refresh();

    void Start() override;

  private:
    Tween pop_;
};

}  // namespace duel
