#include "platform/time/RoutineScheduler.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace duel {

namespace {

enum class SlotState : std::uint8_t {
    Free,
    Running,   // on the call stack (being started or resumed)
    Waiting,   // parked in one of the wait lists
    Stopping,  // on the call stack, told to stop: destroyed when it returns to us
    Doomed,    // queued for destruction
};

}  // namespace

struct RoutineScheduler::Slot {
    detail::RoutineFrame root;  // owned
    detail::RoutineFrame leaf;  // the innermost routine of the chain: the one to resume
    OwnerKey owner = 0;
    std::uint32_t generation = 1;
    SlotState state = SlotState::Free;
};

struct RoutineScheduler::Wait {
    union {
        double when;         // time waits: seconds until armed, then the deadline
        std::int64_t frame;  // NextFrame: resumes in the after-Update pass of a later frame
    };
    bool (*test)(void*) = nullptr;
    void* predicate = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;
    detail::WaitKind kind = detail::WaitKind::NextFrame;
    bool armed = false;  // `when`/`frame` are relative until the frame's clocks are known
};

namespace detail {

void Park(RoutineFrame frame, const WaitRequest& request) noexcept {
    RoutinePromise& p = frame.promise();
    if (p.scheduler) p.scheduler->Park(p.slot, frame, request);
}

bool StopRequested(RoutineFrame frame) noexcept {
    const RoutinePromise& p = frame.promise();
    return p.scheduler && p.scheduler->IsStopRequested(p.slot);
}

}  // namespace detail

RoutineScheduler::RoutineScheduler(std::size_t expectedRoutines) {
    Reserve(std::max<std::size_t>(expectedRoutines, 1));
}

RoutineScheduler::~RoutineScheduler() {
    assert(depth_ == 0 &&
           "a RoutineScheduler must not be destroyed from inside one of its routines");
    // Destructors of the frames may stop or even start routines; go on until none is left.
    for (;;) {
        bool any = false;
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].state == SlotState::Waiting) {
                RequestStop(i);
                any = true;
            }
        }
        if (!any) break;
        FlushIfIdle();
    }
}

void RoutineScheduler::Reserve(std::size_t routines) {
    if (routines <= slots_.capacity() && !slots_.empty()) return;
    slots_.reserve(routines);
    serials_.reserve(routines);
    free_.reserve(routines);
    doomed_.reserve(routines);
    // During a pass a list holds its old entries and the new ones of the routines
    // it resumed, until it is compacted at the end of the pass: twice the slots.
    fixedStepWaits_.reserve(2 * routines);
    afterUpdateWaits_.reserve(2 * routines);
    endOfFrameWaits_.reserve(2 * routines);
}

std::uint32_t RoutineScheduler::AcquireSlot() {
    if (!free_.empty()) {
        const std::uint32_t i = free_.back();
        free_.pop_back();
        return i;
    }
    if (slots_.size() == slots_.capacity()) Reserve(2 * slots_.capacity());
    slots_.emplace_back();
    serials_.push_back(0);
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

RoutineHandle RoutineScheduler::Start(Routine routine, OwnerKey owner) {
    if (!routine.Valid()) return {};
    detail::RoutineFrame frame = routine.Release();
    if (frame.done()) {  // already run to its end as some routine's child
        frame.destroy();
        return {};
    }
    const std::uint32_t i = AcquireSlot();
    Slot& s = slots_[i];
    s.root = s.leaf = frame;
    s.owner = owner;
    s.state = SlotState::Running;
    ++live_;
    detail::RoutinePromise& p = frame.promise();
    p.scheduler = this;
    p.slot = i;
    p.parent = {};
    const RoutineHandle handle{i, s.generation};
    Resume(i);
    FlushIfIdle();
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.index >= slots_.size()) return false;
    const Slot& s = slots_[handle.index];
    return s.generation == handle.generation &&
           (s.state == SlotState::Running || s.state == SlotState::Waiting);
}

bool RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return false;
    RequestStop(handle.index);
    FlushIfIdle();
    return true;
}

