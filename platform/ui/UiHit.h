#pragma once
// UiHit: what a tap at a screen point reaches: the topmost element that takes
// taps there, and the button that handles it (the nearest enabled UiButton at or
// above that element in its tree; null when none does, e.g. a clear image
// blocking input). Both null when the tap reaches no UI at all.
//
// The pointers are valid until the trees change (see UiElement).

namespace duel {

class GameObject;
class UiButton;

struct UiHit {
    GameObject* object = nullptr;
    UiButton* button = nullptr;

    explicit operator bool() const { return object != nullptr; }
};

}  // namespace duel
