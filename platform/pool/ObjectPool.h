#pragma once
// ObjectPool: instances of templates handed out and taken back for reuse (a World
// service). Bullets, their trails and impacts, muzzle flashes, coins and effects
// come from here.
//
// Spawn gives an active instance of the template, reusing one that was
// despawned when there is one (re-activated: its components get OnEnable, not a
// second Awake), else instantiating a new one. Despawn notifies (IPoolable,
// `despawned`), deactivates the object and moves it to the root of its scene, so
// that it no longer dies with its last parent. The pool keeps no object alive: a
// pooled object destroyed by anyone (or with its scene) is simply forgotten, and
// the next Spawn makes a new one.
//
// Despawning an object the pool never spawned (or not the root of an instance)
// changes nothing and logs a warning; despawning one already despawned does
// nothing.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/assets/TemplateRef.h"
#include "platform/base/Signal.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldService.h"

namespace duel {

class Component;
class GameObject;
class Transform;

class ObjectPool : public WorldService {
  public:
    explicit ObjectPool(World& world) : world_(world) {}

    // An active instance of `t` at the world `position` and `rotation`, under
    // `parent` (null: at the root of its scene; a new instance goes to the active
    // scene). Null for an empty template reference.
    GameObject* Spawn(TemplateRef t, const glm::vec3& position, const glm::quat& rotation,
                      Transform* parent = nullptr);
    void Despawn(GameObject* object);
    void Despawn(Component* component);

    // Makes `count` more inactive instances of `t` ready for Spawn (their Awake runs at their first
    // spawn).
    void Prewarm(TemplateRef t, int count);

    // The pool spawned `object` and it is out (not despawned).
    bool IsSpawned(const GameObject* object) const;
    // Despawned instances of `t` waiting for reuse.
    int InactiveCount(TemplateRef t) const;

    // After every spawn (after OnSpawn) and before every despawn's deactivation (after OnDespawn).
    Signal<GameObject&> spawned;
    Signal<GameObject&> despawned;

  private:
    struct Member {
        const ObjectTemplate* from;
        bool out;
    };
    void Prune();
    // Calls `call` on every IPoolable of `root`'s tree (see IPoolable for the order).
    template <class F>
    void Notify(GameObject& root, F&& call);

    World& world_;
    std::map<const ObjectTemplate*, std::vector<Ref<GameObject>>> free_;
    std::unordered_map<std::uint64_t, Member> members_;  // by ObjectId::key()
    std::size_t pruneAt_ = 64;
    // One list per nesting of Notify (a spawn inside a spawn's callback), kept for reuse.
    std::deque<std::vector<Ref<Component>>> notifyLists_;
    std::size_t notifyDepth_ = 0;
};

}  // namespace duel
