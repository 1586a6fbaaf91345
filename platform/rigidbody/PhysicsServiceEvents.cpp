// Publishing the step's contact events to components.
#include "platform/core/GameObject.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/Collision.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/PhysicsServiceEntries.h"
#include "platform/rigidbody/Rigidbody.h"

#include <algorithm>

namespace duel {

namespace {

// Calls `hook` on every live component of the collider's object and, when different,
// of its rigidbody's object. Components added by a callback wait for the next event;
// one that stops being live before its turn is skipped. With `skipDying`, objects
// being destroyed get nothing (their components may still read as live).
template <class F>
void DeliverToSide(Collider* collider, Rigidbody* body, F&& hook, bool skipDying = false) {
    auto deliver = [&](GameObject& go) {
        if (skipDying && go.destroyQueued()) return;
        const int count = go.componentCount();
        for (int i = 0; i < count && i < go.componentCount(); ++i) {
            Component* c = go.GetComponentAt(i);
            if (c->isActiveAndEnabled()) hook(*c);
        }
    };
    GameObject* own = collider ? &collider->gameObject() : nullptr;
    if (own) deliver(*own);
    if (body && &body->gameObject() != own) deliver(body->gameObject());
}

std::pair<std::uint64_t, std::uint64_t> PairOf(std::uint64_t a, std::uint64_t b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

void PhysicsService::TrackTrigger(std::uint64_t a, std::uint64_t b, bool enter) {
    const auto pair = PairOf(a, b);
    auto it = std::find(triggerPairs_.begin(), triggerPairs_.end(), pair);
    if (enter && it == triggerPairs_.end()) triggerPairs_.push_back(pair);
    if (!enter && it != triggerPairs_.end()) {
        *it = triggerPairs_.back();
        triggerPairs_.pop_back();
    }
}

void PhysicsService::PublishEvents() {
    // Events() stays valid until the next step, whatever the callbacks do.
    const std::vector<ContactEvent>& events = physics_.Events();
    for (const ContactEvent& e : events) {
        if (e.kind != ContactEvent::Kind::CollisionEnter) {
            TrackTrigger(e.self.colliderUserValue, e.other.colliderUserValue,
                         e.kind == ContactEvent::Kind::TriggerEnter);
        }
        Collider* self = ComponentFromKey<Collider>(e.self.colliderUserValue);
        Collider* other = ComponentFromKey<Collider>(e.other.colliderUserValue);
        // A side whose component is gone: the receiver got its exit when it was destroyed.
        if (!self || !other) continue;
        Rigidbody* selfBody = ComponentFromKey<Rigidbody>(e.self.bodyUserValue);
        switch (e.kind) {
            case ContactEvent::Kind::TriggerEnter:
                DeliverToSide(self, selfBody, [&](Component& c) { c.OnTriggerEnter(*other); });
                break;
            case ContactEvent::Kind::TriggerExit:
                DeliverToSide(self, selfBody, [&](Component& c) { c.OnTriggerExit(*other); });
                break;
            case ContactEvent::Kind::CollisionEnter: {
                Collision collision;
                collision.collider = other;
                collision.rigidbody = ComponentFromKey<Rigidbody>(e.other.bodyUserValue);
                collision.thisCollider = self;
                collision.relativeVelocity = e.relativeVelocity;
                collision.contacts = physics_.Contacts(e);
                DeliverToSide(self, selfBody, [&](Component& c) { c.OnCollisionEnter(collision); });
                break;
            }
        }
    }
}

void PhysicsService::DeliverTriggerExitNow(Collider& gone) {
    const std::uint64_t key = gone.id().key();
    for (std::size_t i = 0; i < triggerPairs_.size();) {
        const auto [a, b] = triggerPairs_[i];
        if (a != key && b != key) {
            ++i;
            continue;
        }
        triggerPairs_[i] = triggerPairs_.back();
        triggerPairs_.pop_back();
        Collider* other = ComponentFromKey<Collider>(a == key ? b : a);
        if (!other) continue;
        // The pair's exit event of the next step will find this side gone and skip it.
        DeliverToSide(other, other->attachedRigidbody(),
                      [&](Component& c) { c.OnTriggerExit(gone); });
        DeliverToSide(
            &gone, gone.attachedRigidbody(),
            [&](Component& c) {
                if (&c != &gone) c.OnTriggerExit(*other);
            },
            true);
        i = 0;  // a callback may have changed the list
    }
}

}  // namespace duel
