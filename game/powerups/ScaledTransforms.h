#pragma once
// ScaledTransforms: the muzzle flashes a powerup has enlarged, with their local scales
// from before. The pool hands the same flash object back shot after shot, so a flash is
// enlarged only the first time it is seen; Restore() puts every recorded flash back as it
// was (the record stays until the next Reset(), as the powerup's OnSet makes it new).

#include <cstdint>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace duel {

class GameObject;
class Transform;

class ScaledTransforms {
  public:
    void Reset() { scales_.clear(); }
    // Multiplies the flash's local scale by `factor` unless it was recorded already. Null
    // does nothing.
    void Enlarge(GameObject* flash, float factor);
    void Restore();
    bool Contains(const Transform& transform) const;
    std::size_t size() const { return scales_.size(); }

  private:
    struct Entry {
        Ref<Transform> transform;
        glm::vec3 scale{1.0f};
    };
    std::unordered_map<std::uint64_t, Entry> scales_;  // by the transform's ObjectId key
};

}  // namespace duel