std::size_t RoutineScheduler::StopAll(OwnerKey owner) {
    std::size_t stopped = 0;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        if (s.owner == owner && (s.state == SlotState::Running || s.state == SlotState::Waiting)) {
            RequestStop(i);
            ++stopped;
        }
    }
    FlushIfIdle();
    return stopped;
}

void RoutineScheduler::RequestStop(std::uint32_t i) {
    Slot& s = slots_[i];
    if (s.state == SlotState::Running) {
        // Its frame is executing somewhere up the stack: let it reach its next
        // suspension point, where Settle picks it up.
        s.state = SlotState::Stopping;
        --live_;
    } else if (s.state == SlotState::Waiting) {
        ++serials_[i];  // its wait list entry is stale now
        --live_;
        Retire(i);
    }
}

void RoutineScheduler::Retire(std::uint32_t i) {
    slots_[i].state = SlotState::Doomed;
    doomed_.push_back(i);
}

void RoutineScheduler::FlushIfIdle() {
    if (depth_ > 0) return;
    // Destroying a frame runs its destructors, which may stop or start routines:
    // they only queue more work here, picked up by the same loop.
    ++depth_;
    for (std::size_t k = 0; k < doomed_.size(); ++k) {
        const std::uint32_t i = doomed_[k];
        detail::RoutineFrame root = std::exchange(slots_[i].root, {});
        root.destroy();
        Slot& s = slots_[i];
        s.leaf = {};
        s.state = SlotState::Free;
        if (++s.generation == 0) s.generation = 1;
        free_.push_back(i);
    }
    doomed_.clear();
    --depth_;
}

bool RoutineScheduler::IsStopRequested(std::uint32_t i) const {
    return slots_[i].state == SlotState::Stopping;
}

std::vector<RoutineScheduler::Wait>& RoutineScheduler::ListFor(detail::WaitKind kind) {
    switch (kind) {
        case detail::WaitKind::FixedStep:
            return fixedStepWaits_;
        case detail::WaitKind::EndOfFrame:
            return endOfFrameWaits_;
        default:
            return afterUpdateWaits_;
    }
}

void RoutineScheduler::Park(std::uint32_t i, detail::RoutineFrame leaf,
                            const detail::WaitRequest& request) {
    Slot& s = slots_[i];
    if (s.state != SlotState::Running) return;  // stopping: destroyed once it returns to us
    s.state = SlotState::Waiting;
    s.leaf = leaf;

    Wait w;
    w.when = 0.0;
    w.slot = i;
    w.serial = ++serials_[i];
    w.kind = request.kind;
    w.test = request.test;
    w.predicate = request.predicate;
    if (w.kind == detail::WaitKind::GameTime || w.kind == detail::WaitKind::RealTime) {
        if (request.seconds > 0.0) {
            w.when = request.seconds;
        } else {
            w.kind = detail::WaitKind::NextFrame;  // also catches NaN
        }
    }
    // Between a frame's after-Update pass and its end the frame's clocks are known;
    // earlier in a frame (fixed steps, Update) they are not yet, and the wait is
    // armed by the coming pass, which carries them.
    if (frameOpen_) Arm(w);
    ListFor(w.kind).push_back(w);
}

void RoutineScheduler::Arm(Wait& w) const {
    switch (w.kind) {
        case detail::WaitKind::GameTime:
            w.when += gameTime_;
            break;
        case detail::WaitKind::RealTime:
            w.when += realTime_;
            break;
        case detail::WaitKind::NextFrame:
            w.frame = frame_;
            break;
        default:
            break;
    }
    w.armed = true;
}

bool RoutineScheduler::Current(const Wait& w) const {
    return serials_[w.slot] == w.serial;
}

void RoutineScheduler::Resume(std::uint32_t i) {
    Slot& s = slots_[i];
    s.state = SlotState::Running;
    ++serials_[i];
    const detail::RoutineFrame leaf = s.leaf;
    ++depth_;
    leaf.resume();  // may start routines and so move slots_: no references across it
    --depth_;
    Settle(i);
}

