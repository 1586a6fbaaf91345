#pragma once
// AimSolver: bends a chain of bones so that an aim transform (a gun's muzzle) points at a
// target. It runs every frame in FramePhase::Puppets, after the animators have posed the
// skeleton and before the puppets read their targets (PuppetService), so the ragdoll
// follows the aimed pose; the bones get their animated pose back before the next
// animation.
//
// The solve: `iterations` passes over the chain, root first; each bone turns about its
// pivot, by its weight's share, so that the point of the aim line (the aim transform's
// local `axis`, +z by default) as far out as the target comes onto the target. It
// stops early once the aim is within `tolerance` degrees. The bones' local rotations are
// then the blend, by `positionWeight` (0..1), of their animated and solved rotations.
// A target nearer to the aim transform than it is to the chain cannot be reached exactly.
//
// Without an aim transform, a chain, or with positionWeight 0, it does nothing.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/puppet/AimBone.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace duel {

class PuppetService;
class Transform;
class TypeRegistry;

class AimSolver : public Component {
  public:
    // ---- Data ------------------------------------------------------------------------
    Ref<Transform> aimTransform;
    Ref<Transform> target;             // where to aim; null: targetPosition
    glm::vec3 targetPosition{0.0f};    // world space, used without a target
    glm::vec3 axis{0.0f, 0.0f, 1.0f};  // the aim transform's local pointing axis
    float positionWeight = 1.0f;       // 0..1
    int iterations = 10;
    float tolerance = 0.0f;  // degrees

    // The chain, root-most bone first. SetChain replaces it: each bone must be below the
    // one before it (and all below `root`, when given); otherwise the chain is refused
    // (false, a warning) and stays as it was. New bones take weight 1.
    bool SetChain(std::span<Transform* const> bones, Transform* root);
    const std::vector<AimBone>& bones() const { return bones_; }
    int boneCount() const { return static_cast<int>(bones_.size()); }
    Transform* GetBoneTransform(int index) const;
    float GetBoneWeight(int index) const;
    // Out-of-range indexes are ignored; weights are clamped to 0..1.
    void SetBoneWeight(int index, float weight);
    Transform* root() const { return root_.Get(); }

    float PositionWeight() const { return positionWeight; }
    void SetPositionWeight(float weight);

    // The angle, in degrees, between the aim axis and the direction to the target now
    // (180 without an aim transform).
    float AimError() const;
    // One solve now (what the Puppets phase runs).
    void Solve();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend void RegisterPuppetTypes(TypeRegistry& registry);

    glm::vec3 TargetPoint() const;

    std::vector<AimBone> bones_;
    Ref<Transform> root_;
    std::vector<glm::quat> animated_;  // scratch: the bones' local rotations before a solve
};

}  // namespace duel
