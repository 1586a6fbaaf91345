#pragma once
// Internal to the physics world: Bullet's hashed pair cache, walked in the order of the
// proxies' unique ids when the dispatcher asks for deterministic pairs, as Bullet's own
// cache does, but without taking a fresh sort array from the heap on every step: the
// sort array is kept and reused, so a step of a steady world allocates nothing here,
// and it is sorted again only when the pair array changed since the last walk.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <vector>

namespace duel::physics_internal {

class SortedPairCache : public btHashedOverlappingPairCache {
  public:
    using btHashedOverlappingPairCache::processAllOverlappingPairs;
    void processAllOverlappingPairs(btOverlapCallback* callback, btDispatcher* dispatcher,
                                    const btDispatcherInfo& dispatchInfo) override;

  private:
    struct Entry {
        int uid0, uid1;  // the pair's proxies' unique ids (-1: none)
        int index;       // in the pair array when the walk began
    };
    std::vector<Entry> order_;    // the walk's order
    std::vector<Entry> byIndex_;  // the pair array as the last walk found it
};

}  // namespace duel::physics_internal
