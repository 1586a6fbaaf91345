// Colliders: creation, destruction, shape, flags, layer, and the exact geometry queries
// of one collider (bounds, closest point).

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace duel {

namespace {

// Sizes below this, including zero and negative ones, are raised to it, so no Bullet shape is
// built with an empty or inverted extent.
constexpr float kMinSize = 1e-4f;

// Changes the value in place. The finite test is needed beside the comparison because positive
// infinity would pass the minimum on its own; 0.5 stays, while 0, -2, NaN and infinity become 1e-4
// with a warning.
void PositiveOrMin(float& value, const char* what) {
    if (std::isfinite(value) && value >= kMinSize) return;
    log::Warning("Collider {} {} is not a positive finite size; using {}", what, value, kMinSize);
    value = kMinSize;
}

// Works on a copy and repairs it instead of refusing it, so a collider always ends up with usable
// geometry. Only the sizes the chosen shape uses are checked: a box may carry a meaningless radius
// without a warning.
ColliderGeometry Validated(ColliderGeometry g) {
    using Shape = ColliderGeometry::Shape;
    // An enum can hold a number outside its named values, for instance after a cast from loaded
    // data; the later switches rely on this being ruled out here.
    if (g.shape != Shape::Sphere && g.shape != Shape::Capsule && g.shape != Shape::Box) {
        log::Warning("Collider shape {} is unknown; using a box", static_cast<int>(g.shape));
        g.shape = Shape::Box;
    }
    if (g.shape == Shape::Sphere || g.shape == Shape::Capsule) PositiveOrMin(g.radius, "radius");
    if (g.shape == Shape::Capsule) {
        PositiveOrMin(g.height, "height");
        const int axis = static_cast<int>(g.direction);
        if (axis < 0 || axis > 2) {
            log::Warning("Capsule direction {} is not 0, 1 or 2; using 1 (y)", axis);
            g.direction = ColliderGeometry::Axis::Y;
        }
    }
    if (g.shape == Shape::Box) {
        PositiveOrMin(g.size.x, "size x");
        PositiveOrMin(g.size.y, "size y");
        PositiveOrMin(g.size.z, "size z");
    }
    if (!std::isfinite(g.center.x) || !std::isfinite(g.center.y) || !std::isfinite(g.center.z)) {
        log::Warning("Collider centre is not finite; using 0");
        g.center = glm::vec3(0.0f);
    }
    // A quaternion whose length is near zero or not finite has no usable direction, so it becomes
    // the identity (w = 1). Dividing by such a length would spread NaN or infinity into poses and
    // bounds.
    const float len = glm::length(g.rotation);
    g.rotation = std::isfinite(len) && len > 1e-6f ? g.rotation / len : glm::quat(1, 0, 0, 0);
    return g;
}

int ValidLayer(int layer) {
    if (PhysicsLayers::IsValid(layer)) return layer;
    log::Warning("Collider layer {} is outside 0..31; using 0", layer);
    return 0;
}

// Expects geometry that has been through Validated. Centre and rotation are not built into the
// shape, which is what lets one spare shape serve colliders with different offsets.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderGeometry::Shape::Sphere:
            return std::make_unique<btSphereShape>(g.radius);
        case ColliderGeometry::Shape::Capsule: {
            // The game's height runs cap to cap; Bullet's is the straight part between caps.
            const float straight = std::max(0.0f, g.height - 2.0f * g.radius);
            switch (g.direction) {
                case ColliderGeometry::Axis::X:
                    return std::make_unique<btCapsuleShapeX>(g.radius, straight);
                case ColliderGeometry::Axis::Y:
                    return std::make_unique<btCapsuleShape>(g.radius, straight);
                case ColliderGeometry::Axis::Z:
                    return std::make_unique<btCapsuleShapeZ>(g.radius, straight);
            }
            break;
        }
        case ColliderGeometry::Shape::Box: {
            const glm::vec3 half = g.size * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet rounds a box's corners by its margin; keep that small for small boxes.
            box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
            return box;
        }
    }
    // Reached only for a shape or axis outside the enums, which Validated has already replaced; it
    // gives every path a return value.
    return std::make_unique<btSphereShape>(g.radius);
}

