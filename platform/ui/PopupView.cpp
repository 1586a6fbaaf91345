/*
 * Keeps a popup's visible state in three things: the object's active flag, the fade_ tween and its
 * direction in fadingIn_. Show and Hide first compare the request with these and kill a fade
 * running the other way, then either finish at once or pass the group to StartFade. There the
 * completion callback does the finishing, so deactivation and onHidden wait for the end of a
 * fade-out.
 */
#include "platform/ui/PopupView.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace duel {

const std::string& PopupView::PopupName() const {
    return popupName.empty() ? gameObject().name() : popupName;
}

PopupView::Visibility PopupView::visibility() const {
    // The object stays active through a fade, so the tween has to be asked before the active flag.
    if (fade_.IsActive()) return fadingIn_ ? Visibility::FadingIn : Visibility::FadingOut;
    return gameObject().activeSelf() ? Visibility::Shown : Visibility::Hidden;
}

bool PopupView::isShown() const {
    const Visibility v = visibility();
    return v == Visibility::Shown || v == Visibility::FadingIn;
}

CanvasGroup* PopupView::Group(bool create) {
    if (CanvasGroup* g = canvasGroup.Get()) return g;
    CanvasGroup* g = gameObject().GetComponent<CanvasGroup>();
    if (!g && create) g = gameObject().AddComponent<CanvasGroup>();
    canvasGroup = g;
    return g;
}

void PopupView::StartFade(CanvasGroup& group, float to, float duration) {
    Ref<CanvasGroup> target(&group);
    const bool in = to > 0.5f;
    fadingIn_ = in;
    // Bound to this component, so the callbacks never outlive it.
    fade_ = world()
                .Get<TweenManager>()
                .To<float>([target] { return target ? target->alpha : 0.0f; },
                           [target](float a) {
                               // The tween is bound to the popup, not to the group, which may be
                               // destroyed first.
                               if (target) target->alpha = a;
                           },
                           to, duration)
                .SetTarget(this)
                .SetRealTime(realTime)
                .SetEase(fadeEase);
    // The handle is dropped before the listeners run, so visibility() already reads Shown or
    // Hidden inside them.
    fade_.OnComplete([this, in] {
        fade_ = Tween();
        if (in) {
            onShown.Invoke();
        } else {
            gameObject().SetActive(false);
            onHidden.Invoke();
        }
    });
}

void PopupView::Show() {
    if (fade_.IsActive()) {
        if (fadingIn_) return;
        fade_.Kill();
    } else if (gameObject().activeSelf()) {
        return;
    }
    // Still active here only when a fade-out was just turned around.
    const bool wasFadingOut = gameObject().activeSelf();
    gameObject().SetActive(true);
    const bool fade = fadeIn && fadeInDuration > 0.0f;
    CanvasGroup* group = Group(fade);
    // Undoes what an earlier fading Hide left behind, even when this show is instant.
    if (group) group->interactable = true;
    if (fade) {
        // Turning a fade-out around starts from where it got to.
        if (!wasFadingOut) group->alpha = 0.0f;
        // A turned fade takes the full duration too: from alpha 0.4 it still needs 0.25 s by
        // default.
        StartFade(*group, 1.0f, fadeInDuration);
        return;
    }
    if (group) group->alpha = 1.0f;
    onShown.Invoke();
}

void PopupView::Hide() {
    if (fade_.IsActive()) {
        if (!fadingIn_) return;
        fade_.Kill();
    } else if (!gameObject().activeSelf()) {
        return;
    }
    if (fadeOut && fadeOutDuration > 0.0f) {
        CanvasGroup* group = Group(true);
        group->interactable = false;
        StartFade(*group, 0.0f, fadeOutDuration);
        return;
    }
    gameObject().SetActive(false);
    onHidden.Invoke();
}

}  // namespace duel
