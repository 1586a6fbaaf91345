/*
 * Runs one animator's playback over a shared controller. Step picks at most one transition, Fire
 * clears the triggers it used, Begin turns it into a cut or a crossfade, and Advance then moves
 * the clocks. Outside a crossfade only current_ plays; during one, current_ is the outgoing state
 * and next_ the incoming one. StateClips converts a playback position into at most two weighted
 * clips, and the same weights set how fast that position moves. Reset has to supply a controller
 * first, as Step, Play and CrossFade do nothing without one.
 */
#include "platform/animation/AnimatorStateMachine.h"

#include "platform/math/Scalar.h"

namespace duel {

using Controller = AnimatorController;

// Overrides are looked up by the original clip's name, and a null entry keeps the original. The
// result is a reference, so use it only while both arguments are alive.
const AnimationClipPtr& ResolveClip(const AnimationClipPtr& clip, const ClipOverrides& overrides) {
    if (!clip || overrides.empty()) return clip;
    const auto it = overrides.find(clip->name());
    return it != overrides.end() && it->second ? it->second : clip;
}

void AnimatorStateMachine::Reset(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    floats_.clear();
    bools_.clear();
    current_ = {};
    next_ = {};
    fadeElapsed_ = fadeDuration_ = 0.f;
    fromSnapshot_ = false;
    if (!controller_) return;
    // Both arrays get an entry for every parameter, whatever its type, so one controller index
    // works in either. Triggers are kept in bools_ and start cleared.
    for (const auto& p : controller_->parameters()) {
        floats_.push_back(p.defaultFloat);
        bools_.push_back(p.defaultBool ? 1 : 0);
    }
    current_.state = controller_->defaultState();
}

// An index out of range, such as the -1 of a failed lookup, reads as 0.
float AnimatorStateMachine::GetFloat(int parameter) const {
    return parameter >= 0 && static_cast<std::size_t>(parameter) < floats_.size()
               ? floats_[static_cast<std::size_t>(parameter)]
               : 0.f;
}

bool AnimatorStateMachine::GetBool(int parameter) const {
    return parameter >= 0 && static_cast<std::size_t>(parameter) < bools_.size() &&
           bools_[static_cast<std::size_t>(parameter)] != 0;
}

void AnimatorStateMachine::SetFloat(int parameter, float value) {
    if (parameter >= 0 && static_cast<std::size_t>(parameter) < floats_.size()) {
        floats_[static_cast<std::size_t>(parameter)] = value;
    }
}

void AnimatorStateMachine::SetBool(int parameter, bool value) {
    if (parameter >= 0 && static_cast<std::size_t>(parameter) < bools_.size()) {
        bools_[static_cast<std::size_t>(parameter)] = value ? 1 : 0;
    }
}

// With 0.05 s elapsed of a 0.2 s fade the weight is 0.25. The duration test avoids a division by
// zero.
float AnimatorStateMachine::transitionWeight() const {
    if (!inTransition()) return 0.f;
    return fadeDuration_ > 0.f ? Clamp01(fadeElapsed_ / fadeDuration_) : 1.f;
}

// Only tests and changes nothing, so triggers survive a transition that fails on a later
// condition. Exit time is measured on current_: with exitTime 1, a normalized time of 0.98 does
// not pass yet.
bool AnimatorStateMachine::Holds(const Controller::Transition& t) const {
    if (t.hasExitTime && current_.normalizedTime < t.exitTime) return false;
    for (const auto& c : t.conditions) {
        switch (c.mode) {
            case Controller::ConditionMode::Greater:
                // A value equal to the threshold fails, and the negated form makes NaN fail too.
                if (!(GetFloat(c.parameter) > c.threshold)) return false;
                break;
            case Controller::ConditionMode::Less:
                if (!(GetFloat(c.parameter) < c.threshold)) return false;
                break;
            case Controller::ConditionMode::IsTrue:
            case Controller::ConditionMode::Trigger:
                if (!GetBool(c.parameter)) return false;
                break;
            case Controller::ConditionMode::IsFalse:
                if (GetBool(c.parameter)) return false;
                break;
        }
    }
    return true;
}

// Only triggers named by the taken transition are cleared. Others stay set until a transition uses
// them or SetBool clears them.
bool AnimatorStateMachine::Fire(const Controller::Transition& t) {
    for (const auto& c : t.conditions) {
        if (c.mode == Controller::ConditionMode::Trigger) SetBool(c.parameter, false);
    }
    return Begin(t.to, t.duration);
}

// Returns true only if a running crossfade was interrupted. The caller then has to hold the mixed
// pose shown so far, because the new fade starts from that and not from a single state.
bool AnimatorStateMachine::Begin(int state, float duration) {
    if (duration <= 0.f) {
        current_ = {state, 0.f};
        next_ = {};
        fromSnapshot_ = false;
        return false;
    }
    const bool cutInto = inTransition();
    // Must come before next_ is overwritten, or the incoming state's time would be lost. If Idle
    // is fading to Run and HeadHit interrupts, current_ becomes Run and next_ becomes HeadHit at
    // time 0.
    if (cutInto) current_ = next_;  // its pose so far lives on in the caller's snapshot
    next_ = {state, 0.f};
    fadeElapsed_ = 0.f;
    fadeDuration_ = duration;
    fromSnapshot_ = cutInto;
    return cutInto;
}

// Transitions are judged on the times left by the previous step, and the clocks move afterwards,
// so a state entered now already advances by deltaTime.
bool AnimatorStateMachine::Step(float deltaTime, const ClipOverrides& overrides) {
    if (!controller_ || current_.state < 0) return false;
    bool cutInto = false;
    // During a crossfade the incoming state is the one that must not be restarted.
    const int destination = inTransition() ? next_.state : current_.state;
    bool fired = false;
    for (const auto& t : controller_->transitions()) {
        if (t.from != Controller::kAnyState) continue;
        if (t.to == destination && !t.canTransitionToSelf) continue;
        if (Holds(t)) {
            cutInto = Fire(t);
            fired = true;
            break;
        }
    }
    // The fired flag is needed because a cut leaves no crossfade running. Without it, a second
    // transition could be taken from the new state in the same step.
    if (!fired && !inTransition()) {
        for (const auto& t : controller_->transitions()) {
            if (t.from == current_.state && Holds(t)) {
                cutInto = Fire(t);
                break;
            }
        }
    }

    Advance(current_, deltaTime, overrides);
    if (inTransition()) {
        Advance(next_, deltaTime, overrides);
        fadeElapsed_ += deltaTime;
        // With a duration of 0.25 and steps of 0.125, the second step ends the fade. The incoming
        // state keeps its time, so its motion continues without a jump.
        if (fadeElapsed_ >= fadeDuration_) {
            current_ = next_;
            next_ = {};
            fromSnapshot_ = false;
        }
    }
    return cutInto;
}

void AnimatorStateMachine::Play(int state, float normalizedTime) {
    if (!controller_ || state < 0 ||
        static_cast<std::size_t>(state) >= controller_->states().size())
        return;
    current_ = {state, normalizedTime};
    next_ = {};
    fromSnapshot_ = false;
}

// Skips conditions and leaves triggers as they are. False can mean an invalid state as well as a
// fade that interrupted nothing.
bool AnimatorStateMachine::CrossFade(int state, float duration) {
    if (!controller_ || state < 0 ||
        static_cast<std::size_t>(state) >= controller_->states().size())
        return false;
    return Begin(state, duration);
}

// The return value is the number of leading entries of out that were filled; the rest are left
// untouched.
int AnimatorStateMachine::StateClips(const Playback& playback, const ClipOverrides& overrides,
                                     std::array<ClipWeight, 2>& out) const {
    if (!controller_ || playback.state < 0) return 0;
    const auto& state = controller_->states()[static_cast<std::size_t>(playback.state)];
    const auto& motions = state.motions;
    if (motions.empty()) return 0;
    auto fill = [&](std::size_t slot, const Controller::Motion& m, float weight) {
        const AnimationClipPtr& clip = ResolveClip(m.clip, overrides);
        // Both clips of a blend sit at the same fraction of their length: at 0.5, clips of 1 s and
        // 2 s are sampled at 0.5 s and 1 s.
        out[slot] = {clip, playback.normalizedTime * clip->length(), weight};
    };
    if (motions.size() == 1 || state.blendParameter < 0) {
        fill(0, motions.front(), 1.f);
        return 1;
    }
    const float v = GetFloat(state.blendParameter);
    // The negated test also sends NaN to the first clip, so the search below only sees values
    // strictly between the end thresholds.
    if (!(v > motions.front().threshold)) {
        fill(0, motions.front(), 1.f);
        return 1;
    }
    if (v >= motions.back().threshold) {
        fill(0, motions.back(), 1.f);
        return 1;
    }
    // The search stops inside the array because v is below the last threshold. With thresholds 0,
    // 0.5 and 1 and v at 0.75, i ends at 1 and w is 0.5.
    std::size_t i = 0;
    while (motions[i + 1].threshold <= v) ++i;
    const float w = (v - motions[i].threshold) / (motions[i + 1].threshold - motions[i].threshold);
    fill(0, motions[i], 1.f - w);
    fill(1, motions[i + 1], w);
    return 2;
}

float AnimatorStateMachine::StateLength(const Playback& playback,
                                        const ClipOverrides& overrides) const {
    std::array<ClipWeight, 2> clips;
    const int n = StateClips(playback, overrides, clips);
    float length = 0.f;
    for (int i = 0; i < n; ++i)
        length += clips[static_cast<std::size_t>(i)].weight *
                  clips[static_cast<std::size_t>(i)].clip->length();
    return length;
}

void AnimatorStateMachine::Advance(Playback& playback, float deltaTime,
                                   const ClipOverrides& overrides) const {
    const float length = StateLength(playback, overrides);
    // A state without clips or with zero length keeps its time, which avoids a division by zero. A
    // positive length also proves that the controller and state index used below are valid.
    if (!(length > 0.f)) return;
    const float speed = controller_->states()[static_cast<std::size_t>(playback.state)].speed;
    // The time is not wrapped at 1, so a passed exit time stays passed while the state plays
    // forward. A step of 0.1 s at speed 1 over 1.25 s adds 0.08.
    playback.normalizedTime += deltaTime * speed / length;
}

}  // namespace duel
