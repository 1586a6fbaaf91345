#pragma once
// AnimatorStateMachine: one animator's parameter values and playing state over an
// AnimatorController (the rules of a step are in AnimatorController.h). It knows
// nothing of bones: it says which clips play, at what time and with what weight, and
// Animator turns that into a pose. Plain value; no world needed, so it is tested alone.
//
// Times are normalized (1 = one length of the state's clip, or of its current blend
// of clips). While a crossfade runs, `current` fades out and `next` fades in with
// weight transitionWeight(); when a crossfade is cut into by another, the pose at that
// moment becomes the fading-out source (fadingFromSnapshot()), frozen, and `current`
// is the state that was fading in.

#include "platform/animation/AnimatorController.h"

#include <array>
#include <vector>

namespace duel {

class AnimatorStateMachine {
  public:
    struct Playback {
        int state = -1;
        float normalizedTime = 0.f;
    };
    struct ClipWeight {
        AnimationClipPtr clip;
        float time = 0.f;  // seconds into the clip (not yet wrapped)
        float weight = 0.f;
    };

    // Starts over with `controller` (may be null): parameters at their defaults, the
    // default state at time 0, no crossfade.
    void Reset(AnimatorControllerPtr controller);
    const AnimatorControllerPtr& controller() const { return controller_; }

    // Parameter values by index into the controller's parameters (bools and triggers
    // share the bool slot). Out-of-range indexes read 0 / false and write nothing.
    float GetFloat(int parameter) const;
    bool GetBool(int parameter) const;
    void SetFloat(int parameter, float value);
    void SetBool(int parameter, bool value);

    // One frame: takes the first transition that holds (its triggers are consumed),
    // then advances the playing states and the crossfade by `deltaTime` seconds.
    // Returns true when a crossfade in progress was cut into, so that the caller keeps
    // the pose it showed last as the new crossfade's source.
    bool Step(float deltaTime, const ClipOverrides& overrides);

    // Jumps to a state (no crossfade). Out-of-range states are ignored.
    void Play(int state, float normalizedTime);
    // Crossfades to a state over `duration` seconds (a cut for 0); true as for Step.
    bool CrossFade(int state, float duration);

    const Playback& current() const { return current_; }
    const Playback& next() const { return next_; }
    bool inTransition() const { return next_.state >= 0; }
    float transitionWeight() const;
    bool fadingFromSnapshot() const { return inTransition() && fromSnapshot_; }

    // The clips of a playing state with their times and weights (weights sum to 1);
    // returns how many of `out` were filled (0 for no state).
    int StateClips(const Playback& playback, const ClipOverrides& overrides,
                   std::array<ClipWeight, 2>& out) const;

  private:
    bool Holds(const AnimatorController::Transition& t) const;
    bool Fire(const AnimatorController::Transition& t);
    bool Begin(int state, float duration);
    float StateLength(const Playback& playback, const ClipOverrides& overrides) const;
    void Advance(Playback& playback, float deltaTime, const ClipOverrides& overrides) const;

    AnimatorControllerPtr controller_;
    std::vector<float> floats_;
    std::vector<char> bools_;
    Playback current_;
    Playback next_;
    float fadeElapsed_ = 0.f;
    float fadeDuration_ = 0.f;
    bool fromSnapshot_ = false;
};

// The clip `clip` stands for under `overrides` (itself when not overridden).
const AnimationClipPtr& ResolveClip(const AnimationClipPtr& clip, const ClipOverrides& overrides);

}  // namespace duel
