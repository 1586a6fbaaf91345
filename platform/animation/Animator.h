#pragma once
// Animator: plays an AnimatorController's state machine on the bones under its game
// object. Each frame, in FramePhase::Animation (after Update, routines and tweens,
// before LateUpdate), a live animator takes the transitions its parameters call for,
// advances its states by the frame's game time (real time with useUnscaledTime)
// times `speed`, and writes the blended pose into the bone transforms.
//
// Bones are found by name: the animator's own object and its descendants (depth
// first, the first of a name wins), bound the first time a playing clip names them.
// Binding remembers each bone's local position and rotation as its rest pose; a clip
// pose is applied on top of it (local rotation = rest * pose rotation, local position
// = rest + pose offset). A bound bone that the playing clips do not key is held at
// rest. Bones the controller never plays are left alone, as are missing bones.
//
// Parameters (by name or by StringToHash of the name) belong to the controller: a
// name it lacks is ignored with one warning per animator and name. Triggers stay set
// until a transition uses them (or ResetTrigger).
//
// Clip overrides replace a clip, by its name, wherever the controller plays it (a skin
// swapping the victory dance); a clip playing when its override changes continues at
// the same normalized time in the new clip.
//
// Root motion: `applyRootMotion` is stored for the game to set and read; clips carry
// no root motion, so the animator never moves its own object either way.
//
// Fields are plain and public so that data can set them; `controller` may be replaced
// at any time (the animator then starts over: defaults and the default state).

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/animation/BonePose.h"
#include "platform/base/Signal.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace duel {

class Animator : public Component {
  public:
    AnimatorControllerPtr controller;
    float speed = 1.f;             // playback rate; 0 freezes the pose (and crossfades)
    bool applyRootMotion = false;  // stored only (see above)
    bool useUnscaledTime = false;  // advance by real time (menus that play while time is stopped)
    ClipOverrides clipOverrides;

    // Parameters. Getters of unknown names read 0 / false.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;  // also reads a trigger: set and not yet used
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    bool HasParameter(std::string_view name) const;

    // Replaces the clip named `clipName` by `clip` (null removes the override).
    void SetClipOverride(std::string_view clipName, AnimationClipPtr clip);
    void ClearClipOverrides() { clipOverrides.clear(); }

    // Back to the default pose and state: bound bones return to their rest pose and
    // are found again (a new body's bones are picked up), parameters take their
    // defaults, the default state plays from its start.
    void Rebind();
    // Jumps to a state by name (no crossfade); unknown names warn and do nothing.
    void Play(std::string_view state, float normalizedTime = 0.f);
    // Crossfades to a state by name over `duration` seconds.
    void CrossFade(std::string_view state, float duration);

    // The state playing (fading out while in a crossfade), and the one fading in.
    std::string_view currentStateName() const;
    std::string_view nextStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    bool IsInTransition() const { return machine_.inTransition(); }
    // Weight of the state fading in (0 when not in a crossfade).
    float transitionWeight() const { return machine_.transitionWeight(); }
    float currentNormalizedTime() const { return machine_.current().normalizedTime; }

    // The transform this animator drives (or would drive) for `bone`, or null.
    Transform* FindBone(std::string_view bone) const;

    // One animation step of `deltaTime` seconds (before `speed`); what the frame loop
    // calls for a live animator. Does nothing without a controller.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Bone {
        std::string name;
        Ref<Transform> transform;
        glm::vec3 restPosition{0.f};
        glm::quat restRotation{1.f, 0.f, 0.f, 0.f};
    };
    struct ClipBinding {
        AnimationClipPtr clip;        // kept so that the key below cannot be reused
        std::vector<int> trackBones;  // bone index per track, -1 when the body lacks it
    };
    using Pose = std::vector<BonePose>;

    // Starts over when `controller` was replaced since the last look.
    void SyncController() const;
    int ParameterIndex(int hash) const;
    int ParameterIndex(std::string_view name) const;
    void WarnMissingParameter(std::string label) const;
    int BindBone(std::string_view name);
    const ClipBinding& Binding(const AnimationClipPtr& clip);
    void SampleState(const AnimatorStateMachine::Playback& playback, Pose& out);
    void SampleClip(const AnimatorStateMachine::ClipWeight& clip, Pose& out);
    void ApplyPose();

    mutable AnimatorStateMachine machine_;
    mutable std::set<std::string, std::less<>> warned_;
    std::vector<Bone> bones_;
    std::unordered_map<std::string, int> boneIndex_;
    std::unordered_map<const AnimationClip*, ClipBinding> bindings_;
    Pose output_, snapshot_, scratchA_, scratchB_;
    Connection phase_;
};

}  // namespace duel
