#pragma once
// UiImageTarget: the engine's screen image (UiImage) as the game's IImageTarget: a
// picture set on it becomes the image's sprite (an empty picture: a plain rect).
//
// It writes to `image`, or, when that is unset, to the UiImage on its own object
// (as the data codec of ViewRef<IImageTarget> places it); with neither, SetImage
// does nothing.

#include "game/reactive/IImageTarget.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiImage.h"

namespace duel {

class UiImageTarget : public Component, public IImageTarget {
  public:
    Ref<UiImage> image;

    void SetImage(const Picture& picture) override;
    // The element written to; null when there is none.
    UiImage* Element() const;
};

}  // namespace duel
