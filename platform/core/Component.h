#pragma once
// Component: the game's code lives in components attached to game objects. The
// World calls their hooks at fixed moments; the order is documented in World.h.
//
// Every component has an `enabled` flag (the engine the game was written for split
// this into Component and Behaviour; here `Behaviour` is the same class, kept as a
// name for readability). A component is *live* while it is enabled and its object is
// active in the hierarchy; only live components get OnEnable/Start/Update calls.
//
// The per-frame hooks a component overrides are found at compile time when it is
// made (MakeComponent / AddComponent<T>), so the World only walks components that
// have something to do.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineHandle.h"

namespace duel {

class GameObject;
class Transform;
class World;
class Collider;    // defined by the physics layer
struct Collision;  // defined by the physics layer

enum HookBits : std::uint8_t {
    kHookUpdate = 1 << 0,
    kHookFixedUpdate = 1 << 1,
    kHookLateUpdate = 1 << 2,
};
using HookMask = std::uint8_t;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy (and not yet destroyed).
    bool isActiveAndEnabled() const;

    // Lifecycle hooks, in the order the World calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Contacts, published after the physics step (the physics layer calls them).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // Routines run on this component: stopped when it is destroyed or its object is
    // deactivated (not when only the component is disabled). Starting one on an
    // inactive object does nothing and warns, as the game's engine did.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    HookMask hooks() const { return hooks_; }

  private:
    friend class GameObject;
    friend class World;
    template <class T, class... A>
    friend std::unique_ptr<T> MakeComponent(A&&... args);

    GameObject* gameObject_ = nullptr;
    HookMask hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    std::int32_t listIndex_[3] = {-1, -1, -1};  // positions in the World's hook lists
};

using Behaviour = Component;

// The per-frame hooks T overrides.
template <class T>
constexpr HookMask HookMaskOf() {
    HookMask m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        m |= kHookLateUpdate;
    return m;
}

// Makes a component ready to attach (its hook mask filled in). Factories that build
// components by type name use this too.
template <class T, class... A>
std::unique_ptr<T> MakeComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    c->hooks_ = HookMaskOf<T>();
    return c;
}

}  // namespace duel
