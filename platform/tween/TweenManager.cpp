/*
 * Storage, per-frame ticking, creation, control and sequence building for tweens kept in indexed
 * slots. Allocate hands out a slot and lists it in roots_; OnFrame ticks the roots, and TickRoot
 * uses up the delay before passing the new play time to Advance. Killing only marks a record dead
 * and queues its slot. Sweep, at the end of OnFrame, is the one place where slots become free
 * again, so an index stays tied to its tween while callbacks run. Generations tell a slot's
 * successive tweens apart, and epochs tell a running walk that its tween was restarted or
 * completed under it.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TweenRecord.h"

namespace duel {

// The anchor's id is what HandleOf puts into each handle, so handles refer to the anchor and hold
// no pointer to the manager.
TweenManager::TweenManager(World& world)
    : world_(world), anchor_(std::make_unique<TweenManagerAnchor>(*this)) {
    frame_ = world_.OnPhase(FramePhase::Tweens).Connect([this] { OnFrame(); });
}

// Handles go stale before any record is destroyed (a callback's captures may
// hold handles); no callback runs: the scenes are already gone.
TweenManager::~TweenManager() {
    anchor_.reset();
    frame_.Disconnect();
}

// ---- storage ----------------------------------------------------------------

std::uint32_t TweenManager::Allocate() {
    // Freed slots are used before the storage grows. The slot's generation is left alone here,
    // because MarkDead already moved it on when the previous tween died.
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = AddRecord();
        // Killing and sweeping must never allocate: room for every slot there is.
        free_.reserve(recordCount_);
        dead_.reserve(recordCount_);
    }
    TweenRecord& r = Rec(index);
    r.alive = true;
    // TickRoot skips a record whose holdFrame is the current frame, so a tween made by an Update
    // in frame 10 first moves in frame 11.
    r.holdFrame = world_.time().frameCount();
    roots_.push_back(index);
    ++live_;
    return index;
}

// Only grows: a count at or below recordCount_ adds no slots.
void TweenManager::Reserve(std::size_t tweens) {
    while (recordCount_ < tweens) free_.push_back(AddRecord());
    // Slots are handed out from the back of the free list: lowest index first.
    std::sort(free_.begin(), free_.end(), std::greater<>());
    free_.reserve(recordCount_);
    dead_.reserve(recordCount_);
    roots_.reserve(recordCount_);
}

// A new chunk is needed whenever the count is a multiple of kChunkSize: records 0 to 63 fill the
// first chunk, and adding record 64 creates the second.
std::uint32_t TweenManager::AddRecord() {
    if (recordCount_ % kChunkSize == 0)
        chunks_.push_back(std::make_unique<TweenRecord[]>(kChunkSize));
    return recordCount_++;
}

// Accepts any index and generation, as a handle may be stale or default-built, and answers null
// unless both still name a living tween.
TweenRecord* TweenManager::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= recordCount_) return nullptr;
    TweenRecord& r = Rec(index);
    return r.alive && r.generation == generation ? &r : nullptr;
}

// Unlike Find, this does no range check, so the index must belong to an existing record.
bool TweenManager::Alive(std::uint32_t index, std::uint32_t generation) const {
    const TweenRecord& r = Rec(index);
    return r.alive && r.generation == generation;
}

template <class H>
H TweenManager::HandleOf(std::uint32_t index) const {
    return H(anchor_->id(), index, Rec(index).generation);
}

void TweenManager::Sweep() {
    // Dead roots must leave the list before their slots are freed; a reused slot would otherwise
    // be listed twice and tick twice a frame. Tweens that joined a sequence since the last sweep
    // are dropped here too. Erasing keeps the remaining order, which is the order of ticking.
    std::erase_if(roots_, [this](std::uint32_t i) { return !Rec(i).alive || Rec(i).nested(); });
    for (std::uint32_t i : dead_) {
        TweenRecord& r = Rec(i);
        const std::uint32_t generation = r.generation;
        std::vector<std::uint32_t> children = std::move(r.children);
        std::vector<SequenceCallback> timeline = std::move(r.timeline);
        r = TweenRecord{};
        // The generation must survive the reset, or an old handle could match the slot's next
        // tween.
        r.generation = generation;
        // Keep the sequence vectors' capacity for the slot's next tween.
        children.clear();
        timeline.clear();
        r.children = std::move(children);
        r.timeline = std::move(timeline);
        free_.push_back(i);
    }
    dead_.clear();
}

// ---- frame ------------------------------------------------------------------

void TweenManager::OnFrame() {
    const Time& time = world_.time();
    const double gameDt = time.deltaTime();
    const double realDt = time.unscaledDeltaTime();
    const std::int64_t frame = time.frameCount();
    // Index loop: callbacks may make tweens (roots_ grows; the new ones wait a frame).
    const std::size_t count = roots_.size();
    for (std::size_t k = 0; k < count; ++k) TickRoot(roots_[k], gameDt, realDt, frame);
    Sweep();
}

// Moves one root by one frame. Completed tweens kept with auto-kill off stay in roots_ and are
// passed over here until a restart clears their complete flag.
void TweenManager::TickRoot(std::uint32_t index, double gameDt, double realDt, std::int64_t frame) {
    TweenRecord& r = Rec(index);
    if (!r.alive || r.nested() || !r.playing || r.complete || r.holdFrame == frame) return;
    // A lost target, on this tween or on one nested in it, ends the whole root without OnKill.
    if (!TargetsAlive(r)) {
        Kill(index, false);
        return;
    }
    double dt = r.realTime ? realDt : gameDt;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay) return;
        // Only the time beyond the delay is played: with a delay of 0.5, 0.45 already elapsed and
        // a frame of 0.1, the tween advances by 0.05.
        dt = r.delayElapsed - r.delay;
    }
    const std::uint32_t generation = r.generation;
    Advance(index, r.time + dt);
    // Callbacks run by Advance may have killed or restarted the tween. A restart clears complete,
    // so the tween then lives on.
    if (Alive(index, generation) && r.complete && r.autoKill) Kill(index, true);
}

// ---- making tweens ----------------------------------------------------------

template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter,
                       std::type_identity_t<T> end, float duration) {
    // The getter is not called here; the start value is a placeholder until Begin captures the
    // channel.
    TweenChannel channel;
    channel.value = ValueChannel<T>{std::move(getter), std::move(setter), T{}, end};
    return CreateTween(std::move(channel), duration, nullptr);
}

// The template's body is only in this source file, so each type allowed by TweenValue needs an
// explicit instantiation here; a type added to the concept needs one too, or its callers fail to
// link.
template Tween TweenManager::To<float>(std::function<float()>, std::function<void(float)>, float,
                                       float);
template Tween TweenManager::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween TweenManager::To<glm::vec2>(std::function<glm::vec2()>,
                                           std::function<void(glm::vec2)>, glm::vec2, float);
template Tween TweenManager::To<glm::vec3>(std::function<glm::vec3()>,
                                           std::function<void(glm::vec3)>, glm::vec3, float);
template Tween TweenManager::To<glm::vec4>(std::function<glm::vec4()>,
                                           std::function<void(glm::vec4)>, glm::vec4, float);
template Tween TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                       float);
template Tween TweenManager::To<glm::quat>(std::function<glm::quat()>,
                                           std::function<void(glm::quat)>, glm::quat, float);

Tween TweenManager::CreateTween(TweenChannel&& channel, float duration, Object* target) {
    const std::uint32_t index = Allocate();
    TweenRecord& r = Rec(index);
    r.kind = TweenKind::Value;
    r.duration = std::max(0.0, static_cast<double>(duration));
    r.channel = std::move(channel);
    if (target) {
        // Kept apart from the reference so that TargetsAlive can tell a tween that was never bound
        // from one whose target has gone.
        r.hasTarget = true;
        r.target = Ref<Object>(target);
    }
    return HandleOf<Tween>(index);
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> callback, bool realTime) {
    const std::uint32_t index = Allocate();
    TweenRecord& r = Rec(index);
    r.kind = TweenKind::Call;
    r.delay = std::max(0.f, delay);
    r.realTime = realTime;
    // Sitting in the OnComplete slot, the callback also runs when the call is completed early by
    // hand.
    r.on[kOnComplete] = std::move(callback);
    return HandleOf<Tween>(index);
}

Sequence TweenManager::CreateSequence() {
    const std::uint32_t index = Allocate();
    Rec(index).kind = TweenKind::Sequence;
    Rec(index).ease = Ease::Linear;
    return HandleOf<Sequence>(index);
}

// ---- control ----------------------------------------------------------------

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    // The size is read again on each pass, so matching tweens made by callbacks during the loop
    // are killed as well.
    for (std::size_t k = 0; k < roots_.size(); ++k) {
        const std::uint32_t index = roots_[k];
        TweenRecord& r = Rec(index);
        if (!r.alive || r.nested() || !BoundTo(r, &target)) continue;
        ++killed;
        if (complete) Complete(index);
        // Does nothing if Complete already killed the tween through auto-kill; with auto-kill off,
        // this is what ends it.
        Kill(index, true);
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (std::size_t k = 0; k < roots_.size(); ++k) {
        const std::uint32_t index = roots_[k];
        TweenRecord& r = Rec(index);
        if (!r.alive || r.nested()) continue;
        ++killed;
        if (complete) Complete(index);
        Kill(index, true);
    }
    return killed;
}

void TweenManager::Restart(std::uint32_t index) {
    TweenRecord& r = Rec(index);
    // Voids the token of any walk now playing this tween, so a restart from inside a callback is
    // not overwritten when that walk resumes.
    ++r.epoch;
    if (r.captured) {
        // Back to the start values read when the tween first started.
        if (r.kind == TweenKind::Sequence) {
            RewindChildren(index);
        } else {
            Apply(r.channel, EaseValue(r.ease, 0.f));
        }
    }
    // captured stays set, so Begin does not run again and the first start values remain in use.
    r.time = 0.0;
    r.loopsDone = 0;
    r.delayElapsed = 0.0;
    r.complete = false;
    r.startFired = false;
    r.freshPass = true;
    r.playing = true;
    r.holdFrame = world_.time().frameCount();
}

void TweenManager::Complete(std::uint32_t index) {
    TweenRecord& r = Rec(index);
    if (!r.alive || r.complete) return;
    ++r.epoch;
    const std::uint32_t generation = r.generation;
    r.delayElapsed = r.delay;
    // Must come before the loop check and span(): Begin turns a speed into a duration and may
    // reduce endless loops to one.
    if (!r.captured) Begin(r);
    if (r.infinite()) {
        // Endless loops end with the loop being played.
        r.loops = static_cast<int>(std::min<std::int64_t>(r.loopsDone + 1, 1 << 30));
    }
    Advance(index, r.span());
    if (Alive(index, generation) && r.complete && r.autoKill) Kill(index, true);
}

// The whole tree is marked dead before the first OnKill runs, so those callbacks already see stale
// handles for the tween and its children.
void TweenManager::Kill(std::uint32_t index, bool callbacks) {
    if (!Rec(index).alive) return;
    MarkDead(index);
    if (callbacks) FireKills(index);
}

void TweenManager::MarkDead(std::uint32_t index) {
    TweenRecord& r = Rec(index);
    if (!r.alive) return;
    r.alive = false;
    r.playing = false;
    // Zero is skipped on wrap-around because default-built handles carry generation 0 and must not
    // match a record.
    if (++r.generation == 0) r.generation = 1;
    --live_;
    dead_.push_back(index);
    for (std::uint32_t child : r.children) MarkDead(child);
}

// Dead records keep their callbacks until the sweep, so OnKill can still run;
// nested tweens hear it before their sequence.
void TweenManager::FireKills(std::uint32_t index) {
    TweenRecord& r = Rec(index);
    for (std::size_t k = 0; k < r.children.size(); ++k) FireKills(r.children[k]);
    if (r.on[kOnKill]) {
        // Taken out of the record before the call, so OnKill fires at most once.
        std::function<void()> callback = std::move(r.on[kOnKill]);
        r.on[kOnKill] = nullptr;
        callback();
    }
}

// ---- sequence building ------------------------------------------------------

bool TweenManager::AddToSequence(std::uint32_t sequence, const TweenHandle& tween, double at) {
    TweenRecord& s = Rec(sequence);
    // A handle from another manager counts as no tween, since its index would name an unrelated
    // record here.
    TweenRecord* c = tween.Manager() == this ? Find(tween.index_, tween.generation_) : nullptr;
    if (s.nested() || s.captured) {
        log::Warning(
            "Tween: a sequence that has started or is inside another sequence cannot take more "
            "tweens");
        return false;
    }
    if (!c || c == &s || c->nested() || c->captured || c->delayElapsed > 0.0) {
        log::Warning(
            "Tween: only a new tween of this World, not yet started nor in a sequence, can join a "
            "sequence");
        return false;
    }
    if (c->speedBased) {
        log::Warning("Tween: a speed-based tween inside a sequence plays its value as a duration");
        c->speedBased = false;
    }
    // An endless child has no end for the sequence's duration to cover.
    if (c->infinite()) c->loops = 1;
    c->parent = sequence;
    // The child's delay becomes part of its position: added at 2 with a delay of 0.5 and one loop
    // of 1 second, it starts at 2.5 and stretches the sequence to at least 3.5. lastAddedAt
    // remains 2, without the delay.
    c->startInParent = std::max(0.0, at) + c->delay;
    c->delay = 0.f;
    c->playing = true;
    // The child's index also stays in roots_ until the next sweep; loops over the roots skip it by
    // checking nested().
    s.children.push_back(tween.index_);
    s.duration = std::max(s.duration, c->startInParent + c->span());
    s.lastAddedAt = std::max(0.0, at);
    return true;
}

void TweenManager::AddCallback(std::uint32_t sequence, double at, std::function<void()> callback) {
    TweenRecord& s = Rec(sequence);
    if (s.nested() || s.captured) {
        log::Warning(
            "Tween: a sequence that has started or is inside another sequence cannot take more "
            "callbacks");
        return;
    }
    at = std::max(0.0, at);
    // After the callbacks of the same time: they fire in the order they were added.
    auto it = std::upper_bound(s.timeline.begin(), s.timeline.end(), at,
                               [](double t, const SequenceCallback& cb) { return t < cb.at; });
    // The timeline must stay sorted by time, because RunSegment stops at the first callback beyond
    // the play head.
    s.timeline.insert(it, SequenceCallback{at, std::move(callback)});
    s.duration = std::max(s.duration, at);
    s.lastAddedAt = at;
}

void TweenManager::AddInterval(std::uint32_t sequence, double seconds, bool atStart) {
    TweenRecord& s = Rec(sequence);
    if (s.nested() || s.captured) {
        log::Warning(
            "Tween: a sequence that has started or is inside another sequence cannot change its "
            "timeline");
        return;
    }
    seconds = std::max(0.0, seconds);
    // Shifting everything by the same amount keeps the timeline sorted and the children's relative
    // positions unchanged.
    if (atStart) {
        for (std::uint32_t child : s.children) Rec(child).startInParent += seconds;
        for (SequenceCallback& cb : s.timeline) cb.at += seconds;
        s.lastAddedAt += seconds;
    } else {
        // Must read the duration before it grows: appending 2 seconds to a 3-second sequence gives
        // lastAddedAt 3 and duration 5.
        s.lastAddedAt = s.duration;
    }
    s.duration += seconds;
}

}  // namespace duel
