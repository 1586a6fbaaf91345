// How tweens move: value tweens, sequences and their nested tweens.
//
// Every tween has a play time (seconds since its delay, over all loops). Root
// tweens only move forward; nested tweens are brought to the time their sequence's
// play head gives them, forward with callbacks, or silently (Seek) when the play
// head goes back (Yoyo loops, Restart loops, Restart).

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenRecord.h"

namespace duel {

namespace {

// Where play time t falls: the loops finished (a loop's end counts as finished)
// and the position within the loop being shown, 0 to 1 from start to end value.
// A loop's end shows as that loop's end, not as the next loop's start.
struct LoopPoint {
    std::int64_t done;
    double progress;
};

LoopPoint LoopAt(const TweenRecord& r, double t) {
    if (r.duration <= 0.0) return {t >= r.span() ? r.loops : 0, 1.0};
    const double loops = t / r.duration;
    auto k = static_cast<std::int64_t>(loops);  // t >= 0: truncation is floor
    double u = loops - static_cast<double>(k);
    const std::int64_t done = r.infinite() ? k : std::min<std::int64_t>(k, r.loops);
    if (!r.infinite() && k >= r.loops) {
        k = r.loops - 1;
        u = 1.0;
    } else if (u <= 0.0 && k > 0) {
        --k;
        u = 1.0;
    }
    u = std::clamp(u, 0.0, 1.0);
    return {done, r.loopType == LoopType::Yoyo && (k & 1) ? 1.0 - u : u};
}

}  // namespace

void TweenManager::Begin(TweenRecord& r) {
    r.captured = true;
    Capture(r.channel, r.from);
    if (r.speedBased) {
        const double speed = r.duration;
        r.duration = speed > 0.0 ? Distance(r.channel) / speed : 0.0;
    }
    if (r.duration <= 0.0 && r.infinite())
        r.loops = 1;  // endless loops of nothing would never end a frame
}

bool TweenManager::Intact(std::uint32_t index, PlayToken token) const {
    const TweenRecord& r = Rec(index);
    return r.alive && r.generation == token.generation && r.epoch == token.epoch;
}

bool TweenManager::Fire(std::uint32_t index, PlayToken token, int callback) {
    TweenRecord& r = Rec(index);
    std::function<void()>& slot = r.on[static_cast<std::size_t>(callback)];
    if (slot) {
        // Moved out while it runs, so that a callback replacing itself (through its
        // handle) does not destroy the function being run; moving never allocates.
        const auto bit = static_cast<std::uint8_t>(1u << callback);
        std::function<void()> f = std::move(slot);
        slot = nullptr;
        r.replaced = static_cast<std::uint8_t>(r.replaced & ~bit);
        f();
        if (!(r.replaced & bit)) slot = std::move(f);
    }
    return Intact(index, token);
}

void TweenManager::Advance(std::uint32_t index, double time) {
    if (Rec(index).kind == TweenKind::Sequence) {
        AdvanceSequence(index, time);
    } else {
        AdvanceValue(index, time);
    }
}

void TweenManager::AdvanceValue(std::uint32_t index, double time) {
    TweenRecord& r = Rec(index);
    const PlayToken token = TokenOf(r);
    if (!r.captured) Begin(r);
    if (!r.startFired) {
        r.startFired = true;
        if (!Fire(index, token, kOnStart)) return;
    }
    const double span = r.span();
    r.time = std::clamp(time, 0.0, span);
    const LoopPoint at = LoopAt(r, r.time);
    if (HasValue(r.channel)) Apply(r.channel, EaseValue(r.ease, static_cast<float>(at.progress)));
    if (!Fire(index, token, kOnUpdate)) return;
    while (r.loopsDone < at.done) {
        ++r.loopsDone;
        if (!Fire(index, token, kOnStepComplete)) return;
    }
    if (r.time >= span && !r.complete) {
        r.complete = true;
        Fire(index, token, kOnComplete);
    }
}

void TweenManager::AdvanceSequence(std::uint32_t index, double time) {
    TweenRecord& r = Rec(index);
    const PlayToken token = TokenOf(r);
    if (!r.captured) Begin(r);
    if (!r.startFired) {
        r.startFired = true;
        if (!Fire(index, token, kOnStart)) return;
    }
    const double length = r.duration;
    const double span = r.span();
    time = std::min(time, span);
    std::int64_t loopsEnded = 0;
    if (length <= 0.0) {
        // A timeline of no length: one pass over what sits at 0.
        if (r.loopsDone == 0) {
            r.freshPass = false;
            if (!RunSegment(index, token, {0.0, 0.0, false}, 0.0, 0.0, true)) return;
            r.loopsDone = 1;
            loopsEnded = 1;
        }
    } else {
        // Walk loop by loop from the stored state, so that a loop's end is played
        // (and counted) exactly once however the frame times fall.
        while (r.infinite() || r.loopsDone < r.loops) {
            const std::int64_t k = r.loopsDone;
            const double loopStart = length * static_cast<double>(k);
            const double loopEnd = length * static_cast<double>(k + 1);
            const double a = std::clamp(r.time - loopStart, 0.0, length);
            const bool reachesEnd = time >= loopEnd;
            const double b = reachesEnd ? length : std::clamp(time - loopStart, 0.0, length);
            if (!r.freshPass && b <= a) break;
            const bool restartLoop = r.loopType == LoopType::Restart;
            const bool reversed = !restartLoop && k % 2 == 1;
            const bool inclusive = r.freshPass && (k == 0 || restartLoop);
            if (r.freshPass && k > 0 && restartLoop) RewindChildren(index);
            r.freshPass = false;
            const LoopFrame loop{loopStart, length, reversed};
            if (!RunSegment(index, token, loop, reversed ? length - a : a,
                            reversed ? length - b : b, inclusive))
                return;
            if (!reachesEnd) {
                r.time = time;
                break;
            }
            r.time = loopEnd;
            r.loopsDone = k + 1;
            r.freshPass = true;
            ++loopsEnded;
            if (time <= loopEnd) break;  // exactly on the boundary: the next loop begins next frame
        }
    }
    if (!Fire(index, token, kOnUpdate)) return;
    for (; loopsEnded > 0; --loopsEnded) {
        if (!Fire(index, token, kOnStepComplete)) return;
    }
    if (!r.infinite() && r.loopsDone >= r.loops && !r.complete) {
        r.time = span;
        r.complete = true;
        Fire(index, token, kOnComplete);
    }
}

// Plays the sequence's play head from `from` to `to` (either direction) within one
// loop: each callback passed fires once, after the nested tweens are brought to
// its time. `inclusive` makes a callback sitting exactly at `from` count as passed.
// False when a callback killed, completed or restarted the sequence: the rest of
// this walk is then void.
bool TweenManager::RunSegment(std::uint32_t index, PlayToken token, const LoopFrame& loop,
                              double from, double to, bool inclusive) {
    TweenRecord& r = Rec(index);
    const bool forward = to >= from;
    const std::size_t count = r.timeline.size();
    auto fireAt = [&](std::size_t j) {
        const double at = r.timeline[j].at;
        if (!DriveChildren(index, token, at, forward)) return false;
        // The play head is at the callback: a Complete or Restart from inside it
        // starts from here.
        r.time = loop.start + (loop.reversed ? loop.length - at : at);
        // Called in place: a started sequence's callback list never changes, and a
        // killed sequence keeps its record until the end of the frame.
        if (r.timeline[j].callback) r.timeline[j].callback();
        return Intact(index, token);
    };
    if (forward) {
        for (std::size_t j = 0; j < count; ++j) {
            const double at = r.timeline[j].at;
            if (at > to) break;
            if (at < from || (at == from && !inclusive)) continue;
            if (!fireAt(j)) return false;
        }
    } else {
        for (std::size_t j = count; j-- > 0;) {
            const double at = r.timeline[j].at;
            if (at < to) break;
            if (at > from || (at == from && !inclusive)) continue;
            if (!fireAt(j)) return false;
        }
    }
    return DriveChildren(index, token, to, forward);
}

// Brings every nested tween to the sequence position `position`. Forward: in the
// order they were added, with their callbacks, skipping those not yet reached.
// Backward: in reverse order and silently, so that of several tweens writing one
// value the earliest one writes last.
bool TweenManager::DriveChildren(std::uint32_t index, PlayToken token, double position,
                                 bool forward) {
    TweenRecord& r = Rec(index);
    const std::size_t count = r.children.size();
    const bool atEnd = position >= r.duration;
    auto targetOf = [&](const TweenRecord& child) {
        return atEnd ? child.span() : std::clamp(position - child.startInParent, 0.0, child.span());
    };
    if (forward) {
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint32_t c = r.children[k];
            const TweenRecord& child = Rec(c);
            if (position < child.startInParent) continue;
            const double target = targetOf(child);
            if (child.startFired && target <= child.time) continue;
            Advance(c, target);
            if (!Intact(index, token)) return false;
        }
    } else {
        for (std::size_t k = count; k-- > 0;) {
            const std::uint32_t c = r.children[k];
            const TweenRecord& child = Rec(c);
            if (!child.captured || targetOf(child) == child.time) continue;
            Seek(c, targetOf(child));
        }
    }
    return true;
}

