// Components joining and leaving the simulation, and the transform sync around each step.
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/rigidbody/Collider.h"
#include "platform/rigidbody/PhysicsService.h"
#include "platform/rigidbody/PhysicsServiceEntries.h"
#include "platform/rigidbody/Rigidbody.h"

#include <algorithm>

namespace duel {

namespace {

int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

int ClampLayer(int layer) {
    return PhysicsLayers::IsValid(layer) ? layer : 0;
}

// The pose of `t`'s frame in the frame of its ancestor `body` (scale of the ancestor
// applied, as the world sees it), composed from the local values so that it stays
// bit-identical while nothing between them changes. False when `body` is no ancestor.
bool PoseRelativeTo(const Transform& t, const Transform& body, glm::vec3& position,
                    glm::quat& rotation) {
    glm::vec3 p(0.0f);
    glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
    const Transform* cur = &t;
    for (; cur && cur != &body; cur = cur->parent()) {
        p = cur->localPosition() + cur->localRotation() * (cur->localScale() * p);
        q = cur->localRotation() * q;
    }
    if (!cur) return false;
    position = body.lossyScale() * p;
    rotation = glm::normalize(q);
    return true;
}

}  // namespace

// ---- bodies -----------------------------------------------------------------------

void PhysicsService::AddBody(Rigidbody& rb) {
    if (rb.handle_) return;
    if (UnparkBody(rb)) return;
    Transform& t = rb.transform();
    BodySettings s;
    s.position = t.position();
    s.rotation = t.rotation();
    s.velocity = rb.velocity_;
    s.angularVelocity = rb.angularVelocity_;
    s.mass = rb.mass_;
    s.isKinematic = rb.isKinematic_;
    s.useGravity = rb.useGravity_;
    s.drag = rb.drag_;
    s.angularDrag = rb.angularDrag_;
    s.maxAngularVelocity = rb.maxAngularVelocity_;
    s.constraints = rb.constraints_;
    s.detectCollisions = rb.detectCollisions_;
    s.contactResponse = rb.contactResponse_;
    s.sweepTriggers = rb.sweepTriggers_;
    s.userValue = rb.id().key();
    JoinBody(rb, physics_.CreateBody(s));
}

void PhysicsService::JoinBody(Rigidbody& rb, BodyHandle handle) {
    Transform& t = rb.transform();
    BodyEntry entry;
    entry.component = &rb;
    entry.handle = handle;
    entry.position = t.position();
    entry.rotation = t.rotation();
    entry.depth = DepthOf(t);
    entry.serial = ++serial_;
    rb.service_ = this;
    rb.handle_ = entry.handle;
    rb.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(entry);
    bodiesUnsorted_ = true;
    // Colliders that went live before this body (earlier in the component list, or on
    // children) are static or parts of a body further up: they join this one.
    for (ColliderEntry& c : colliders_) {
        if (c.body != &rb && c.component->transform().IsChildOf(t) &&
            ResolveRigidbody(*c.component) == &rb) {
            Attach(c, &rb);
        }
    }
}

void PhysicsService::RemoveBody(Rigidbody& rb, bool park) {
    if (!rb.handle_ || rb.service_ != this) return;
    const BodyHandle handle = rb.handle_;
    const auto slot = static_cast<std::size_t>(rb.slot_);
    rb.handle_ = {};
    rb.slot_ = -1;
    // A body that comes back starts at rest.
    rb.velocity_ = glm::vec3(0.0f);
    rb.angularVelocity_ = glm::vec3(0.0f);
    if (park) {
        physics_.Park(handle);  // its colliders, leaving with it, stay on it unseen
        rb.parked_ = handle;
        parkedBodies_.push_back(&rb);
    } else {
        physics_.DestroyBody(handle);  // its colliders stay, static where they were
    }
    bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(slot));
    for (std::size_t i = slot; i < bodies_.size(); ++i)
        bodies_[i].component->slot_ = static_cast<int>(i);
    for (ColliderEntry& c : colliders_) {
        if (c.body != &rb) continue;
        c.body = nullptr;
        // Colliders leaving with the body (same deactivation) need no new place.
        if (!c.component->isActiveAndEnabled()) continue;
        Attach(c, ResolveRigidbody(*c.component));
    }
}

void PhysicsService::BodyMovedByCode(Rigidbody& rb) {
    if (rb.slot_ >= 0) bodies_[static_cast<std::size_t>(rb.slot_)].writeBack = true;
}

void PhysicsService::SortBodies() {
    std::sort(bodies_.begin(), bodies_.end(), [](const BodyEntry& a, const BodyEntry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.serial < b.serial;
    });
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        bodies_[i].component->slot_ = static_cast<int>(i);
    bodiesUnsorted_ = false;
}

// ---- colliders --------------------------------------------------------------------

Rigidbody* PhysicsService::ResolveRigidbody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        // The nearest Rigidbody in the simulation; one that is not (disabled) is passed over.
        Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
        if (rb && rb->handle_ && rb->service_ == this) return rb;
    }
    return nullptr;
}

void PhysicsService::AddCollider(Collider& collider) {
    if (collider.handle_) return;
    if (TakeParkedCollider(collider)) return;
    Transform& t = collider.transform();
    ColliderSettings s;
    s.geometry = collider.LocalGeometry(t.lossyScale());
    s.position = t.position();
    s.rotation = t.rotation();
    s.isTrigger = collider.isTrigger_;
    s.layer = ClampLayer(collider.gameObject().layer());
    s.userValue = collider.id().key();
    JoinCollider(collider, physics_.CreateCollider(s));
}

