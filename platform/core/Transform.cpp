/*
 * Turns local position, rotation and scale into world values and back, and moves game objects
 * between owners in the hierarchy. Reads go up the parent chain and store matrix, inverse and
 * rotation on the way, with kept_ telling which of them are current. Setters convert world input
 * to local values and call Moved, which clears that store down the subtree. SetParent and
 * SetSiblingIndex edit the owning lists themselves, a parent's children_ or the scene's roots_,
 * and then tell the World, whose active flags and kept tag look-ups depend on the tree.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace duel {

Transform::Transform(GameObject& owner) : Object(owner.name()), gameObject_(&owner) {}
Transform::~Transform() = default;

// Drops all the bits together, then goes on through Moved, so the walk stops at a child that keeps
// nothing: nothing is kept below such a child either.
void Transform::ForgetKept() {
    kept_ = 0;
    for (const auto& child : children_) child->transform_.Moved();
}

glm::mat4 Transform::localToWorldMatrix() const {
    if (!(kept_ & kMatrix)) {
        const glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_) *
                            glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.f), localScale_);
        // The parent goes on the left, so a point passes through the local values first. Under a
        // parent at (10,0,0) with scale 2, a child at local (1,0,0) lands at (12,0,0).
        matrix_ = parent_ ? parent_->localToWorldMatrix() * m : m;
        kept_ |= kMatrix;
    }
    return matrix_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    if (!(kept_ & kInverse)) {
        // Asking for the matrix keeps it here and on every transform above, so a kept inverse also
        // has kept values above it, as Moved needs.
        inverse_ = glm::inverse(localToWorldMatrix());
        kept_ |= kInverse;
    }
    return inverse_;
}

glm::vec3 Transform::position() const {
    // Its own rotation and scale do not affect where it stands, so the parent's matrix is enough.
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.f))
                   : localPosition_;
}

glm::quat Transform::rotation() const {
    // A root keeps its rotation too, so that a kept value below always has one kept above.
    if (!(kept_ & kRotation)) {
        // Normalized at each level so that rounding errors do not build up down a deep chain.
        // Scale plays no part, so a mirrored parent does not flip the result.
        rotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
        kept_ |= kRotation;
    }
    return rotation_;
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis, so the skew that a turned child gets from an unevenly scaled parent
    // is not expressed.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.f)) : p;
    Moved();
}

void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for the local rotation.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::SetForward(const glm::vec3& direction) {
    // A direction shorter than 1e-6 gives the identity as world rotation, whereas LookAt leaves
    // the rotation alone.
    SetRotation(LookRotationOf(direction));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    // Rotation only, so the length of `d` is kept. TransformVector applies the scale as well.
    return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // A w of 0 leaves out the translation, where TransformPoint passes 1.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned but not scaled: one unit is one world unit even under a scaled
    // parent.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::quat& q, bool worldSpace) {
    if (worldSpace) {
        // Multiplying on the left turns about the world axes, on the right about the object's own
        // axes.
        SetRotation(q * rotation());
    } else {
        SetLocalRotation(localRotation_ * q);
    }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target closer than 1e-6 units gives no usable direction.
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotationOf(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[static_cast<std::size_t>(index)]->transform();
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // IsChildOf counts self, so this refuses the object itself as well as its descendants. Either
    // would make a cycle.
    if (parent && parent->IsChildOf(*this)) return false;
    GameObject& go = *gameObject_;
    // Read before anything moves, since all three depend on the old parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    // Take ownership out of the old owner (parent or scene root list)...
    std::unique_ptr<GameObject> self;
    // The object has to be in its owner's list, as the iterator is used unchecked. `self` keeps it
    // alive between the two lists.
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &go; });
        self = std::move(*it);
        list.erase(it);
    };
    if (parent_) {
        take(parent_->children_);
    } else {
        take(go.scene_->roots_);
    }
    // ...and hand it to the new one. A child lives in its parent's scene.
    parent_ = parent;
    // Values kept under the old parent are stale for the whole subtree, even when the local values
    // stay.
    Moved();
    if (parent) {
        parent->children_.push_back(std::move(self));
        if (go.scene_ != parent->gameObject_->scene_)
            go.SetSceneRecursive(parent->gameObject_->scene_);
    } else {
        // Without a parent it becomes the last root of the scene it is already in.
        go.scene_->roots_.push_back(std::move(self));
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.f);
        // Divides the parent's scale out per axis: world 6 under a parent of 2 gives local 3. A
        // zero parent axis gives 0 instead of a division by zero.
        SetLocalScale(glm::vec3(parentScale.x != 0.f ? worldScale.x / parentScale.x : 0.f,
                                parentScale.y != 0.f ? worldScale.y / parentScale.y : 0.f,
                                parentScale.z != 0.f ? worldScale.z / parentScale.z : 0.f));
    }
    // The new parent may be active where the old one was not. This comes last so that hooks see
    // the final placement.
    go.world().ActiveChanged(go);
    return true;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject_->scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == gameObject_) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject_->scene_->roots_;
    const int from = GetSiblingIndex();
    // Clamping is what lets SetAsLastSibling pass a huge index.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    // `to` counts positions after the removal, so the object ends exactly there: moving A from 0
    // to 2 in A B C D gives B C A D.
    list.insert(list.begin() + to, std::move(self));
    gameObject_->world().TreesChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Leading, trailing and doubled slashes are skipped, and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name() == part) {
                next = &child->transform();
                // The first child of that name is final: if the rest of the path fails below it, a
                // later sibling of the same name is not tried.
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return &child->transform();
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one further on.
        if (Transform* t = child->transform().FindDeep(name)) return t;
    }
    return nullptr;
}

glm::quat LookRotationOf(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = forward / len;
    // With up +y and forward +z this gives +x, so the default pose comes out as the identity.
    glm::vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < 1e-12f) {
        // Forward along up: any right angle will do; pick one that is stable.
        x = glm::cross(std::abs(z.y) < 0.999f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    // The axes are the matrix columns, the images of +x, +y and +z.
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace duel