// The Bullet shape depends on these fields only.
bool SameShape(const ColliderGeometry& a, const ColliderGeometry& b) {
    using Shape = ColliderGeometry::Shape;
    // Floats are compared exactly on purpose: a tiny difference only means that a new shape is
    // built, while a tolerance would hand out a shape of the wrong size.
    if (a.shape != b.shape) return false;
    switch (a.shape) {
        case Shape::Sphere:
            return a.radius == b.radius;
        case Shape::Capsule:
            return a.radius == b.radius && a.height == b.height && a.direction == b.direction;
        case Shape::Box:
            return a.size == b.size;
    }
    return false;
}

bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
    // A rotation and its negated quaternion describe the same turn but compare as different here;
    // that costs a needless rebuild, not a wrong result.
    return SameShape(a, b) && a.center == b.center && a.rotation == b.rotation;
}

// Spares kept of each kind: more than the objects a pool hands out and takes back
// between two steps of a fight, few enough to cost nothing.
constexpr std::size_t kMaxSpares = 64;

}  // namespace

// Call this only once Bullet no longer uses the shape, because with a full list the shape is
// destroyed here. The geometry is stored beside it as the key that ResetShape searches by.
void PhysicsWorld::Impl::KeepSpareShape(Collider& c) {
    if (!c.shape) return;
    if (spareShapes.size() < kMaxSpares) {
        // The pointer leads to the tag inside this collider, whose slot may soon belong to another
        // one; ResetShape sets it again on reuse.
        c.shape->setUserPointer(nullptr);
        spareShapes.push_back({c.geometry, std::move(c.shape)});
    }
    c.shape.reset();
}

// The object must already be out of the world. Parts that find no room in their list simply stay
// with the collider.
void PhysicsWorld::Impl::KeepSpareParts(Collider& c) {
    KeepSpareShape(c);
    if (c.object && spareObjects.size() < kMaxSpares) spareObjects.push_back(std::move(c.object));
    // A list that never allocated has no buffer worth keeping. clear() drops the entries but keeps
    // the capacity, so the next owner can fill it without allocating.
    if (c.ownProxy.colliders.capacity() > 0 && spareLists.size() < kMaxSpares) {
        c.ownProxy.colliders.clear();
        spareLists.push_back(std::move(c.ownProxy.colliders));
    }
}

// Shapes are not handed out here, since a fitting one can be chosen only once the geometry is
// known; ResetShape does that.
void PhysicsWorld::Impl::TakeSpareParts(Collider& c) {
    if (!spareObjects.empty()) {
        c.object = std::move(spareObjects.back());
        spareObjects.pop_back();
        *c.object = btCollisionObject();  // as new: no flags, state or pose of its last use
        // Object and proxy must point at each other: CollectContacts gets from a Bullet object
        // back to its colliders through this user pointer, and refiltering goes the other way.
        c.object->setUserPointer(&c.ownProxy);
        c.ownProxy.object = c.object.get();
    }
    if (!spareLists.empty()) {
        c.ownProxy.colliders = std::move(spareLists.back());
        spareLists.pop_back();
    }
}

// The generation is read at the time of the call, so the handle stands for whatever occupies the
// slot now. Ask for it before the slot is freed.
ColliderHandle PhysicsWorld::Impl::ColliderHandleOf(std::uint32_t slot) const {
    if (slot == kNoSlot) return {};
    return {slot, colliders.Generation(slot)};
}

