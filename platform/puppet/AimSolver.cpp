/*
 * Bends a chain of bones in small turns until the axis of an aim transform points at a goal.
 * SetChain validates and stores the bones. Solve then records their animated local rotations,
 * turns the bones in place over several passes, and hands the blended result to the PuppetService.
 * Enabling the component registers it with that service, whose phase runs Solve. The passes read
 * live transforms, so each turn builds on the ones before it.
 */
#include "platform/puppet/AimSolver.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vector.h"
#include "platform/puppet/PuppetService.h"

#include <algorithm>
#include <cmath>

namespace duel {

bool AimSolver::SetChain(std::span<Transform* const> bones, Transform* root) {
    // The whole chain is checked before anything is stored, which is why a refusal leaves the old
    // chain intact.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Transform* bone = bones[i];
        // The first bone has no predecessor and is tested against the root alone. The inequality
        // rejects the same bone twice in a row, whatever IsChildOf answers for a transform and
        // itself.
        const bool placed = bone &&
                            (i == 0 || (bone != bones[i - 1] && bone->IsChildOf(*bones[i - 1]))) &&
                            (!root || bone->IsChildOf(*root));
        if (!placed) {
            log::Warning(
                "AimSolver on '{}': bone {} of the chain is missing or not below the one before it "
                "(and the root); the chain is unchanged",
                gameObject().name(), i);
            return false;
        }
    }
    // An empty span passes the loop, so it clears the chain and still returns true.
    bones_.clear();
    for (Transform* bone : bones) bones_.push_back(AimBone{Ref<Transform>(bone), 1.0f});
    root_ = Ref<Transform>(root);
    return true;
}

Transform* AimSolver::GetBoneTransform(int index) const {
    if (index < 0 || index >= boneCount()) return nullptr;
    return bones_[static_cast<std::size_t>(index)].transform.Get();
}

float AimSolver::GetBoneWeight(int index) const {
    if (index < 0 || index >= boneCount()) return 0.0f;
    return bones_[static_cast<std::size_t>(index)].weight;
}

void AimSolver::SetBoneWeight(int index, float weight) {
    if (index < 0 || index >= boneCount()) return;
    bones_[static_cast<std::size_t>(index)].weight = std::clamp(weight, 0.0f, 1.0f);
}

void AimSolver::SetPositionWeight(float weight) {
    positionWeight = std::clamp(weight, 0.0f, 1.0f);
}

glm::vec3 AimSolver::TargetPoint() const {
    // A target that has died reads as null, and the aim then falls back to targetPosition.
    if (const Transform* t = target.Get()) return t->position();
    return targetPosition;
}

float AimSolver::AimError() const {
    const Transform* aim = aimTransform.Get();
    if (!aim) return 180.0f;
    return Angle(aim->rotation() * axis, TargetPoint() - aim->position());
}

void AimSolver::Solve() {
    Transform* aim = aimTransform.Get();
    const float weight = std::clamp(positionWeight, 0.0f, 1.0f);
    // Written as a negated comparison so that a NaN axis length is refused along with a zero one.
    if (!aim || bones_.empty() || weight <= 0.0f || !(glm::length(axis) > 0.0f)) return;
    for (const AimBone& b : bones_) {
        if (!b.transform) return;  // a bone died: nothing sensible to bend
    }
    const glm::vec3 goal = TargetPoint();
    animated_.clear();
    for (const AimBone& b : bones_) animated_.push_back(b.transform->localRotation());

    for (int pass = 0; pass < std::max(iterations, 1); ++pass) {
        for (const AimBone& b : bones_) {
            if (b.weight <= 0.0f) continue;
            // Turn about the bone's pivot the point of the aim line as far out as the goal
            // onto the goal: this accounts for the lever of the aim transform, so near
            // goals converge as well as far ones.
            const glm::vec3 origin = aim->position();
            const float reach = glm::length(goal - origin);
            // On the goal there is no direction to turn to. The break leaves this pass only, not
            // the outer loop.
            if (reach < 1e-5f) break;
            const glm::vec3 pivot = b.transform->position();
            const glm::vec3 onLine = origin + NormalizedOrZero(aim->rotation() * axis) * reach;
            glm::quat turn = FromToRotation(onLine - pivot, goal - pivot);
            // A share of the turn: at weight 0.5 a 40 degree turn becomes 20, and later passes
            // work on what remains.
            if (b.weight < 1.0f) turn = Slerp(IdentityRotation(), turn, b.weight);
            b.transform->SetRotation(turn * b.transform->rotation());
        }
        if (tolerance > 0.0f && AimError() <= tolerance) break;
    }

    // Blend and write through the service, so the animated pose comes back next frame.
    PuppetService& service = world().Get<PuppetService>();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Transform& bone = *bones_[i].transform;
        const glm::quat solved = bone.localRotation();
        // The solved rotation is read first, then the animated one is put back, so the service
        // meets the animated pose on the bone when it writes. With weight 0.25, a bone solved 40
        // degrees away ends 10 degrees from its animation.
        bone.SetLocalRotation(animated_[i]);
        service.SetBoneLocalRotation(bone,
                                     weight >= 1.0f ? solved : Slerp(animated_[i], solved, weight));
    }
}

void AimSolver::OnEnable() {
    world().Get<PuppetService>().Add(*this);
}

void AimSolver::OnDisable() {
    if (PuppetService* service = world().TryGet<PuppetService>()) service->Remove(*this);
}

}  // namespace duel
