/*
 * Decides whether a button can be clicked by looking for a reason it cannot: an empty reason lets
 * Click invoke onClick.
 */
#include "platform/ui/UiButton.h"

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace duel {

bool UiButton::Click() {
    if (!IsClickable()) return false;
    onClick.Invoke();
    return true;
}

// The first failing check gives the reason, so a button both hidden and disabled reports only that
// it is hidden.
std::string UiButton::WhyNotClickable() const {
    const std::string& name = gameObject().name();
    // An object queued for destruction counts as hidden even if it is still active.
    if (!gameObject().activeInHierarchy() || gameObject().destroyQueued()) {
        return fmt::format("'{}' is hidden (its object or a parent is inactive)", name);
    }
    if (!enabled()) return fmt::format("'{}' is disabled", name);
    if (!interactable) return fmt::format("'{}' is not interactable", name);
    if (const CanvasGroup* g = CanvasGroup::Blocking(gameObject(), true)) {
        return fmt::format("'{}' is in the canvas group of '{}', which is not interactable", name,
                           g->gameObject().name());
    }
    if (const CanvasGroup* g = CanvasGroup::Blocking(gameObject(), false)) {
        return fmt::format("'{}' is in the canvas group of '{}', which lets taps through", name,
                           g->gameObject().name());
    }
    return {};
}

}  // namespace duel
