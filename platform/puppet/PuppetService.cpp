#include "platform/puppet/PuppetService.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/puppet/AimSolver.h"
#include "platform/puppet/Puppet.h"

#include <algorithm>

namespace duel {

namespace {

template <class T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<T>& r) { return r.Get() == &item || !r; }),
               list.end());
}

// Walks a list that callbacks may change: a copy (into `walked`, whose room is
// kept from frame to frame), skipping what went away meanwhile.
template <class T, class F>
void ForEachLive(const std::vector<Ref<T>>& list, std::vector<Ref<T>>& walked, F&& call) {
    walked.assign(list.begin(), list.end());
    for (const Ref<T>& r : walked) {
        if (T* item = r.Get(); item && item->isActiveAndEnabled()) call(*item);
    }
}

}  // namespace

PuppetService::PuppetService(World& world) : world_(world) {
    puppetsPhase_ = world.OnPhase(FramePhase::Puppets).Connect([this] { RunPuppetsPhase(); });
    restorePhase_ = world.OnPhase(FramePhase::Tweens).Connect([this] { RestoreBones(); });
}

PuppetService::~PuppetService() = default;

void PuppetService::RunPuppetsPhase() {
    ForEachLive(solvers_, solversWalked_, [](AimSolver& solver) { solver.Solve(); });
    const float dt = world_.time().deltaTime();
    ForEachLive(puppets_, puppetsWalked_, [dt](Puppet& puppet) { puppet.OnPuppetsPhase(dt); });
}

std::size_t PuppetService::IndexOfSaved(const Transform& bone) const {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        if (saved_[i].bone.Get() == &bone) return i;
    }
    return saved_.size();
}

PuppetService::Saved& PuppetService::Save(Transform& bone) {
    // Refs compare by identity: a dead bone's entry never matches a new bone that
    // took its address.
    const std::size_t index = IndexOfSaved(bone);
    if (index < saved_.size()) return saved_[index];
    Saved s;
    s.bone = Ref<Transform>(&bone);
    s.position = bone.localPosition();
    s.rotation = bone.localRotation();
    saved_.push_back(s);
    return saved_.back();
}

void PuppetService::SetBonePose(Transform& bone, const glm::vec3& position,
                                const glm::quat& rotation) {
    Saved& s = Save(bone);
    bone.SetPositionAndRotation(position, rotation);
    s.writtenPosition = bone.localPosition();
    s.writtenRotation = bone.localRotation();
}

void PuppetService::SetBoneLocalRotation(Transform& bone, const glm::quat& localRotation) {
    Saved& s = Save(bone);
    bone.SetLocalRotation(localRotation);
    s.writtenPosition = bone.localPosition();
    s.writtenRotation = bone.localRotation();
}

void PuppetService::Put(Saved& s) const {
    Transform* bone = s.bone.Get();
    if (!bone) return;
    // Only a bone still holding what we wrote: anything else was written on purpose.
    if (bone->localPosition() == s.writtenPosition && bone->localRotation() == s.writtenRotation) {
        bone->SetLocalPosition(s.position);
        bone->SetLocalRotation(s.rotation);
    }
}

void PuppetService::RestoreBone(Transform& bone) {
    const std::size_t index = IndexOfSaved(bone);
    if (index == saved_.size()) return;
    Put(saved_[index]);
    // Keep the list dense: the last entry takes the freed place.
    if (index + 1 != saved_.size()) saved_[index] = saved_.back();
    saved_.pop_back();
}

void PuppetService::RestoreBones() {
    // Local poses: the order does not matter.
    for (Saved& s : saved_) Put(s);
    saved_.clear();
}

void PuppetService::Add(AimSolver& solver) {
    Erase(solvers_, solver);
    solvers_.emplace_back(&solver);
}
void PuppetService::Remove(AimSolver& solver) {
    Erase(solvers_, solver);
}
void PuppetService::Add(Puppet& puppet) {
    Erase(puppets_, puppet);
    puppets_.emplace_back(&puppet);
}
void PuppetService::Remove(Puppet& puppet) {
    Erase(puppets_, puppet);
}

}  // namespace duel
