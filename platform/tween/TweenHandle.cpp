/*
 * Lets callers query, steer and set up a tween through a handle that holds ids instead of a
 * pointer. Each call looks up the manager and then the record again, so a handle whose tween is
 * gone reads as zero or false and its commands do nothing. Timing and playback go through
 * RootRecord, which leaves out tweens inside a sequence because the sequence drives them. Targets
 * and callbacks go through Record and so can be set on nested tweens too.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace duel {

TweenManager* TweenHandle::Manager() const {
    // Only manager anchors' ids are ever stored in handles, so a live object in
    // that slot (same generation) is the anchor.
    Object* anchor = object_table::Resolve(manager_);
    // The cast has no type check and rests wholly on the rule above about which ids handles store.
    return anchor ? static_cast<TweenManagerAnchor*>(anchor)->manager : nullptr;
}

TweenRecord* TweenHandle::Record() const {
    TweenManager* manager = Manager();
    return manager ? manager->Find(index_, generation_) : nullptr;
}

TweenRecord* TweenHandle::RootRecord() const {
    TweenRecord* r = Record();
    return r && !r->nested() ? r : nullptr;
}

// ---- queries ----------------------------------------------------------------

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Record();
    // The tween's own completion counts first: a nested tween that has finished is not playing
    // even while its sequence runs on.
    if (!r || r->complete) return false;
    // A nested tween plays while its outermost sequence does.
    TweenManager* manager = Manager();
    // Inner sequences can be nested too, so the walk goes up until a record has no parent. The
    // manager cannot be null here, since a record was found through it.
    const TweenRecord* root = r;
    while (root->nested()) root = &manager->Rec(root->parent);
    return root->playing && !root->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* r = Record();
    return r && r->complete;
}

bool TweenHandle::IsNested() const {
    const TweenRecord* r = Record();
    return r && r->nested();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenRecord* r = Record();
    if (!r) return 0.f;
    if (includeLoops) return static_cast<float>(r->time);
    // Without this case, a tween of duration 2 with three loops done at time 6 would give 6 - 2 *
    // 3 = 0 instead of 2.
    if (r->complete) return static_cast<float>(r->duration);
    // Takes off the finished loops: duration 2, time 5 and two loops done give 1. The sum stays in
    // double until the end to keep precision over long runs.
    return static_cast<float>(
        std::max(0.0, r->time - r->duration * static_cast<double>(r->loopsDone)));
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* r = Record();
    // A speed-based tween has no known duration until its start value is read, so it reports 0
    // until then.
    if (!r || (r->speedBased && !r->captured)) return 0.f;
    if (!includeLoops) return static_cast<float>(r->duration);
    // Callers that add up durations must check for the -1 that marks an infinite tween.
    return r->infinite() ? -1.f : static_cast<float>(r->span());
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = Record();
    return r ? static_cast<int>(r->loopsDone) : 0;
}

// ---- control ----------------------------------------------------------------

void TweenHandle::Play() {
    if (TweenRecord* r = RootRecord()) r->playing = true;
}

void TweenHandle::Pause() {
    if (TweenRecord* r = RootRecord()) r->playing = false;
}

void TweenHandle::Restart() {
    if (RootRecord()) Manager()->Restart(index_);
}

void TweenHandle::Complete() {
    if (RootRecord()) Manager()->Complete(index_);
}

void TweenHandle::Kill(bool complete) {
    if (!RootRecord()) return;
    TweenManager* manager = Manager();
    // Completing has to come before the kill, while the record is still there to be completed.
    if (complete) manager->Complete(index_);
    manager->Kill(index_, true);  // no-op when completing already killed it
}

// ---- settings ---------------------------------------------------------------

void TweenHandle::SetDelayOf(float seconds) const {
    // A negative delay counts as none.
    if (TweenRecord* r = RootRecord()) r->delay = std::max(0.f, seconds);
}

void TweenHandle::SetLoopsOf(int loops, LoopType type) const {
    TweenRecord* r = RootRecord();
    if (!r) return;
    // Negative counts all become -1, and 0 becomes 1, so a tween plays at least once: -5 gives -1,
    // 0 gives 1, 3 stays 3.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
}

void TweenHandle::SetTargetOf(Object* target) const {
    TweenRecord* r = Record();
    if (!r) return;
    // Kept apart from the Ref so that a tween that never had a target can be told from one whose
    // target has died. Passing null removes the binding.
    r->hasTarget = target != nullptr;
    r->target = Ref<Object>(target);
}

void TweenHandle::SetRealTimeOf(bool realTime) const {
    if (TweenRecord* r = RootRecord()) r->realTime = realTime;
}

void TweenHandle::SetAutoKillOf(bool autoKill) const {
    if (TweenRecord* r = RootRecord()) r->autoKill = autoKill;
}

void TweenHandle::SetCallbackOf(Callback which, std::function<void()> callback) const {
    TweenRecord* r = Record();
    if (!r) return;
    const auto slot = static_cast<std::size_t>(which);
    r->on[slot] = std::move(callback);
    // Records that this slot was set, even when the callback is empty. Slot 2 sets bit 4, so a
    // mask of 1 becomes 5. The mask has eight bits, so slots must stay below 8.
    r->replaced = static_cast<std::uint8_t>(r->replaced | (1u << slot));
}

}  // namespace duel