void TweenManager::Seek(std::uint32_t index, double time) {
    TweenRecord& r = Rec(index);
    if (!r.captured) return;
    const double span = r.span();
    time = std::clamp(time, 0.0, span);
    if (r.kind == TweenKind::Sequence) {
        const double position = LoopAt(r, time).progress * r.duration;
        const std::size_t count = r.children.size();
        for (std::size_t k = count; k-- > 0;) {
            const std::uint32_t c = r.children[k];
            const TweenRecord& child = Rec(c);
            const double target =
                position >= r.duration
                    ? child.span()
                    : std::clamp(position - child.startInParent, 0.0, child.span());
            if (child.captured && target != child.time) Seek(c, target);
        }
    } else if (HasValue(r.channel)) {
        Apply(r.channel, EaseValue(r.ease, static_cast<float>(LoopAt(r, time).progress)));
    }
    r.time = time;
    r.loopsDone = LoopAt(r, time).done;
    r.complete = time >= span;
    if (time <= 0.0) {
        // Back at the start: the next forward pass starts it again.
        r.startFired = false;
        r.freshPass = true;
    }
}

void TweenManager::RewindChildren(std::uint32_t index) {
    const TweenRecord& r = Rec(index);
    for (std::size_t k = r.children.size(); k-- > 0;) Seek(r.children[k], 0.0);
}

bool TweenManager::TargetsAlive(const TweenRecord& r) const {
    if (r.hasTarget && !r.target) return false;
    for (std::uint32_t child : r.children) {
        if (!TargetsAlive(Rec(child))) return false;
    }
    return true;
}

bool TweenManager::BoundTo(const TweenRecord& r, const Object* target) const {
    if (r.hasTarget && r.target.Get() == target) return true;
    for (std::uint32_t child : r.children) {
        if (BoundTo(Rec(child), target)) return true;
    }
    return false;
}

}  // namespace duel