// Reads geometry and layer from the collider, so both must be set first. The current shape is
// destroyed at once; a caller whose shape is still in use by Bullet must move it out beforehand,
// as SetGeometry does.
void PhysicsWorld::Impl::ResetShape(std::uint32_t slot) {
    Collider& c = colliders[slot];
    c.shape.reset();
    // Searches from the newest spare to the oldest. The decrement inside the condition lets the
    // unsigned index reach 0 without wrapping round in the body.
    for (std::size_t i = spareShapes.size(); i-- > 0;) {
        if (!SameShape(spareShapes[i].geometry, c.geometry)) continue;
        c.shape = std::move(spareShapes[i].shape);
        spareShapes.erase(spareShapes.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    if (!c.shape) c.shape = MakeShape(c.geometry);
    c.poseStale = true;
    // The tag holds a pointer to the shared mask table, so later edits of the table are seen
    // through it, but a copy of the layer, which SetLayer has to keep in step.
    c.tag.masks = &layerMasks;
    c.tag.layer = c.layer;
    c.shape->setUserPointer(&c.tag);
}

// A collider with a body is part of that body's build, so the whole body is rebuilt; one without a
// body has an object of its own, which is taken out and added afresh.
void PhysicsWorld::Impl::ColliderChanged(std::uint32_t slot) {
    Collider& c = colliders[slot];
    if (c.body != kNoSlot) {
        RebuildBody(c.body);
    } else {
        RemoveOwnObject(c);
        AddStatic(slot);
    }
    posesDirty = true;
}

void PhysicsWorld::Impl::RefilterCollider(std::uint32_t slot) {
    Collider& c = colliders[slot];
    // What it meets changes: its body and what rested on it wake, and a static collider
    // looks for sleeping bodies it now meets.
    if (c.objectInWorld) {
        // Waking comes before the masks change, while the contacts of the old filtering can still
        // be found.
        WakeTouching(c.object.get());
        UpdateProxyMasks(c.ownProxy);
        RefilterProxy(c.ownProxy);
        if (c.body == kNoSlot) StaticPlaced(slot);
    } else if (c.body != kNoSlot) {
        // The body has a single proxy for all its colliders, so a layer change of one of them
        // refilters the body as a whole.
        Proxy& proxy = bodies[c.body].proxy;
        WakeTouching(proxy.object);
        UpdateProxyMasks(proxy);
        RefilterProxy(proxy);
    }
    if (c.body != kNoSlot) Wake(bodies[c.body]);
}

// Brings the cached world shapes and bounds up to date on demand. posesDirty skips the whole scan
// when nothing has changed, and poseStale or a moved body selects the colliders to recompute. Code
// that moves or reshapes a collider must set the flags, or queries answer from the old pose.
void PhysicsWorld::Impl::RefreshPoses() {
    if (!posesDirty) return;
    for (std::uint32_t i = 0; i < colliders.Capacity(); ++i) {
        if (!colliders.Alive(i)) continue;
        Collider& c = colliders[i];
        if (c.body != kNoSlot) {
            const btTransform& now = bodies[c.body].rigid->getWorldTransform();
            // Bitwise: any difference, even in padding, only costs a refresh.
            if (!c.poseStale && std::memcmp(&now, &c.refreshedFrom, sizeof now) == 0) continue;
            // Remembers the pose the cache was built from, so a body that has not moved since is
            // skipped next time.
            c.refreshedFrom = now;
        } else if (!c.poseStale) {
            continue;
        }
        c.poseStale = false;
        const btTransform frame = ColliderFrame(c);
        c.world =
            WorldShape::Make(c.geometry, ToGlm(frame.getOrigin()), ToGlm(frame.getRotation()));
        c.bounds = c.world.Bounds();
    }
    posesDirty = false;
}

// An empty body handle makes a static collider, while a handle to a body that is gone is an error.
// That check precedes Allocate, so a refusal leaves no slot behind.
ColliderHandle PhysicsWorld::CreateCollider(const ColliderSettings& settings, BodyHandle body) {
    Impl& w = *impl_;
    if (body && !w.FindBody(body)) {
        log::Error("Collider refused: its body (index {}) no longer exists", body.index);
        return {};
    }
    const std::uint32_t slot = w.colliders.Allocate();
    Impl::Collider& c = w.colliders[slot];
    w.TakeSpareParts(c);
    c.geometry = Validated(settings.geometry);
    c.isTrigger = settings.isTrigger;
    c.enabled = settings.enabled;
    c.layer = ValidLayer(settings.layer);
    c.userValue = settings.userValue;
    c.staticPosition = settings.position;
    c.staticRotation = glm::normalize(settings.rotation);
    // Normalizing a rotation with NaN or infinite parts gives a length that is not finite; such a
    // collider starts unrotated.
    if (!std::isfinite(glm::length(c.staticRotation))) c.staticRotation = glm::quat(1, 0, 0, 0);
    // Has to follow the geometry and layer assignments, which it reads, and precede RebuildBody or
    // AddStatic, which need a shape to work with.
    w.ResetShape(slot);
    if (body) {
        c.body = body.index;
        w.bodies[body.index].colliders.push_back(slot);
        w.RebuildBody(body.index);
    } else {
        w.AddStatic(slot);
    }
    w.posesDirty = true;
    return w.ColliderHandleOf(slot);
}

void PhysicsWorld::DestroyCollider(ColliderHandle handle) {
    Impl& w = *impl_;
    Impl::Collider* c = w.FindCollider(handle);
    if (!c) return;
    // Comes first because the exit events copy handles and user values from the collider and its
    // body, which must still be linked and alive.
    w.PurgePairs(handle.index);
    w.RemoveOwnObject(*c);
    if (c->body != kNoSlot) {
        std::vector<std::uint32_t>& list = w.bodies[c->body].colliders;
        list.erase(std::find(list.begin(), list.end(), handle.index));
        w.RebuildBody(c->body);  // stops using this collider's shape before it goes
    }
    // Only now has neither the collider's own object nor its body any use for the shape, so it can
    // be kept or destroyed; the slot is freed last.
    w.KeepSpareParts(*c);
    w.colliders.Free(handle.index);
    w.posesDirty = true;
}

bool PhysicsWorld::IsValid(ColliderHandle collider) const {
    return impl_->FindCollider(collider) != nullptr;
}
std::size_t PhysicsWorld::ColliderCount() const {
    return impl_->colliders.Count();
}

BodyHandle PhysicsWorld::GetBody(ColliderHandle handle) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    return c ? impl_->BodyHandleOf(c->body) : BodyHandle{};
}

// An empty body handle detaches the collider and makes it static. A handle to a body that is gone
// changes nothing, and neither does the body it already has.
void PhysicsWorld::AttachCollider(ColliderHandle handle, BodyHandle body) {
    Impl& w = *impl_;
    Impl::Collider* c = w.FindCollider(handle);
    if (!c) return;
    if (body && !w.FindBody(body)) {
        log::Error("Collider not attached: its new body (index {}) no longer exists", body.index);
        return;
    }
    const std::uint32_t target = body ? body.index : kNoSlot;
    if (c->body == target) return;
    w.RemoveOwnObject(*c);
    if (c->body != kNoSlot) {
        Impl::Body& old = w.bodies[c->body];
        // The old body's frame becomes the static pose, so a detached collider stays where it was
        // instead of jumping to the position it was created with.
        const btTransform frame = w.Origin(old);
        c->staticPosition = ToGlm(frame.getOrigin());
        c->staticRotation = ToGlm(frame.getRotation());
        old.colliders.erase(std::find(old.colliders.begin(), old.colliders.end(), handle.index));
        // The slot is saved because the link is cleared before the rebuild, so that the old body
        // is rebuilt without this collider.
        const std::uint32_t oldSlot = c->body;
        c->body = kNoSlot;
        w.RebuildBody(oldSlot);
    }
    c->body = target;
    if (target != kNoSlot) {
        w.bodies[target].colliders.push_back(handle.index);
        w.RebuildBody(target);
    } else {
        w.AddStatic(handle.index);
    }
    w.posesDirty = true;
}

ColliderGeometry PhysicsWorld::GetGeometry(ColliderHandle handle) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    return c ? c->geometry : ColliderGeometry{};
}

