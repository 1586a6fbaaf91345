#pragma once
// Sequence: a timeline of tweens and callbacks, played as one tween.
//
// Building: Append puts a tween after everything so far, Join at the same time as
// the last thing added (tween, callback or interval), Insert at a given time (in
// seconds from the sequence's start); a nested tween's own delay shifts it further.
// AppendInterval adds empty time at the end, PrependInterval at the start (moving
// everything later). Callbacks sit at a time: AppendCallback at the current end,
// InsertCallback anywhere (past the end it makes the sequence longer).
//
// Only a tween that is new (not started, not already in a sequence) can be added,
// and only while this sequence has not started and is not itself inside another
// sequence (build inner sequences first); other additions are refused with a
// warning. The sequence then owns the tween: it drives it, and it dies with it.
// A nested tween with infinite loops counts as one loop.
//
// Playing: every frame the sequence moves its play head and brings each nested
// tween to the matching time (a nested tween starts, reading its start values,
// when the play head first reaches it). A callback fires exactly once each time
// the play head passes its time, in time order, also when one frame jumps over
// several (nested tweens are brought to the callback's time before it fires).
// Callbacks at time 0 fire on the first frame. On a Yoyo loop the play head runs
// backwards, bringing the tweens back and firing the callbacks it passes; nested
// tweens' own callbacks fire on forward passes only. Each Restart loop rewinds
// every nested tween to its start first.
//
// A sequence dies with its own target and also when the target of any tween in it
// dies (the sequence's callbacks usually use those objects too).

#include <functional>

#include "platform/tween/TweenSettings.h"

namespace duel {

class Sequence : public TweenSettings<Sequence> {
  public:
    Sequence() = default;

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

  private:
    friend class TweenManager;
    using TweenSettings<Sequence>::TweenSettings;
};

}  // namespace duel
