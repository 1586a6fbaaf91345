/*
 * Turns the level's progress into one node's animator trigger and icon. The bar sets the stage
 * index and icon first, then calls UpdateState on each change.
 */
#include "game/flow/StageProgressNodeController.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/UiImage.h"

namespace duel {

void StageProgressNodeController::Start() {
    FindAnimator();
}

void StageProgressNodeController::FindAnimator() {
    if (!progressNodeAnimator) progressNodeAnimator = gameObject().GetComponent<Animator>();
}

void StageProgressNodeController::Show(const Sprite* icon) {
    shownIcon_ = icon;
    if (UiImage* image = iconImage.Get()) image->SetSprite(icon ? icon->name : std::string());
}

void StageProgressNodeController::SetProgressNodeIcon(const Sprite* icon) {
    Show(icon);
    // Kept apart from the shown icon, so UpdateState can bring it back after completeIcon was
    // shown.
    orignalIcon = icon;
}

void StageProgressNodeController::UpdateState(int progress) {
    // A node made this frame has not had its first frame yet: the bar sets its
    // progress right after making it.
    FindAnimator();
    Animator* animator = progressNodeAnimator.Get();
    if (!animator) return;
    if (progress != 0 && isComplete) return;
    // For a node of value 1, progress 0 is unreached, 1 is active and 2 is completed.
    if (progress < ProgressNodeValue) {
        animator->SetTrigger("unreached");
        Show(orignalIcon);
    } else if (progress == ProgressNodeValue) {
        animator->SetTrigger("active");
        Show(orignalIcon);
    } else {
        animator->SetTrigger("completed");
        isComplete = true;
        // Without a completeIcon the stage's own icon stays.
        if (completeIcon) Show(completeIcon);
    }
}

}  // namespace duel
