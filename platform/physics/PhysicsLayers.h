#pragma once
// The 32 named physics layers and which of them collide with which.
//
// Every collider is on one layer. Two colliders touch (and report contacts) only when
// their layers collide; the matrix is symmetric. A fresh table holds the engine's
// built-in names (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI") plus the game's "Ground" (8) and "MovingAndColliding" (9), with every pair
// colliding; the assets layer overwrites names and matrix from data.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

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

    // Empty for an unnamed layer or a layer outside 0..31.
    const std::string& Name(int layer) const;
    // Renames a layer; ignored (with a warning) outside 0..31.
    void SetName(int layer, std::string name);
    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // The mask of the named layers; unknown names are skipped with a warning.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    bool Collide(int a, int b) const;
    void SetCollide(int a, int b, bool collide);
    // Bit i set when `layer` collides with layer i (0 outside 0..31).
    std::uint32_t CollisionMask(int layer) const;

    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }

    bool operator==(const PhysicsLayers&) const = default;

  private:
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> masks_;
};

}  // namespace duel