void PhysicsService::JoinCollider(Collider& collider, ColliderHandle handle) {
    ColliderEntry entry;
    entry.component = &collider;
    entry.handle = handle;
    collider.service_ = this;
    collider.handle_ = entry.handle;
    collider.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(entry);
    ColliderEntry& placed = colliders_.back();
    Attach(placed, ResolveRigidbody(collider));
}

void PhysicsService::RemoveCollider(Collider& collider) {
    if (!collider.handle_ || collider.service_ != this) return;
    const auto slot = static_cast<std::size_t>(collider.slot_);
    // Leaving with its body (parked already, or going out in the same deactivation):
    // kept on it. Otherwise it goes.
    const Rigidbody* body = colliders_[slot].body;
    const BodyHandle onBody = physics_.GetBody(collider.handle_);
    const bool leavesWithBody =
        onBody && (physics_.IsParked(onBody) ||
                   (body && body->handle_ == onBody && !body->isActiveAndEnabled()));
    if (leavesWithBody) {
        collider.parked_ = collider.handle_;
        parkedColliders_.push_back(&collider);
    } else {
        physics_.DestroyCollider(collider.handle_);
    }
    collider.handle_ = {};
    collider.slot_ = -1;
    if (slot + 1 != colliders_.size()) {
        colliders_[slot] = colliders_.back();
        colliders_[slot].component->slot_ = static_cast<int>(slot);
    }
    colliders_.pop_back();
}

void PhysicsService::ShapeChanged(Collider& collider) {
    if (collider.slot_ >= 0 && collider.service_ == this)
        PlaceCollider(colliders_[static_cast<std::size_t>(collider.slot_)]);
}

void PhysicsService::Attach(ColliderEntry& entry, Rigidbody* body) {
    if (entry.body != body ||
        physics_.GetBody(entry.handle) != (body ? body->handle_ : BodyHandle{})) {
        physics_.AttachCollider(entry.handle, body ? body->handle_ : BodyHandle{});
    }
    entry.body = body;
    PlaceCollider(entry);
}

void PhysicsService::PlaceCollider(ColliderEntry& entry) {
    Collider& c = *entry.component;
    Transform& t = c.transform();
    entry.parent = t.parent();
    entry.layer = ClampLayer(c.gameObject().layer());
    if (physics_.GetLayer(entry.handle) != entry.layer)
        physics_.SetLayer(entry.handle, entry.layer);
    entry.scale = t.lossyScale();
    ColliderGeometry g = c.LocalGeometry(entry.scale);
    if (!entry.body) {
        entry.position = t.position();
        entry.rotation = t.rotation();
        physics_.SetGeometry(entry.handle, g);
        physics_.SetStaticPose(entry.handle, entry.position, entry.rotation);
        return;
    }
    Transform& bodyTransform = entry.body->transform();
    if (&bodyTransform != &t) {
        if (!PoseRelativeTo(t, bodyTransform, entry.position, entry.rotation)) {
            // Not under its body any more (re-parented): find its place again.
            Attach(entry, ResolveRigidbody(c));
            return;
        }
        g.center = entry.position + entry.rotation * g.center;
        g.rotation = entry.rotation;
    }
    physics_.SetGeometry(entry.handle, g);
}

// ---- the sync around a step -------------------------------------------------------

void PhysicsService::PushTransforms() {
    for (BodyEntry& e : bodies_) {
        const Transform& t = e.component->transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        if (p != e.position) {
            physics_.SetPosition(e.handle, p);
            e.position = p;
        }
        if (q != e.rotation) {
            physics_.SetRotation(e.handle, q);
            e.rotation = q;
        }
        const int depth = DepthOf(t);
        if (depth != e.depth) {
            e.depth = depth;
            bodiesUnsorted_ = true;
        }
    }
    if (bodiesUnsorted_) SortBodies();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderEntry& e = colliders_[i];
        const Collider& c = *e.component;
        const Transform& t = c.transform();
        if (t.parent() != e.parent) {
            // Re-parented: it may belong to another body now.
            e.parent = t.parent();
            Rigidbody* rb = ResolveRigidbody(c);
            if (rb != e.body) {
                Attach(e, rb);
                continue;
            }
        }
        const int layer = ClampLayer(c.gameObject().layer());
        if (layer != e.layer) {
            e.layer = layer;
            physics_.SetLayer(e.handle, layer);
        }
        const glm::vec3 scale = t.lossyScale();
        if (!e.body) {
            const glm::vec3 p = t.position();
            const glm::quat q = t.rotation();
            if (scale != e.scale) {
                PlaceCollider(e);
            } else if (p != e.position || q != e.rotation) {
                e.position = p;
                e.rotation = q;
                physics_.SetStaticPose(e.handle, p, q);
            }
            continue;
        }
        if (&e.body->transform() == &t) {
            if (scale != e.scale) PlaceCollider(e);
            continue;
        }
        glm::vec3 p;
        glm::quat q;
        if (!PoseRelativeTo(t, e.body->transform(), p, q) || p != e.position || q != e.rotation ||
            scale != e.scale) {
            PlaceCollider(e);
        }
    }
}

void PhysicsService::PullTransforms() {
    for (BodyEntry& e : bodies_) {
        Rigidbody& rb = *e.component;
        if (rb.isKinematic_ && !e.writeBack) continue;
        // Asleep since its pose was last written (anything that moves a body wakes it):
        // the transform already holds that pose, and is left untouched.
        const bool asleep = physics_.IsSleeping(e.handle);
        if (asleep && e.asleep && !e.writeBack) continue;
        e.asleep = asleep;
        e.writeBack = false;
        Transform& t = rb.transform();
        t.SetPositionAndRotation(physics_.GetPosition(e.handle), physics_.GetRotation(e.handle));
        // What the transform reads back, so that only a later change by code counts as a move.
        e.position = t.position();
        e.rotation = t.rotation();
    }
}

}  // namespace duel
