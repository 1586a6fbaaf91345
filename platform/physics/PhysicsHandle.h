#pragma once
// Handles to the physics world's bodies, colliders and joints.
//
// A handle is an index plus a generation. Destroying an object bumps its slot's
// generation, so every handle to it becomes stale: the world answers a stale handle
// with IsValid() == false, ignores writes through it and returns defaults for reads.
// A slot that is reused later never answers to an old handle. The null handle
// (generation 0) is never valid.

#include <cstdint>
#include <functional>

namespace duel {

template <class Tag>
struct PhysicsHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const PhysicsHandle&) const = default;
};

struct PhysicsBodyTag;
struct PhysicsColliderTag;
struct PhysicsJointTag;
using BodyHandle = PhysicsHandle<PhysicsBodyTag>;
using ColliderHandle = PhysicsHandle<PhysicsColliderTag>;
using JointHandle = PhysicsHandle<PhysicsJointTag>;

}  // namespace duel

template <class Tag>
struct std::hash<duel::PhysicsHandle<Tag>> {
    std::size_t operator()(const duel::PhysicsHandle<Tag>& h) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{h.generation} << 32) | h.index);
    }
};
