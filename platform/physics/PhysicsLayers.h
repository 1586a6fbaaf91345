#pragma once
// Which of the 32 layers collide with which: the physics side of the layers.
//
// Every collider is on one layer, by number. Two colliders touch (and report contacts)
// only when their layers collide; the matrix is symmetric. A fresh matrix has every pair
// colliding. Layer names are not kept here: they are the World's (core's Layers), and
// the scene layer (PhysicsService) resolves the names that data gives pairs by.

#include <array>
#include <cstdint>

namespace duel {

class PhysicsLayers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    // What queries see unless told otherwise: every layer but "Ignore Raycast".
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);

    PhysicsLayers();

    bool Collide(int a, int b) const;
    // Ignored (with a warning) when either layer is outside 0..31.
    void SetCollide(int a, int b, bool collide);
    // Bit i set when `layer` collides with layer i (0 outside 0..31).
    std::uint32_t CollisionMask(int layer) const;

    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }

    bool operator==(const PhysicsLayers&) const = default;

  private:
    std::array<std::uint32_t, kCount> masks_;
};

}  // namespace duel
