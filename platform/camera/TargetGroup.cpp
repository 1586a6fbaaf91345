/*
 * Keeps a group's transform at the weighted centre of its counting members, with a radius that
 * encloses their spheres. Refresh does all the work, and the getters return what it last stored;
 * adding or removing a member changes nothing there until the next Refresh.
 */
#include "platform/camera/TargetGroup.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace duel {

namespace {
bool Counts(const TargetGroup::Target& t) {
    const Transform* tr = t.target.Get();
    return tr && tr->gameObject().activeInHierarchy() && t.weight > 0.0f;
}
}  // namespace

void TargetGroup::AddMember(Transform* target, float weight, float radius) {
    if (!target) return;
    targets.push_back(Target{Ref<Transform>(target), weight, radius});
}

void TargetGroup::RemoveMember(const Transform* target) {
    std::erase_if(targets, [&](const Target& t) { return t.target.Get() == target; });
}

int TargetGroup::FindMember(const Transform* target) const {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].target.Get() == target) return static_cast<int>(i);
    }
    return -1;
}

void TargetGroup::Refresh() {
    glm::vec3 sum{0.0f};
    float weight = 0.0f;
    for (const Target& t : targets) {
        if (!Counts(t)) continue;
        sum += t.target->position() * t.weight;
        weight += t.weight;
    }
    empty_ = weight <= 0.0f;
    if (empty_) {
        radius_ = 0.0f;
        center_ = transform().position();
        return;
    }
    // The centre must be final before radii are measured from it, hence the second pass. Members
    // of radius 1 at x = 0 (weight 1) and x = 4 (weight 3) give centre 3 and radius max(3 + 1, 1 +
    // 1) = 4.
    center_ = sum / weight;
    radius_ = 0.0f;
    for (const Target& t : targets) {
        if (!Counts(t)) continue;
        radius_ = std::max(radius_,
                           glm::distance(t.target->position(), center_) + std::max(t.radius, 0.0f));
    }
    transform().SetPosition(center_);
}

}  // namespace duel
