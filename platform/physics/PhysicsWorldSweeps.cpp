// Trigger contacts of sweeping bodies along the whole of their move.
//
// A bullet at 30 m/s moves 0.6 m a step, more than a forearm or a bottle is thick: the
// overlap test where each step leaves it would miss them. So each trigger collider of a
// sweeping body is swept, as a sphere of its smallest radius, from its centre where the
// step began to where it ends, and everything it meets on the way touches it in this
// step, as if it had overlapped it. Contact points are not made for these pairs: trigger
// events carry none.
//
// What the sweep meets right at its start is left out: it lay there when the last step
// was looked at, which reported it then (or found it not touching, e.g. the muzzle a
// bullet leaves).

#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace duel {

namespace {

float SmallestRadius(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderGeometry::Shape::Sphere:
        case ColliderGeometry::Shape::Capsule:
            return g.radius;
        case ColliderGeometry::Shape::Box:
            return 0.5f * std::min({g.size.x, g.size.y, g.size.z});
    }
    return 0.0f;
}

}  // namespace

void PhysicsWorld::Impl::SampleSweeps() {
    for (const Sweep& sweep : sweeps) {
        if (!bodies.Alive(sweep.body)) continue;
        const Body& body = bodies[sweep.body];
        if (!body.settings.detectCollisions || body.parked) continue;
        for (std::uint32_t slot : body.colliders) {
            const Collider& own = colliders[slot];
            if (!own.enabled || !own.isTrigger) continue;
            const btTransform local = ColliderLocal(own);
            const glm::vec3 from = ToGlm((sweep.from * local).getOrigin());
            const glm::vec3 to = ToGlm((sweep.to * local).getOrigin());
            const float length = glm::length(to - from);
            if (!(length > 1e-6f)) continue;
            QueryFilter filter;
            filter.layerMask = layerMasks[static_cast<std::size_t>(own.layer)];
            filter.hitTriggers = true;
            CastAll(from, (to - from) / length, SmallestRadius(own.geometry), length, filter,
                    sweepHits);
            for (const RaycastHit& hit : sweepHits) {
                if (hit.distance <= 0.0f) continue;
                const std::uint32_t other = hit.collider.index;
                const Collider& c = colliders[other];
                if (c.body == sweep.body) continue;
                if (c.body != kNoSlot && !bodies[c.body].settings.detectCollisions) continue;
                Sample sample;
                sample.pair = {std::min(slot, other), std::max(slot, other), true};
                sample.manifold = static_cast<std::uint32_t>(-1);  // trigger pairs read no points
                samples.push_back(sample);
            }
        }
    }
}

}  // namespace duel
