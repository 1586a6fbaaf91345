#include "platform/physics/SortedPairCache.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <algorithm>

namespace duel::physics_internal {

void SortedPairCache::processAllOverlappingPairs(btOverlapCallback* callback,
                                                 btDispatcher* dispatcher,
                                                 const btDispatcherInfo& dispatchInfo) {
    if (!dispatchInfo.m_deterministicOverlappingPairs) {
        btHashedOverlappingPairCache::processAllOverlappingPairs(callback, dispatcher);
        return;
    }
    btBroadphasePairArray& pairs = getOverlappingPairArray();
    // Most steps touch the same pairs at the same places as the last one: then the last
    // order still holds and the sort is skipped.
    bool same = byIndex_.size() == static_cast<std::size_t>(pairs.size());
    byIndex_.resize(static_cast<std::size_t>(pairs.size()));
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& p = pairs[i];
        const Entry e{p.m_pProxy0 ? p.m_pProxy0->m_uniqueId : -1,
                      p.m_pProxy1 ? p.m_pProxy1->m_uniqueId : -1, i};
        Entry& last = byIndex_[static_cast<std::size_t>(i)];
        same = same && last.uid0 == e.uid0 && last.uid1 == e.uid1;
        last = e;
    }
    if (!same || order_.size() != byIndex_.size()) {
        order_.assign(byIndex_.begin(), byIndex_.end());
        // Highest ids first, as Bullet's own walk goes; the id pairs are unique, so the
        // order is total and the walk is the same pair for pair (the contacts and the
        // solver see the pairs in the same order, so the simulation does not change).
        std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
            return a.uid0 != b.uid0 ? a.uid0 > b.uid0 : a.uid1 > b.uid1;
        });
    }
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
            byIndex_.clear();  // the array changed under the walk: sort afresh next time
        } else {
            ++i;
        }
    }
}

}  // namespace duel::physics_internal
