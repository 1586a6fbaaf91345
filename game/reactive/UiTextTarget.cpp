/*
 * Looks the text element up on every write instead of caching it, preferring the wired one.
 */
#include "game/reactive/UiTextTarget.h"

#include "platform/core/GameObject.h"

namespace duel {

UiText* UiTextTarget::Element() const {
    if (UiText* t = text.Get()) return t;
    return gameObject().GetComponent<UiText>();
}

void UiTextTarget::SetText(const std::string& value) {
    if (UiText* t = Element()) t->SetText(value);
}

}  // namespace duel
