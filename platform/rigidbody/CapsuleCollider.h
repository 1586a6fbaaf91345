#pragma once
// A capsule around `center` (local space) whose `height` (end to end, both caps
// included; at least 2 x radius) runs along the local axis `direction` (0 x, 1 y,
// 2 z). The height scales with the object's scale along that axis, the radius with
// the larger of the other two.

#include "platform/rigidbody/Collider.h"

namespace duel {

class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // 0: x, 1: y, 2: z (values outside 0..2 are taken as 1).
    int direction() const { return direction_; }
    void SetDirection(int direction);

    ColliderGeometry LocalGeometry(const glm::vec3& lossyScale) const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace duel
