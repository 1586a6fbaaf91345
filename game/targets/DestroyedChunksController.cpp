#include "game/targets/DestroyedChunksController.h"

#include "platform/core/Transform.h"
#include "platform/rigidbody/Rigidbody.h"

namespace duel {

void DestroyedChunksController::Awake() {
    originalChunkPositions.clear();
    originalChunkRotations.clear();
    for (const Ref<Rigidbody>& ref : chunks) {
        const Rigidbody* chunk = ref.Get();
        // A missing chunk keeps its slot, so that the lists stay parallel to `chunks`.
        originalChunkPositions.push_back(chunk ? chunk->transform().position() : glm::vec3(0.0f));
        originalChunkRotations.push_back(chunk ? chunk->transform().rotation()
                                               : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void DestroyedChunksController::Init() {
    if (originalChunkPositions.empty()) return;
    for (std::size_t i = 0; i < chunks.size() && i < originalChunkPositions.size(); ++i) {
        Rigidbody* chunk = chunks[i].Get();
        if (!chunk) continue;
        chunk->transform().SetPositionAndRotation(originalChunkPositions[i],
                                                  originalChunkRotations[i]);
        // Put back at rest: a pooled chunk keeps no speed from its last flight.
        chunk->SetVelocity(glm::vec3(0.0f));
        chunk->SetAngularVelocity(glm::vec3(0.0f));
    }
}

}  // namespace duel