void RoutineScheduler::Settle(std::uint32_t i) {
    Slot& s = slots_[i];
    if (s.root.done()) {
        if (s.root.promise().exception) LogFailure(i, s.root.promise().exception);
        if (s.state == SlotState::Running) --live_;
        Retire(i);
    } else if (s.state == SlotState::Stopping) {
        Retire(i);
    } else if (s.state == SlotState::Running) {
        // Suspended without a wait; the co_await restrictions make this unreachable.
        assert(false && "routine suspended without a wait");
        --live_;
        Retire(i);
    }
}

void RoutineScheduler::LogFailure(std::uint32_t i, const std::exception_ptr& error) const {
    std::string what = "an exception of unknown type";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const OwnerKey owner = slots_[i].owner;
    std::string described;
    if (describeOwner_) {
        try {
            described = " (" + describeOwner_(owner) + ")";
        } catch (...) {  // a failing description must not hide the failure itself
        }
    }
    log::Error("Routine of owner {}{} stopped by an unhandled exception: {}", owner, described,
               what);
}

void RoutineScheduler::RunPass(Pass pass) {
    std::vector<Wait>& list = pass == Pass::FixedStep     ? fixedStepWaits_
                              : pass == Pass::AfterUpdate ? afterUpdateWaits_
                                                          : endOfFrameWaits_;
    ++depth_;
    // Only the entries present now belong to this pass; waits begun while it runs
    // are appended behind them and wait for the next one.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    // Entries are used in place (no copies: copying them costs more than testing
    // them) and indexed afresh after anything that may run game code, which may
    // start routines and so grow the list.
    for (std::size_t k = 0; k < count; ++k) {
        if (!Current(list[k])) continue;  // stopped since it began waiting
        const std::uint32_t slot = list[k].slot;
        if (pass == Pass::AfterUpdate) {
            Wait& w = list[k];
            bool ready = false;
            if (w.kind == detail::WaitKind::Until || w.kind == detail::WaitKind::While) {
                // Game code: it may throw, stop routines (this one too) or start some.
                try {
                    ready = w.test(w.predicate) == (w.kind == detail::WaitKind::Until);
                } catch (...) {
                    LogFailure(slot, std::current_exception());
                    if (Current(list[k])) RequestStop(slot);
                    continue;
                }
                if (!Current(list[k])) continue;  // its predicate stopped it
            } else {
                if (!w.armed) Arm(w);
                switch (w.kind) {
                    case detail::WaitKind::GameTime:
                        ready = gameTime_ >= w.when;
                        break;
                    case detail::WaitKind::RealTime:
                        ready = realTime_ >= w.when;
                        break;
                    default:
                        ready = frame_ > w.frame;
                        break;
                }
            }
            if (!ready) {
                if (kept != k) list[kept] = list[k];
                ++kept;
                continue;
            }
        }
        Resume(slot);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
               list.begin() + static_cast<std::ptrdiff_t>(count));
    --depth_;
    FlushIfIdle();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    assert(depth_ == 0 && "passes run from the frame loop, not from inside a routine");
    RunPass(Pass::FixedStep);
}

void RoutineScheduler::ResumeAfterUpdate(double gameTime, double realTime,
                                         std::int64_t frameCount) {
    assert(depth_ == 0 && "passes run from the frame loop, not from inside a routine");
    assert(!frameOpen_ &&
           "ResumeAtEndOfFrame must close each frame before the next after-Update pass");
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frameCount;
    frameOpen_ = true;
    RunPass(Pass::AfterUpdate);
}

void RoutineScheduler::ResumeAtEndOfFrame(std::int64_t frameCount) {
    assert(depth_ == 0 && "passes run from the frame loop, not from inside a routine");
    if (frameCount != frame_) {
        // A frame without an after-Update pass: waits begun at its end still count
        // from this frame (with the last clocks known).
        frame_ = frameCount;
        frameOpen_ = true;
    }
    RunPass(Pass::EndOfFrame);
    frameOpen_ = false;
}

}  // namespace duel
