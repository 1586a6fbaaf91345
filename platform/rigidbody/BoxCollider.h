#pragma once
// A box of full edge lengths `size` around `center` (local space), scaled per axis by
// the object's lossy scale.

#include "platform/rigidbody/Collider.h"

namespace duel {

class BoxCollider : public Collider {
  public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    ColliderGeometry LocalGeometry(const glm::vec3& lossyScale) const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);
    glm::vec3 size_{1.0f};
};

}  // namespace duel
