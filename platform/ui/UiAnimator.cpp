/*
 * Turns a state's name into two tweens, one for scale and one for alpha, that start from the
 * element's present look, so one state can interrupt another midway.
 */
#include "platform/ui/UiAnimator.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace duel {

CanvasGroup& UiAnimator::Group() {
    if (CanvasGroup* g = canvasGroup.Get()) return *g;
    CanvasGroup* g = gameObject().GetComponent<CanvasGroup>();
    if (!g) g = gameObject().AddComponent<CanvasGroup>();
    canvasGroup = g;
    return *g;
}

void UiAnimator::Play(std::string_view name) {
    const State* state = nullptr;
    for (const State& s : states) {
        // The search runs on after a match, so of states sharing a name the last one wins.
        if (s.name == name) state = &s;
    }
    if (!state) {
        log::Warning("UiAnimator on '{}': no state \"{}\"", gameObject().name(), name);
        return;
    }
    current_ = state->name;
    // Tweens left from an earlier state would go on writing over the new one, so they end first,
    // even when the new state applies at once.
    if (scale_.IsActive()) scale_.Kill();
    if (alpha_.IsActive()) alpha_.Kill();
    CanvasGroup& group = Group();
    group.interactable = state->interactable;
    group.blocksRaycasts = state->interactable;
    Transform& t = transform();
    if (state->duration <= 0.0f) {
        t.SetLocalScale(glm::vec3(state->scale, state->scale, t.localScale().z));
        group.alpha = state->alpha;
        return;
    }
    const Ref<Transform> ref(&t);
    scale_ = world()
                 .Get<TweenManager>()
                 .To<float>([ref] { return ref ? ref->localScale().x : 1.0f; },
                            [ref](float s) {
                                // The scale read from x is written to x and y alike, while z keeps
                                // its value; the Ref makes this do nothing once the transform is
                                // gone.
                                if (ref) ref->SetLocalScale(glm::vec3(s, s, ref->localScale().z));
                            },
                            state->scale, state->duration)
                 .SetTarget(this)
                 .SetRealTime(realTime)
                 .SetEase(state->ease);
    alpha_ =
        TweenFade(group, state->alpha, state->duration).SetRealTime(realTime).SetEase(state->ease);
}

}  // namespace duel
