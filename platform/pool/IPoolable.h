#pragma once
// IPoolable: a component that wants to know when the ObjectPool hands its object
// out and takes it back (to reset per-use state: a bullet's flight, a coin's
// toss, debris put back together).
//
// Spawn: the object is active (OnEnable has run; Awake too, the first time),
// then OnSpawn. Despawn: OnDespawn while still active, then the object is
// deactivated (OnDisable). Every IPoolable component of the instance's tree is
// told, inactive ones included, parents first.

namespace duel {

class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
};

}  // namespace duel
