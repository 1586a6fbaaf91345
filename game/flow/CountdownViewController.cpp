/*
 * Pops the countdown's content in or out with a scale tween, chosen by the shared value at each
 * Refresh. Before Start has found the content, Refresh does nothing.
 */
#include "game/flow/CountdownViewController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace duel {

void CountdownViewController::Start() {
    content = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    if (Transform* c = content.Get()) {
        c->SetLocalScale(glm::vec3(0.0f));
        c->gameObject().SetActive(false);
    }
}

void CountdownViewController::Refresh() {
    Transform* c = content.Get();
    if (!c) return;
    pop_.Kill();
    // The callbacks run later, when the content may be gone, so they hold a Ref and check it.
    Ref<Transform> shown(c);
    if (countdownReference.Value() <= 0) {
        pop_ = TweenScale(*c, 0.0f, kPopDuration);
        pop_.SetEase(Ease::InQuad).OnComplete([shown] {
            if (Transform* t = shown.Get()) t->gameObject().SetActive(false);
        });
    } else {
        pop_ = TweenScale(*c, 1.0f, kPopDuration);
        pop_.SetEase(Ease::InQuad).OnStart([shown] {
            if (Transform* t = shown.Get()) t->gameObject().SetActive(true);
        });
    }
}

}  // namespace duel
