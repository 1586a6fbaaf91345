// Turning Bullet's contact manifolds into trigger and collision events.
//
// After each step every manifold point is mapped to its collider pair; the sorted pairs
// are compared with those of the step before: new pairs enter, vanished pairs exit.
// Sorting by collider slot makes the events' order independent of Bullet's internal
// ordering. A trigger pair counts as touching only while its shapes overlap (a point at
// distance <= 0); a solid pair touches while Bullet keeps a contact point for it, which
// includes its small contact margin, so resting contacts do not flicker.

#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace duel {

// With a single collider the index is ignored, because Bullet gives a meaningful child index only
// for compound shapes. Otherwise the proxy's list must be in the order of the compound's children;
// with three colliders, index 2 is the last and 3 or -1 gives kNoSlot.
std::uint32_t PhysicsWorld::Impl::ColliderOfPoint(const Proxy& proxy, int childIndex) const {
    if (proxy.colliders.size() == 1) return proxy.colliders[0];
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < proxy.colliders.size()) {
        return proxy.colliders[static_cast<std::size_t>(childIndex)];
    }
    return kNoSlot;
}

// Handles and user values are copied, so an event can still be read after its collider is gone.
// For a static collider the body fields keep their defaults.
ContactEvent::Side PhysicsWorld::Impl::SideOf(std::uint32_t slot) const {
    const Collider& c = colliders[slot];
    ContactEvent::Side side;
    side.collider = ColliderHandleOf(slot);
    side.colliderUserValue = c.userValue;
    if (c.body != kNoSlot) {
        side.body = BodyHandleOf(c.body);
        side.bodyUserValue = bodies[c.body].settings.userValue;
    }
    return side;
}

// Forgets each touching pair of one collider, outside the usual comparison of steps. Survivors are
// moved forward in place, which keeps their order; CollectContacts needs the list sorted.
void PhysicsWorld::Impl::PurgePairs(std::uint32_t slot) {
    std::size_t kept = 0;
    for (const Pair& pair : touching) {
        if (pair.a != slot && pair.b != slot) {
            touching[kept++] = pair;
            continue;
        }
        // Solid pairs are dropped without an event, as only trigger pairs report an exit.
        if (!pair.trigger) continue;
        ContactEvent exit;
        exit.kind = ContactEvent::Kind::TriggerExit;
        exit.self = SideOf(pair.a);
        exit.other = SideOf(pair.b);
        pendingExits.push_back(exit);
        // Each exit is queued twice with the sides swapped, so both colliders get an event in
        // which they are self.
        std::swap(exit.self, exit.other);
        pendingExits.push_back(exit);
    }
    touching.resize(kept);
}

