#include "platform/physics/SortedPairCache.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <algorithm>

namespace duel::physics_internal {

void SortedPairCache::processAllOverlappingPairs(btOverlapCallback* callback, btDispatcher* dispatcher,
                                                 const btDispatcherInfo& dispatchInfo) {
    if (!dispatchInfo.m_deterministicOverlappingPairs) {
        btHashedOverlappingPairCache::processAllOverlappingPairs(callback, dispatcher);
        return;
    }
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    order_.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& p = pairs[i];
        order_.push_back({p.m_pProxy0 ? p.m_pProxy0->m_uniqueId : -1, p.m_pProxy1 ? p.m_pProxy1->m_uniqueId : -1, i});
    }
    // Highest ids first, as Bullet's own walk goes; the id pairs are unique, so the order
    // is total and the walk is the same pair for pair (the contacts and the solver see
    // the pairs in the same order, so the simulation does not change).
    std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
        return a.uid0 != b.uid0 ? a.uid0 > b.uid0 : a.uid1 > b.uid1;
    });
    // As in Bullet's walk: a pair the callback removes is replaced in the array by the
    // last one, which is visited at the same step of the order.
    for (std::size_t i = 0; i < order_.size();) {
        if (order_[i].index >= pairs.size()) {  // the array shrank past it
            ++i;
            continue;
        }
        btBroadphasePair* pair = &pairs[order_[i].index];
        if (callback->processOverlap(*pair)) {
            removeOverlappingPair(pair->m_pProxy0, pair->m_pProxy1, dispatcher);
        } else {
            ++i;
        }
    }
}

}  // namespace duel::physics_internal
