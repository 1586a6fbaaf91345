/*
 * Runs a list that its own callbacks may edit: removal only sets an entry's id to 0, and Compact
 * erases such entries once no Invoke is running, so indices stay valid meanwhile.
 */
#include "game/combat/BulletImpactCallbacks.h"

#include <algorithm>

namespace duel {

BulletImpactCallbacks::Id BulletImpactCallbacks::Add(Callback callback) {
    if (!callback) return 0;
    // 0 is skipped when the counter wraps, because it marks a removed entry.
    if (++nextId_ == 0) ++nextId_;
    entries_.push_back(Entry{nextId_, std::move(callback)});
    return nextId_;
}

void BulletImpactCallbacks::Remove(Id id) {
    if (id == 0) return;
    for (Entry& e : entries_) {
        if (e.id == id) e.id = 0;
    }
    if (invoking_ == 0) Compact();
}

void BulletImpactCallbacks::Clear() {
    for (Entry& e : entries_) e.id = 0;
    if (invoking_ == 0) Compact();
}

std::size_t BulletImpactCallbacks::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id != 0; }));
}

void BulletImpactCallbacks::Invoke(BulletController& bullet, const glm::vec3& position) {
    ++invoking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].id != 0) entries_[i].callback(bullet, position);
    }
    // With nested Invokes only the outermost brings the count to 0 and erases.
    if (--invoking_ == 0) Compact();
}

void BulletImpactCallbacks::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
}

}  // namespace duel
