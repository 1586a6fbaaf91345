/*
 * Drives bone transforms from a state machine: Advance steps the machine, samples the clips of the
 * playing states into poses, blends them and writes the result over each bone's rest pose. Poses
 * are arrays parallel to bones_, which grows as clips name new bones and is emptied only by
 * Rebind, so an index stays valid in between. Playing, fading and setting parameters only change
 * the machine; transforms move in ApplyPose and Rebind. Most entry points first call
 * SyncController, so a replaced controller takes effect before it is used.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/StringToHash.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"

#include <glm/common.hpp>

namespace duel {

namespace {

void BlendInto(std::vector<BonePose>& a, const std::vector<BonePose>& b, float w) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i].rotation = Slerp(a[i].rotation, b[i].rotation, w);
        a[i].position = glm::mix(a[i].position, b[i].position, w);
    }
}

}  // namespace

// --- Parameters --------------------------------------------------------------

void Animator::SyncController() const {
    // Compares pointers, so another controller object resets the machine even if its name is the
    // same. Const getters call this too, which is why machine_ is mutable.
    if (machine_.controller() != controller) machine_.Reset(controller);
}

void Animator::WarnMissingParameter(std::string label) const {
    // The set is never cleared, so a label stays silent after its first warning even when the
    // controller changes. Lookups by hash and by name have different labels and warn separately.
    if (!warned_.insert(label).second) return;
    log::Warning("Animator on \"{}\": no parameter {} in controller \"{}\"", gameObject().name(),
                 label, controller ? controller->name() : std::string("(none)"));
}

int Animator::ParameterIndex(int hash) const {
    SyncController();
    const int index = controller ? controller->FindParameter(hash) : -1;
    if (index < 0) WarnMissingParameter(fmt::format("with hash {}", hash));
    return index;
}

int Animator::ParameterIndex(std::string_view name) const {
    SyncController();
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0) WarnMissingParameter(fmt::format("\"{}\"", name));
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    machine_.SetFloat(ParameterIndex(name), value);
}
void Animator::SetFloat(int hash, float value) {
    machine_.SetFloat(ParameterIndex(hash), value);
}
float Animator::GetFloat(std::string_view name) const {
    return machine_.GetFloat(ParameterIndex(name));
}
float Animator::GetFloat(int hash) const {
    return machine_.GetFloat(ParameterIndex(hash));
}
void Animator::SetBool(std::string_view name, bool value) {
    machine_.SetBool(ParameterIndex(name), value);
}
void Animator::SetBool(int hash, bool value) {
    machine_.SetBool(ParameterIndex(hash), value);
}
bool Animator::GetBool(std::string_view name) const {
    return machine_.GetBool(ParameterIndex(name));
}
bool Animator::GetBool(int hash) const {
    return machine_.GetBool(ParameterIndex(hash));
}
// A trigger is written as a bool parameter: setting it stores true and resetting it stores false.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}
void Animator::SetTrigger(int hash) {
    SetBool(hash, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}
void Animator::ResetTrigger(int hash) {
    SetBool(hash, false);
}

bool Animator::HasParameter(std::string_view name) const {
    // Asks the controller directly, so probing for a parameter causes no warning.
    return controller && controller->FindParameter(name) >= 0;
}

// The map is handed to the machine on every Advance, so a change shows at the next step. Removing
// an override that does not exist does nothing.
void Animator::SetClipOverride(std::string_view clipName, AnimationClipPtr clip) {
    if (clip) {
        clipOverrides.insert_or_assign(std::string(clipName), std::move(clip));
    } else if (const auto it = clipOverrides.find(clipName); it != clipOverrides.end()) {
        clipOverrides.erase(it);
    }
}

// --- States ------------------------------------------------------------------

void Animator::Rebind() {
    // Rest poses go back before the list is cleared. Otherwise the next binding would take the
    // animated pose as the new rest pose. Bones whose transform is gone are skipped.
    for (const Bone& bone : bones_) {
        if (Transform* t = bone.transform.Get()) {
            t->SetLocalPosition(bone.restPosition);
            t->SetLocalRotation(bone.restRotation);
        }
    }
    // The index map and the clip bindings hold positions in bones_, and the poses are sized by it,
    // so they must be cleared together.
    bones_.clear();
    boneIndex_.clear();
    bindings_.clear();
    output_.clear();
    snapshot_.clear();
    machine_.Reset(controller);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Syncing comes first; a reset left for the next Advance would throw away the state started
    // here.
    SyncController();
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        log::Warning("Animator on \"{}\": no state named \"{}\"", gameObject().name(), state);
        return;
    }
    machine_.Play(index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration) {
    SyncController();
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        log::Warning("Animator on \"{}\": no state named \"{}\"", gameObject().name(), state);
        return;
    }
    // When the machine returns true, the last pose is frozen, and Advance fades from that copy
    // while fadingFromSnapshot() holds.
    if (machine_.CrossFade(index, duration)) snapshot_ = output_;
}

std::string_view Animator::currentStateName() const {
    SyncController();
    const int s = machine_.current().state;
    // The view points into the controller's own state name, so it must not outlive that
    // controller.
    return s >= 0 ? std::string_view(controller->states()[static_cast<std::size_t>(s)].name)
                  : std::string_view();
}

std::string_view Animator::nextStateName() const {
    const int s = machine_.next().state;
    return s >= 0 && controller
               ? std::string_view(controller->states()[static_cast<std::size_t>(s)].name)
               : std::string_view();
}

// --- Bones and poses ---------------------------------------------------------

int Animator::BindBone(std::string_view name) {
    // Misses are remembered as -1 as well, so each name is searched for once. A bone added to the
    // body later is not noticed until Rebind.
    if (const auto it = boneIndex_.find(std::string(name)); it != boneIndex_.end())
        return it->second;
    Transform* t = gameObject().name() == name ? &transform() : transform().FindDeep(name);
    int index = -1;
    if (t) {
        index = static_cast<int>(bones_.size());
        bones_.push_back(
            {std::string(name), Ref<Transform>(t), t->localPosition(), t->localRotation()});
        // A bone joins every pose at rest; the snapshot too, so a crossfade stays sized.
        output_.resize(bones_.size());
        snapshot_.resize(bones_.size());
    }
    boneIndex_.emplace(std::string(name), index);
    return index;
}

Transform* Animator::FindBone(std::string_view bone) const {
    // A name already looked up answers from the index, including a remembered miss, so the result
    // matches what playback uses.
    if (const auto it = boneIndex_.find(std::string(bone)); it != boneIndex_.end()) {
        return it->second >= 0 ? bones_[static_cast<std::size_t>(it->second)].transform.Get()
                               : nullptr;
    }
    // Not bound: looked up only, so that asking does not make the animator hold it.
    return gameObject().name() == bone ? &transform() : transform().FindDeep(bone);
}

const Animator::ClipBinding& Animator::Binding(const AnimationClipPtr& clip) {
    auto it = bindings_.find(clip.get());
    if (it != bindings_.end()) return it->second;
    ClipBinding binding{clip, {}};
    // Entry t belongs to track t. If a clip has tracks Hips and Tail and the body lacks Tail, a
    // first binding gives [0, -1].
    for (const BoneTrack& track : clip->tracks())
        binding.trackBones.push_back(BindBone(track.bone));
    return bindings_.emplace(clip.get(), std::move(binding)).first->second;
}

void Animator::SampleClip(const AnimatorStateMachine::ClipWeight& cw, Pose& out) {
    const ClipBinding& binding = Binding(cw.clip);  // may add bones: size `out` afterwards
    // Every bone starts from a default pose, so nothing is left over from the previous frame for
    // bones the clip does not key.
    out.assign(bones_.size(), BonePose{});
    for (std::size_t t = 0; t < binding.trackBones.size(); ++t) {
        const int bone = binding.trackBones[t];
        if (bone >= 0) out[static_cast<std::size_t>(bone)] = cw.clip->Sample(t, cw.time);
    }
}

void Animator::SampleState(const AnimatorStateMachine::Playback& playback, Pose& out) {
    std::array<AnimatorStateMachine::ClipWeight, 2> clips;
    const int n = machine_.StateClips(playback, clipOverrides, clips);
    if (n == 0) {
        out.assign(bones_.size(), BonePose{});
        return;
    }
    SampleClip(clips[0], out);
    if (n == 2) {
        // scratchB_ is used because `out` may be scratchA_ when Advance samples the state fading
        // out.
        SampleClip(clips[1], scratchB_);
        out.resize(bones_.size());  // the second clip may have bound more bones
        // Only the second weight is needed: at 0.3 the result is 70% first clip and 30% second.
        BlendInto(out, scratchB_, clips[1].weight);
    }
}

// Computes from the stored rest pose, not from the current transform, so offsets do not pile up
// over frames. A rest y of 1 with an offset of -0.04 gives 0.96 each time.
void Animator::ApplyPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Transform* t = bones_[i].transform.Get();
        if (!t) continue;
        t->SetLocalRotation(bones_[i].restRotation * output_[i].rotation);
        t->SetLocalPosition(bones_[i].restPosition + output_[i].position);
    }
}

void Animator::Advance(float deltaTime) {
    SyncController();
    if (!controller) return;
    // The copy must be made before sampling overwrites output_, which still holds the pose of the
    // previous step.
    if (machine_.Step(deltaTime * speed, clipOverrides)) snapshot_ = output_;

    if (machine_.inTransition()) {
        if (machine_.fadingFromSnapshot()) {
            scratchA_ = snapshot_;
        } else {
            SampleState(machine_.current(), scratchA_);
        }
        SampleState(machine_.next(), output_);
        scratchA_.resize(bones_.size());  // bones bound by the state fading in start at rest
        snapshot_.resize(bones_.size());
        // output_ = mix(source, destination, w), computed in place on the source.
        BlendInto(scratchA_, output_, machine_.transitionWeight());
        // The blend was built in scratchA_; swapping makes it the output without copying. At
        // weight 0.25 it is 75% source and 25% destination.
        output_.swap(scratchA_);
    } else {
        SampleState(machine_.current(), output_);
    }
    // ApplyPose indexes output_ by bone, so both must have the same length here.
    output_.resize(bones_.size());
    ApplyPose();
}

void Animator::OnEnable() {
    // The handler captures `this`, so the connection is kept for OnDisable to cut. The clock is
    // chosen on every frame, which lets useUnscaledTime change while enabled.
    phase_ = world().OnPhase(FramePhase::Animation).Connect([this] {
        const Time& time = world().time();
        Advance(useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
    });
}

void Animator::OnDisable() {
    // Only stops the updates: the bones keep the last pose written, and the machine keeps its
    // state for the next OnEnable.
    phase_.Disconnect();
}

}  // namespace duel
