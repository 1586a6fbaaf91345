// Ray casts, sphere casts and sphere overlaps.
//
// Queries run on the world's own exact geometry (WorldShape) rather than on Bullet's
// casts: Bullet's sweeps approximate through collision margins and have no notion of an
// unlimited length, while the game relies on exact contact points and on "unlimited"
// casts. Each query walks the colliders in slot order behind a bounds test; the game's
// scenes hold a few hundred colliders at most.

#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Whether a ray can reach a box grown by `grow` within maxT. Conservative: the box is
// grown a little more, by more the farther the origin, so that single-precision slabs
// never reject what the exact test would hit.
bool RayReachesBox(glm::vec3 o, glm::vec3 d, const Aabb& box, float grow, float maxT) {
    const glm::vec3 a = glm::abs(o);
    const float slack = grow + 1e-3f + 1e-6f * std::max({a.x, a.y, a.z});
    const glm::vec3 lo = box.min - glm::vec3(slack);
    const glm::vec3 hi = box.max + glm::vec3(slack);
    float tEnter = 0.0f;
    float tExit = maxT;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        const float inv = 1.0f / d[i];
        float t1 = (lo[i] - o[i]) * inv;
        float t2 = (hi[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    return true;
}

// False for a zero or non-finite direction, a negative or NaN length, a bad radius.
bool ValidCast(glm::vec3 origin, glm::vec3& direction, float radius, float maxDistance) {
    const float length = glm::length(direction);
    if (!Finite(origin) || !std::isfinite(length) || length < 1e-12f) return false;
    if (!(maxDistance >= 0.0f) || !(radius >= 0.0f) || !std::isfinite(radius)) return false;
    direction /= length;
    return true;
}

}  // namespace

RaycastHit PhysicsWorld::Impl::MakeHit(std::uint32_t slot, float distance, glm::vec3 point,
                                       glm::vec3 normal) const {
    RaycastHit hit;
    hit.distance = distance;
    hit.point = point;
    hit.normal = normal;
    const ContactEvent::Side side = SideOf(slot);
    hit.collider = side.collider;
    hit.body = side.body;
    hit.colliderUserValue = side.colliderUserValue;
    hit.bodyUserValue = side.bodyUserValue;
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::Impl::CastFirst(glm::vec3 origin, glm::vec3 direction,
                                                        float radius, float maxDistance,
                                                        const QueryFilter& filter) {
    if (!ValidCast(origin, direction, radius, maxDistance)) return std::nullopt;
    RefreshPoses();
    std::uint32_t bestSlot = kNoSlot;
    float best = maxDistance;
    for (std::uint32_t i = 0; i < colliders.Capacity(); ++i) {
        if (!colliders.Alive(i)) continue;
        const Collider& c = colliders[i];
        if (!Visible(c, filter) || !RayReachesBox(origin, direction, c.bounds, radius, best))
            continue;
        // Colliders the cast starts in are not hit (as in the engine the game was made for).
        const glm::vec3 near = c.world.ClosestPoint(origin);
        if (glm::distance(near, origin) <= radius) continue;
        const float t = c.world.Sweep(origin, direction, radius, best);
        if (t >= 0.0f && (bestSlot == kNoSlot || t < best)) {
            best = t;
            bestSlot = i;
        }
    }
    if (bestSlot == kNoSlot) return std::nullopt;
    const WorldShape& shape = colliders[bestSlot].world;
    const glm::vec3 center = origin + direction * best;
    if (radius <= 0.0f) return MakeHit(bestSlot, best, center, shape.SurfaceNormal(center));
    const glm::vec3 point = shape.ClosestPoint(center);
    const glm::vec3 away = center - point;
    const float length = glm::length(away);
    return MakeHit(bestSlot, best, point,
                   length > 1e-9f ? away / length : shape.SurfaceNormal(point));
}

void PhysicsWorld::Impl::CastAll(glm::vec3 origin, glm::vec3 direction, float radius,
                                 float maxDistance, const QueryFilter& filter,
                                 std::vector<RaycastHit>& hits) {
    hits.clear();
    if (!ValidCast(origin, direction, radius, maxDistance)) return;
    RefreshPoses();
    for (std::uint32_t i = 0; i < colliders.Capacity(); ++i) {
        if (!colliders.Alive(i)) continue;
        const Collider& c = colliders[i];
        if (!Visible(c, filter) ||
            !RayReachesBox(origin, direction, c.bounds, radius, maxDistance)) {
            continue;
        }
        const glm::vec3 near = c.world.ClosestPoint(origin);
        if (glm::distance(near, origin) <= radius) {
            hits.push_back(MakeHit(i, 0.0f, near, -direction));  // overlapping at the start
            continue;
        }
        const float t = c.world.Sweep(origin, direction, radius, maxDistance);
        if (t < 0.0f) continue;
        const glm::vec3 center = origin + direction * t;
        if (radius <= 0.0f) {
            hits.push_back(MakeHit(i, t, center, c.world.SurfaceNormal(center)));
            continue;
        }
        const glm::vec3 point = c.world.ClosestPoint(center);
        const glm::vec3 away = center - point;
        const float length = glm::length(away);
        hits.push_back(
            MakeHit(i, t, point, length > 1e-9f ? away / length : c.world.SurfaceNormal(point)));
    }
    // Stable, so equal distances stay in slot order; an insertion sort because a cast
    // meets a handful of colliders and std::stable_sort would take a heap buffer.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const RaycastHit hit = hits[i];
        std::size_t j = i;
        for (; j > 0 && hit.distance < hits[j - 1].distance; --j) hits[j] = hits[j - 1];
        hits[j] = hit;
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance,
                                                const QueryFilter& filter) const {
    return impl_->CastFirst(origin, direction, 0.0f, maxDistance, filter);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius,
                                                   glm::vec3 direction, float maxDistance,
                                                   const QueryFilter& filter) const {
    return impl_->CastFirst(origin, direction, radius, maxDistance, filter);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius,
                                                    glm::vec3 direction, float maxDistance,
                                                    const QueryFilter& filter) const {
    std::vector<RaycastHit> hits;
    impl_->CastAll(origin, direction, radius, maxDistance, filter, hits);
    return hits;
}

void PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                 float maxDistance, const QueryFilter& filter,
                                 std::vector<RaycastHit>& hits) const {
    impl_->CastAll(origin, direction, radius, maxDistance, filter, hits);
}

std::vector<ColliderHandle> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius,
                                                        const QueryFilter& filter) const {
    std::vector<ColliderHandle> result;
    OverlapSphere(center, radius, filter, result);
    return result;
}

void PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, const QueryFilter& filter,
                                 std::vector<ColliderHandle>& result) const {
    result.clear();
    if (!Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return;
    Impl& w = *impl_;
    w.RefreshPoses();
    const Aabb reach{center - glm::vec3(radius), center + glm::vec3(radius)};
    for (std::uint32_t i = 0; i < w.colliders.Capacity(); ++i) {
        if (!w.colliders.Alive(i)) continue;
        const Impl::Collider& c = w.colliders[i];
        if (!Impl::Visible(c, filter)) continue;
        if (glm::any(glm::lessThan(c.bounds.max, reach.min)) ||
            glm::any(glm::greaterThan(c.bounds.min, reach.max))) {
            continue;
        }
        const glm::vec3 near = c.world.ClosestPoint(center);
        if (glm::distance(near, center) <= radius) result.push_back(w.ColliderHandleOf(i));
    }
}

}  // namespace duel