void PhysicsWorld::SetGeometry(ColliderHandle handle, const ColliderGeometry& geometry) {
    Impl& w = *impl_;
    Impl::Collider* c = w.FindCollider(handle);
    if (!c) return;
    // The comparison uses the validated copy, since the stored geometry is validated too: setting
    // a box size of 0 twice gives 1e-4 both times and the second call returns early.
    const ColliderGeometry validated = Validated(geometry);
    // Placing a pooled object again sets the geometry it already has: nothing to rebuild.
    if (SameGeometry(validated, c->geometry)) return;
    // The old shape stays alive until Bullet has let go of it; then it is a spare.
    Impl::Collider old;
    old.geometry = c->geometry;
    // Moving the shape out leaves the collider's pointer empty, so the reset in ResetShape cannot
    // destroy a shape the body still refers to.
    old.shape = std::move(c->shape);
    w.RemoveOwnObject(*c);
    c->geometry = validated;
    w.ResetShape(handle.index);
    w.ColliderChanged(handle.index);
    w.KeepSpareShape(old);
}

// The pose is stored even while the collider has no object in the world, as when disabled; only
// the Bullet updates depend on that.
void PhysicsWorld::SetStaticPose(ColliderHandle handle, glm::vec3 position, glm::quat rotation) {
    Impl& w = *impl_;
    Impl::Collider* c = w.FindCollider(handle);
    if (!c) return;
    if (c->body != kNoSlot) {
        log::Warning("SetStaticPose ignored: collider {} moves with its body", handle.index);
        return;
    }
    c->staticPosition = position;
    c->staticRotation = glm::normalize(rotation);
    c->poseStale = true;
    if (c->objectInWorld) {
        if (!c->isTrigger) w.WakeTouching(c->object.get());  // what rested on it where it was
        c->object->setWorldTransform(w.ColliderFrame(*c));
        // Bullet's broadphase keeps its own box for each object, so moving the transform alone
        // would leave pair finding at the old place.
        w.world.updateSingleAabb(c->object.get());
        w.StaticPlaced(handle.index);
    }
    w.posesDirty = true;
}

