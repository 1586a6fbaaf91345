#pragma once
// TweenSettings<Self>: the fluent settings shared by Tween and Sequence. Each call
// returns the handle itself, so settings chain:
//     tweens.To<float>(get, set, 1.f, 0.5f).SetDelay(0.2f).OnComplete([] { ... });
// On a stale handle every call does nothing (and still returns the handle).
//
// Settings are meant to be made when the tween is created, before it starts;
// changing delay or loops later applies to what is left to play.

#include <functional>
#include <utility>

#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace duel {

template <class Self>
class TweenSettings : public TweenHandle {
  public:
    TweenSettings() = default;

    // Seconds to wait before starting (negative reads as 0). The start values are
    // read when the delay ends.
    Self& SetDelay(float seconds) { return (SetDelayOf(seconds), self()); }
    // Number of loops (1 plays once; -1 loops for ever; 0 reads as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return (SetLoopsOf(loops, type), self());
    }
    // Binds the tween to `target`: when the target is destroyed the tween dies
    // with it, silently (no OnComplete, no OnKill: their callbacks usually use the
    // target). Null unbinds.
    Self& SetTarget(Object* target) { return (SetTargetOf(target), self()); }
    Self& SetTarget(Object& target) { return (SetTargetOf(&target), self()); }
    // Advance by the real (unscaled) frame time instead of game time.
    Self& SetRealTime(bool realTime = true) { return (SetRealTimeOf(realTime), self()); }
    // With auto-kill off a completed tween stays in storage (inactive but alive)
    // so that it can be restarted; kill it when done.
    Self& SetAutoKill(bool autoKill) { return (SetAutoKillOf(autoKill), self()); }

    // Callbacks (each replaces the previous one of its kind):
    //   OnStart         once, when the tween first starts (after its delay; again after Restart)
    //   OnUpdate        every frame the tween advances, after the values are written
    //   OnStepComplete  at the end of every loop
    //   OnComplete      when the last loop ends
    //   OnKill          when the tween is killed, also by auto-kill after completing
    //                   (not when it dies with its target or its World)
    Self& OnStart(std::function<void()> f) {
        return (SetCallbackOf(Callback::Start, std::move(f)), self());
    }
    Self& OnUpdate(std::function<void()> f) {
        return (SetCallbackOf(Callback::Update, std::move(f)), self());
    }
    Self& OnStepComplete(std::function<void()> f) {
        return (SetCallbackOf(Callback::StepComplete, std::move(f)), self());
    }
    Self& OnComplete(std::function<void()> f) {
        return (SetCallbackOf(Callback::Complete, std::move(f)), self());
    }
    Self& OnKill(std::function<void()> f) {
        return (SetCallbackOf(Callback::Kill, std::move(f)), self());
    }

  protected:
    using TweenHandle::TweenHandle;

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace duel
