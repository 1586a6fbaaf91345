#pragma once
// TargetGroup: several transforms framed as one camera target.
//
// Each member has a weight and a radius (world units). The group's own transform
// sits at the members' weighted average position; the bounding radius is the
// smallest sphere about that centre holding every member's sphere. A member counts
// while its transform exists, its object is active in the hierarchy and its weight
// is above 0; with no member counting the group is empty and its transform stays
// where it was.
//
// The group moves its transform after animation every frame (LateUpdate) and again
// whenever Refresh is called; the virtual cameras refresh the groups they follow or
// look at before they place themselves, so they always see this frame's positions.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class Transform;

class TargetGroup : public Component {
  public:
    struct Target {
        Ref<Transform> target;
        float weight = 1.0f;
        float radius = 1.0f;
    };

    // The members, in order. Game code may rebuild the list at any time.
    std::vector<Target> targets;

    void AddMember(Transform* target, float weight, float radius);
    // Removes every entry for this transform.
    void RemoveMember(const Transform* target);
    // The index of the first entry for this transform, or -1.
    int FindMember(const Transform* target) const;

    // Recomputes the centre and radius from the members' current positions and moves
    // the group's transform to the centre.
    void Refresh();
    bool isEmpty() const { return empty_; }
    glm::vec3 center() const { return center_; }
    float boundingRadius() const { return radius_; }

    void LateUpdate() override { Refresh(); }

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.0f;
    bool empty_ = true;
};

}  // namespace duel
