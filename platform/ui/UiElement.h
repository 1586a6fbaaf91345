#pragma once
// UiElement: one live node of a UI tree as the UiService sees it when it walks
// the trees: where it is, how opaque, whether it takes taps, and its UI
// components (only the enabled ones; null otherwise).
//
// The pointers are valid until the trees change (objects made, destroyed,
// activated or deactivated): use a list of elements at once, within the frame.

#include "platform/ui/UiRect.h"

namespace duel {

class GameObject;
class PopupView;
class PrizeWheel;
class RectTransform;
class UiButton;
class UiCanvas;
class UiImage;
class UiProgressBar;
class UiText;

struct UiElement {
    GameObject* object = nullptr;
    UiCanvas* canvas = nullptr;  // the root canvas of its tree
    RectTransform* rectTransform = nullptr;
    UiImage* image = nullptr;
    UiText* text = nullptr;
    UiProgressBar* progressBar = nullptr;
    UiButton* button = nullptr;
    PopupView* popup = nullptr;
    PrizeWheel* prizeWheel = nullptr;

    UiRect canvasRect;  // canvas units
    UiRect screenRect;  // screen pixels, origin bottom-left
    // From the canvas groups at and above it.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    int depth = 0;  // 0 for the canvas itself

    // Something to draw (an image, a text, a bar, a button or a wheel), not fully
    // transparent, with an area.
    bool visible() const {
        return (image || text || progressBar || button || prizeWheel) && alpha > 0.0f &&
               screenRect.HasArea();
    }
};

}  // namespace duel
