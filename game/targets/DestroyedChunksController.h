#pragma once
// DestroyedChunksController: debris that can be put back together. On creation (Awake)
// it records every chunk's world position and rotation; Init() puts every chunk back
// there (nothing when nothing was recorded). A pooled debris template wires Init to its
// PoolSpawnHandler so that each spawn starts whole.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace duel {

class Rigidbody;

class DestroyedChunksController : public Component {
  public:
    std::vector<Ref<Rigidbody>> chunks;
    std::vector<glm::vec3> originalChunkPositions;
    std::vector<glm::quat> originalChunkRotations;

    void Init();
    void Awake() override;
};

}  // namespace duel
