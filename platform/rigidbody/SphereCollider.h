#pragma once
// A sphere of `radius` around `center` (local space). Scaled by the largest absolute
// component of the object's lossy scale.

#include "platform/rigidbody/Collider.h"

namespace duel {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderGeometry LocalGeometry(const glm::vec3& lossyScale) const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);
    float radius_ = 0.5f;
};

}  // namespace duel