bool PhysicsWorld::IsEnabled(ColliderHandle handle) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    return c && c->enabled;
}

void PhysicsWorld::SetEnabled(ColliderHandle handle, bool enabled) {
    Impl::Collider* c = impl_->FindCollider(handle);
    if (!c || c->enabled == enabled) return;
    // Must run before the flag and the world change, so that triggers report their exits with the
    // pair still on record.
    if (!enabled) impl_->PurgePairs(handle.index);
    c->enabled = enabled;
    impl_->RemoveOwnObject(*c);
    impl_->ColliderChanged(handle.index);
}

bool PhysicsWorld::IsTrigger(ColliderHandle handle) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    return c && c->isTrigger;
}

void PhysicsWorld::SetTrigger(ColliderHandle handle, bool trigger) {
    Impl::Collider* c = impl_->FindCollider(handle);
    if (!c || c->isTrigger == trigger) return;
    // Pairs remember whether they were trigger pairs, so the old ones are closed before the flag
    // flips. If the shapes still touch after the next step, the pair enters again as its new kind.
    impl_->PurgePairs(handle.index);
    c->isTrigger = trigger;
    impl_->RemoveOwnObject(*c);
    impl_->ColliderChanged(handle.index);
}

// A handle that no longer resolves gives 0, which is also a valid layer; use IsValid to tell the
// two apart.
int PhysicsWorld::GetLayer(ColliderHandle handle) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    return c ? c->layer : 0;
}

void PhysicsWorld::SetLayer(ColliderHandle handle, int layer) {
    Impl::Collider* c = impl_->FindCollider(handle);
    if (!c) return;
    layer = ValidLayer(layer);
    if (c->layer == layer) return;
    c->layer = layer;
    // The shape's tag has its own copy of the layer, so both must change before refiltering.
    c->tag.layer = layer;
    impl_->RefilterCollider(handle.index);
}

std::uint64_t PhysicsWorld::GetUserValue(ColliderHandle handle) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    return c ? c->userValue : 0;
}

void PhysicsWorld::SetUserValue(ColliderHandle handle, std::uint64_t value) {
    if (Impl::Collider* c = impl_->FindCollider(handle)) c->userValue = value;
}

// The box is in world space and refreshed on demand, so it follows a pose set since the last step.
// A dead handle gives a default Aabb.
Aabb PhysicsWorld::GetBounds(ColliderHandle handle) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    if (!c) return {};
    impl_->RefreshPoses();
    return c->bounds;
}

// Measured on the exact world shape rather than on its bounds. A dead handle gives the origin,
// which can't be told from a real answer.
glm::vec3 PhysicsWorld::ClosestPoint(ColliderHandle handle, glm::vec3 position) const {
    const Impl::Collider* c = impl_->FindCollider(handle);
    if (!c) return glm::vec3(0.0f);
    impl_->RefreshPoses();
    return c->world.ClosestPoint(position);
}

}  // namespace duel
