/*
 * Builds each UI tween from a small getter and setter pair passed to Make, which wraps them for
 * the TweenManager of the component's own World. The lambdas name only the member to change, while
 * Make takes care of the component's lifetime. Apart from the fill amount, values are written
 * straight to public fields, so a new value shows when those fields are next read.
 */
#include "platform/ui/UiTweens.h"

#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace duel {

namespace {

// A tween of one value of component C, read and written through a Ref so that the
// getter and setter do nothing once the component is gone.
template <class T, class C, class Get, class Set>
Tween Make(C& component, const T& to, float duration, Get get, Set set) {
    // The closures below hold this Ref by copy instead of the reference parameter, which would
    // dangle if the component were destroyed while the tween still ran.
    const Ref<C> ref(&component);
    return component.world()
        .template Get<TweenManager>()
        .template To<T>(
            [ref, get] {
                const C* c = ref.Get();
                // The getter must return something even when the component is gone; the setter
                // then writes nothing, so this value reaches no one.
                return c ? get(*c) : T{};
            },
            [ref, set](T v) {
                if (C* c = ref.Get()) set(*c, v);
            },
            to, duration)
        .SetTarget(&component);
}

}  // namespace

Tween TweenFade(CanvasGroup& group, float to, float duration) {
    return Make(
        group, to, duration, [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween TweenFade(UiImage& image, float to, float duration) {
    // Touches only the alpha channel. TweenColor writes alpha too, so if both run on one image,
    // the later write wins.
    return Make(
        image, to, duration, [](const UiImage& i) { return i.color.a; },
        [](UiImage& i, float a) { i.color.a = a; });
}

Tween TweenFade(UiText& text, float to, float duration) {
    return Make(
        text, to, duration, [](const UiText& t) { return t.color.a; },
        [](UiText& t, float a) { t.color.a = a; });
}

Tween TweenColor(UiImage& image, const Color& to, float duration) {
    return Make(
        image, to, duration, [](const UiImage& i) { return i.color; },
        [](UiImage& i, Color c) { i.color = c; });
}

Tween TweenColor(UiText& text, const Color& to, float duration) {
    return Make(
        text, to, duration, [](const UiText& t) { return t.color; },
        [](UiText& t, Color c) { t.color = c; });
}

Tween TweenFillAmount(UiImage& image, float to, float duration) {
    // Uses the setter where the others assign the field, so the clamp applies: going from 0 to 1.5
    // with a linear ease, the image is full after two thirds of the duration.
    return Make(
        image, to, duration, [](const UiImage& i) { return i.fillAmount; },
        [](UiImage& i, float f) { i.SetFillAmount(f); });
}

Tween TweenAnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
    return Make(
        rect, to, duration, [](const RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, glm::vec2 p) { r.anchoredPosition = p; });
}

Tween TweenAnchorPosX(RectTransform& rect, float to, float duration) {
    // Writes x alone, so it can run beside TweenAnchorPosY on the same rect; TweenAnchorPos writes
    // both coordinates and would compete with either.
    return Make(
        rect, to, duration, [](const RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float x) { r.anchoredPosition.x = x; });
}

Tween TweenAnchorPosY(RectTransform& rect, float to, float duration) {
    return Make(
        rect, to, duration, [](const RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float y) { r.anchoredPosition.y = y; });
}

Tween TweenSizeDelta(RectTransform& rect, glm::vec2 to, float duration) {
    return Make(
        rect, to, duration, [](const RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, glm::vec2 s) { r.sizeDelta = s; });
}

}  // namespace duel
