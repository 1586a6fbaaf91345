#pragma once
// Rotator (data names it "Rotate"; duel::Rotate is the math helper that turns a
// vector): turns its object every frame by eulerAngles * speed * deltaTime (degrees,
// about the object's own axes, in the game's Euler order: z, then x, then y).

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace duel {

class Rotator : public Component {
  public:
    float speed = 1.0f;
    glm::vec3 eulerAngles{0.0f};

    void Update() override;
};

}  // namespace duel
