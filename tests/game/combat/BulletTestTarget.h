#pragma once
// A stand-in damageable for the bullet tests: it records every hit and, like a shooter
// does, may end the bullet that hit it with an impact at the contact point.

#include <glm/vec3.hpp>

#include <vector>

#include "game/combat/BulletController.h"
#include "game/combat/IDamageable.h"
#include "game/combat/IDamaging.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel::test {

class BulletTestTarget : public Component, public IDamageable {
  public:
    struct Hit {
        Rigidbody* rigidbody;
        glm::vec3 contactPoint;
        IDamaging* damagingObject;
        GameObject* damagingGameObject;
    };

    bool endsBullets = true;
    std::vector<Hit> hits;

    GameObject& damageableObject() override { return gameObject(); }
    void RegisterHit(Rigidbody* rigidbody, const glm::vec3& contactPoint,
                     IDamaging* damagingObject) override {
        hits.push_back(
            Hit{rigidbody, contactPoint, damagingObject, &damagingObject->damagingObject()});
        if (auto* bullet = dynamic_cast<BulletController*>(damagingObject); bullet && endsBullets) {
            bullet->DespawnWithImpact(contactPoint);
        }
    }
    bool IsRigidbodyPartOf(const Rigidbody* rigidbody) const override {
        return rigidbody == gameObject().GetComponent<Rigidbody>();
    }
};

}  // namespace duel::test
