/*
 * Advances a single number, the distance along a spline, and derives the transform from it. Update
 * works out the stretch covered this frame, gathers the triggers inside it and visits them in
 * order before settling on the final distance. Callbacks run in the middle of that walk and may
 * change the follower, so after each one Halted checks the attach serial and the live settings.
 * Triggers cut off at the halting spot wait in pending_ for a later forward Update.
 */
#include "platform/path/PathFollower.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/path/SplinePath.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace duel {

SplinePath* PathFollower::path() const {
    return path_.Get();
}

void PathFollower::AttachToPath(SplinePath* newPath, float distance, bool enableTriggers) {
    if (newPath != path_.Get())
        Detach();  // attaching again to the same path keeps its place among the followers
    if (!newPath) return;
    path_ = newPath;
    newPath->AddFollower(*this);
    distance_ = std::clamp(distance, 0.f, newPath->length());
    triggersEnabled_ = enableTriggers;
    endReached_ = false;
    pending_.clear();
    // Bumped for the same path too, so a callback that restarts this path is noticed although the
    // pointer is unchanged.
    ++attachSerial_;
}

void PathFollower::Detach() {
    if (SplinePath* p = path_.Get()) p->RemoveFollower(*this);
    path_.Reset();
    distance_ = 0.f;
    endReached_ = false;
    pending_.clear();
    ++attachSerial_;
}

void PathFollower::SetDistance(float distance) {
    SplinePath* p = path_.Get();
    if (!p) return;
    distance_ = std::clamp(distance, 0.f, p->length());
    if (distance_ < p->length()) endReached_ = false;
    pending_.clear();
}

void PathFollower::Place(SplinePath& p) {
    transform().SetPosition(p.GetPositionAtDistance(distance_));
    if (!applyDirectionRotation) return;
    glm::vec3 dir = p.GetDirectionAtDistance(distance_);
    if (followSpeed < 0.f) dir = -dir;
    dir.y = 0.f;
    // A near-vertical stretch leaves almost nothing once y is dropped, so the previous rotation
    // stays.
    if (glm::dot(dir, dir) > 1e-8f) transform().SetRotation(LookRotation(dir));
}

bool PathFollower::Halted(const SplinePath& p, unsigned attachSerial) const {
    return attachSerial != attachSerial_ || path_.Get() != &p || !follow || followSpeed == 0.f ||
           !isActiveAndEnabled();
}

void PathFollower::Update() {
    SplinePath* p = path_.Get();
    if (!p || !follow) return;
    const float length = p->length();
    const float from = distance_;
    const float to = std::clamp(from + followSpeed * world().time().deltaTime(), 0.f, length);
    // Standing still leaves the transform alone, so that a stopped walker may turn
    // (to face an opponent, say) while it stays attached.
    if (to == from) return;
    const unsigned serial = attachSerial_;

    if (triggersEnabled_ && to > from) {
        // Triggers left unpassed by a halt at this very distance come first.
        std::vector<Passed> passed = std::move(pending_);
        pending_.clear();
        for (std::size_t g = 0; g < p->triggerGroups.size(); ++g) {
            const auto& distances = p->triggerGroups[g].distances;
            for (std::size_t i = 0; i < distances.size(); ++i) {
                const float d = p->TriggerDistance(distances[i]);
                // Open at the start and closed at the end, so a trigger exactly on the boundary
                // between two frames is raised by the first and not again by the second.
                if (d > from && d <= to)
                    passed.push_back({d, static_cast<int>(g), static_cast<int>(i)});
            }
        }
        std::stable_sort(passed.begin(), passed.end(),
                         [](const Passed& a, const Passed& b) { return a.distance < b.distance; });
        for (std::size_t k = 0; k < passed.size(); ++k) {
            const Passed hit = passed[k];
            // An earlier callback may have removed groups since the hits were gathered.
            if (static_cast<std::size_t>(hit.group) >= p->triggerGroups.size()) continue;
            distance_ = hit.distance;
            Place(*p);
            // Copied: the callback may edit the path's groups.
            const auto callback = p->triggerGroups[static_cast<std::size_t>(hit.group)].onTrigger;
            if (callback) callback(PathTriggerEvent{p, this, hit.group, hit.trigger, hit.distance});
            if (Halted(*p, serial)) {
                // Triggers at the same spot have not been passed yet: they go when the walk
                // resumes.
                if (serial == attachSerial_) {
                    // With triggers at 3, 3 and 4, a halt at the first stores the second; the
                    // range test finds the one at 4 again while distance_ stays at 3. After a new
                    // attach the leftovers belong to the old walk and are dropped.
                    for (std::size_t j = k + 1;
                         j < passed.size() && passed[j].distance == hit.distance; ++j) {
                        pending_.push_back(passed[j]);
                    }
                }
                return;
            }
        }
    }

    distance_ = to;
    if (to < length) endReached_ = false;
    Place(*p);
    if (to >= length && !endReached_ && followSpeed > 0.f) {
        // Set before emitting, so that a handler which attaches again keeps its freshly cleared
        // flag.
        endReached_ = true;
        onEndReached.Emit(transform().position());
    }
}

void PathFollower::OnDestroy() {
    Detach();
}

}  // namespace duel
