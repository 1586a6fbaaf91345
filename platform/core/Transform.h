#pragma once
// Transform: position, rotation and scale of a game object, relative to its parent.
//
// Every GameObject has exactly one, embedded in it (so a Transform lives exactly as
// long as its object). The hierarchy (parent, ordered children) lives here; the
// parent GameObject owns its children. World-space values are computed from the
// parent chain on demand and kept until this transform or one above it changes
// (a change forgets the kept values of the subtree below), so reading a deep
// bone's position every frame costs one step instead of a walk to the root; the
// kept values are exactly what the walk would compute. Axes: +x right, +y up,
// +z forward.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace duel {

class GameObject;

class Transform : public Object {
  public:
    explicit Transform(GameObject& owner);
    ~Transform() override;

    GameObject& gameObject() const { return *gameObject_; }

    // Local (relative to the parent).
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Moved();
    }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        Moved();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Moved();
    }

    // World space.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    // Turns the object so that its forward points along `direction` (world space).
    void SetForward(const glm::vec3& direction);

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    // Rotates by `q`, about the local axes (default) or the world axes.
    void Rotate(const glm::quat& q, bool worldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Re-parents (null: to the scene root). With `worldPositionStays` the world
    // position, rotation and scale are kept; otherwise the local values are.
    // Refuses (returns false) a parent inside this object's own subtree.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;  // self counts
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A descendant by name path ("Body/Spine/Head"), or null. Looks in direct
    // children for each path element, in sibling order.
    Transform* Find(std::string_view path) const;
    // A descendant at any depth with this name, depth first, or null.
    Transform* FindDeep(std::string_view name) const;

  private:
    friend class GameObject;
    friend class Scene;
    friend class World;

    // The kept world values of this subtree are stale. Cheap when nothing is kept:
    // a kept value below implies one kept here (computing it kept the parent's).
    void Moved() {
        if (kept_) ForgetKept();
    }
    void ForgetKept();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    // Sibling order. A parent owns its children: destroying it destroys them.
    std::vector<std::unique_ptr<GameObject>> children_;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    // World values kept since the last change here or above (bits of Kept).
    enum Kept : unsigned char { kMatrix = 1, kInverse = 2, kRotation = 4 };
    mutable unsigned char kept_ = 0;
    mutable glm::mat4 matrix_{1.f};
    mutable glm::mat4 inverse_{1.f};
    mutable glm::quat rotation_{1.f, 0.f, 0.f, 0.f};
};

// A rotation whose +z points along `forward` with +y as close to `up` as possible
// (identity for a zero forward).
glm::quat LookRotationOf(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace duel
