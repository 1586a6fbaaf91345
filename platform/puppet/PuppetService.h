#pragma once
// PuppetService: runs the aim solvers and the puppets of a World in FramePhase::Puppets,
// in this order: every live AimSolver (in the order they were switched on) bends its
// chain of the animated skeleton, then every live Puppet reads its targets (so it follows
// the aimed pose) and shows its bodies on the skeleton.
//
// It also keeps the animation from being read back: a bone written through SetBonePose
// or SetBoneLocalRotation gets back, before the next frame's animators run (in
// FramePhase::Tweens, the phase before FramePhase::Animation), the local pose it had
// before the first such write of the frame, unless something else (an animator rebind,
// game code) wrote it since.
//
// Made on first use by the components (world.Get<PuppetService>()).

#include "platform/base/Signal.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldService.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace duel {

class AimSolver;
class Puppet;
class Transform;

class PuppetService : public WorldService {
  public:
    explicit PuppetService(World& world);
    ~PuppetService() override;

    World& world() const { return world_; }

    // Writes a bone for this frame (world pose, or local rotation); see above.
    void SetBonePose(Transform& bone, const glm::vec3& position, const glm::quat& rotation);
    void SetBoneLocalRotation(Transform& bone, const glm::quat& localRotation);
    // Gives `bone` its pose from before this frame's writes now (nothing when it has none).
    void RestoreBone(Transform& bone);
    // Every written bone at once (what runs before the animators).
    void RestoreBones();
    // How many bones wait for their pose to come back.
    std::size_t savedBoneCount() const { return saved_.size(); }

    // The Puppets phase as the frame loop runs it (tests and tools may call it).
    void RunPuppetsPhase();

  private:
    friend class AimSolver;
    friend class Puppet;

    struct Saved {
        Ref<Transform> bone;
        glm::vec3 position{0.0f};  // local, before the frame's writes
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 writtenPosition{0.0f};  // local, after the last write
        glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    Saved& Save(Transform& bone);
    std::size_t IndexOfSaved(const Transform& bone) const;  // saved_.size() when none
    void Put(Saved& saved) const;

    void Add(AimSolver& solver);
    void Remove(AimSolver& solver);
    void Add(Puppet& puppet);
    void Remove(Puppet& puppet);

    World& world_;
    Connection puppetsPhase_;
    Connection restorePhase_;
    std::vector<Ref<AimSolver>> solvers_;
    std::vector<Ref<Puppet>> puppets_;
    // A few dozen bones a frame: a linear search beats a map, and a cleared vector
    // keeps its room, so a steady frame allocates nothing.
    std::vector<Saved> saved_;
    // The lists as walked this frame (callbacks may change the lists themselves).
    std::vector<Ref<AimSolver>> solversWalked_;
    std::vector<Ref<Puppet>> puppetsWalked_;
};

}  // namespace duel
