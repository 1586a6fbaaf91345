/*
 * Resolves the image on each write, so the sprite goes to whichever UiImage is present then.
 */
#include "game/reactive/UiImageTarget.h"

#include "platform/core/GameObject.h"

namespace duel {

UiImage* UiImageTarget::Element() const {
    if (UiImage* i = image.Get()) return i;
    return gameObject().GetComponent<UiImage>();
}

void UiImageTarget::SetImage(const Picture& picture) {
    if (UiImage* i = Element()) i->SetSprite(picture);
}

}  // namespace duel
