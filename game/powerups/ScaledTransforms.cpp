/*
 * Remembers a flash's local scale from before its first enlargement under its transform's key, so
 * that repeated Enlarge calls do not compound and Restore can undo them.
 */
#include "game/powerups/ScaledTransforms.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace duel {

void ScaledTransforms::Enlarge(GameObject* flash, float factor) {
    if (!flash) return;
    Transform& t = flash->transform();
    // With a factor of 2 and a scale of 1, the first call records 1 and sets 2; a second call for
    // the same flash finds the key and changes nothing.
    const auto [it, added] = scales_.try_emplace(t.id().key(), Entry{&t, t.localScale()});
    if (added) t.SetLocalScale(t.localScale() * factor);
}

void ScaledTransforms::Restore() {
    for (auto& [key, entry] : scales_) {
        if (Transform* t = entry.transform.Get()) t->SetLocalScale(entry.scale);
    }
}

bool ScaledTransforms::Contains(const Transform& transform) const {
    return scales_.count(transform.id().key()) != 0;
}

}  // namespace duel
