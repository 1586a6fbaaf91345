#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFrame.h"

namespace duel {

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

UiRect RectTransform::rect() const {
    return FrameOf(gameObject()).local;
}

UiRect RectTransform::CanvasRect() const {
    return FrameOf(gameObject()).CanvasRect();
}

UiRect RectTransform::ScreenRect() const {
    UiRect r = CanvasRect();
    // A nested canvas lays out over the whole screen like its root, at its own factor.
    if (const UiCanvas* canvas = CanvasOf(gameObject())) {
        const float f = canvas->ScaleFactor();
        r.min *= f;
        r.max *= f;
    }
    return r;
}

}  // namespace duel