void PhysicsWorld::Impl::CollectContacts() {
    samples.clear();
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        // Bullet can keep a manifold for objects whose boxes overlap although nothing touches yet.
        if (count == 0) continue;
        const auto* p0 = static_cast<const Proxy*>(manifold->getBody0()->getUserPointer());
        const auto* p1 = static_cast<const Proxy*>(manifold->getBody1()->getUserPointer());
        if (!p0 || !p1) continue;
        const bool trigger = p0->trigger || p1->trigger;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            // A trigger point at distance 0.01 is skipped, while a solid pair keeps it.
            if (trigger && point.getDistance() > 0.0f) continue;
            const std::uint32_t c0 = ColliderOfPoint(*p0, point.m_index0);
            const std::uint32_t c1 = ColliderOfPoint(*p1, point.m_index1);
            if (c0 == kNoSlot || c1 == kNoSlot || c0 == c1) continue;
            Sample sample;
            // The smaller slot is always a, so a pair compares equal whichever way round Bullet
            // stores it. Slots 7 and 3 become {3, 7} with aIsBody0 false, which is needed later to
            // orient the normal.
            sample.pair = {std::min(c0, c1), std::max(c0, c1), trigger};
            sample.manifold = static_cast<std::uint32_t>(m);
            sample.point = static_cast<std::uint32_t>(k);
            sample.aIsBody0 = c0 < c1;
            samples.push_back(sample);
        }
    }
    // Has to precede the sort, as the walk below expects all samples grouped by pair.
    SampleSweeps();
    // Manifold and point break ties, so the samples of one pair have a fixed order although
    // std::sort isn't stable.
    std::sort(samples.begin(), samples.end(), [](const Sample& x, const Sample& y) {
        if (!x.pair.SameAs(y.pair)) return x.pair < y.pair;
        if (x.manifold != y.manifold) return x.manifold < y.manifold;
        return x.point < y.point;
    });

    auto emitPair = [this](ContactEvent::Kind kind, const Pair& pair) {
        ContactEvent event;
        event.kind = kind;
        event.self = SideOf(pair.a);
        event.other = SideOf(pair.b);
        events.push_back(event);
        std::swap(event.self, event.other);
        events.push_back(event);
    };
    auto velocityOf = [this](std::uint32_t collider) {
        const std::uint32_t body = colliders[collider].body;
        return body == kNoSlot ? glm::vec3(0.0f) : bodies[body].stepVelocity;
    };
    auto emitCollision = [&](const Pair& pair, std::size_t first, std::size_t last) {
        for (int side = 0; side < 2; ++side) {
            const bool selfIsA = side == 0;
            ContactEvent event;
            event.kind = ContactEvent::Kind::CollisionEnter;
            event.self = SideOf(selfIsA ? pair.a : pair.b);
            event.other = SideOf(selfIsA ? pair.b : pair.a);
            // The velocity of the other side as seen from self: if self moves at (2, 0, 0) towards
            // a static collider, the result is (-2, 0, 0).
            event.relativeVelocity = selfIsA ? velocityOf(pair.b) - velocityOf(pair.a)
                                             : velocityOf(pair.a) - velocityOf(pair.b);
            // Events refer to a range of the shared contacts array. Each side writes its own range
            // because the normals differ: with 4 contacts stored and 2 samples, the first event
            // covers 4 to 5 and the second 6 to 7.
            event.firstContact = static_cast<std::uint32_t>(contacts.size());
            for (std::size_t i = first; i < last; ++i) {
                const Sample& s = samples[i];
                const btManifoldPoint& point =
                    dispatcher.getManifoldByIndexInternal(static_cast<int>(s.manifold))
                        ->getContactPoint(static_cast<int>(s.point));
                // Bullet's normal points from the manifold's second object to its first.
                const bool selfIsBody0 = s.aIsBody0 == selfIsA;
                const glm::vec3 normal =
                    ToGlm(point.m_normalWorldOnB) * (selfIsBody0 ? 1.0f : -1.0f);
                const glm::vec3 mid =
                    (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) *
                    0.5f;
                contacts.push_back({mid, normal, point.getDistance()});
            }
            event.contactCount = static_cast<std::uint32_t>(contacts.size()) - event.firstContact;
            events.push_back(event);
        }
    };

    current.clear();
    std::size_t previous = 0;
    // Walks two sorted lists side by side. If P and Q touched before and P and R touch now, with Q
    // before R, then P continues, Q exits and R enters.
    for (std::size_t i = 0; i < samples.size();) {
        std::size_t end = i;
        while (end < samples.size() && samples[end].pair.SameAs(samples[i].pair)) ++end;
        const Pair& pair = samples[i].pair;
        // Old pairs that sort before the current one have no sample in this step, so they have
        // ended.
        while (previous < touching.size() && touching[previous] < pair) {
            if (touching[previous].trigger)
                emitPair(ContactEvent::Kind::TriggerExit, touching[previous]);
            ++previous;
        }
        if (previous < touching.size() && touching[previous].SameAs(pair)) {
            ++previous;  // still touching
        } else if (pair.trigger) {
            emitPair(ContactEvent::Kind::TriggerEnter, pair);
        } else {
            emitCollision(pair, i, end);
        }
        current.push_back(pair);
        i = end;
    }
    // Old pairs sorting after the last sample have ended as well; with no samples at all, that is
    // the whole list.
    for (; previous < touching.size(); ++previous) {
        if (touching[previous].trigger)
            emitPair(ContactEvent::Kind::TriggerExit, touching[previous]);
    }
    // Swapping keeps both buffers allocated for the next step, where current is cleared before
    // use.
    touching.swap(current);
}

}  // namespace duel
