#pragma once
// Tweens of UI elements, each bound to the component it changes (it dies with
// that component, silently) and made in that component's World. Start values are
// read when the tween starts (after its delay); durations in seconds; the usual
// settings (ease, delay, real time, callbacks) chain on the returned handle.

#include <glm/vec2.hpp>

#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace duel {

class CanvasGroup;
class RectTransform;
class UiImage;
class UiText;

// A canvas group's alpha, or the alpha of an image's or a text's colour.
Tween TweenFade(CanvasGroup& group, float to, float duration);
Tween TweenFade(UiImage& image, float to, float duration);
Tween TweenFade(UiText& text, float to, float duration);
// The whole colour, channel by channel.
Tween TweenColor(UiImage& image, const Color& to, float duration);
Tween TweenColor(UiText& text, const Color& to, float duration);
// An image's fill amount (clamped to [0, 1] as it is written).
Tween TweenFillAmount(UiImage& image, float to, float duration);
// A rect's anchored position, one of its coordinates, or its size delta.
Tween TweenAnchorPos(RectTransform& rect, glm::vec2 to, float duration);
Tween TweenAnchorPosX(RectTransform& rect, float to, float duration);
Tween TweenAnchorPosY(RectTransform& rect, float to, float duration);
Tween TweenSizeDelta(RectTransform& rect, glm::vec2 to, float duration);

}  // namespace duel
