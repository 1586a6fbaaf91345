/*
 * Finds the level controller once in Awake, then lets Show check level, switches and isEnabled
 * before playing an animator state; the hiding calls play theirs unconditionally.
 */
#include "game/powerups/PowerUpOffer.h"

#include "game/data/ABTestManager.h"
#include "game/powerups/PowerUpOfferLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiAnimator.h"

namespace duel {

void PowerUpOffer::Awake() {
    GameObject* holder = world().FindWithTag("GameManager");
    if (!holder) return;
    for (int i = 0; i < holder->componentCount(); ++i) {
        Component* c = holder->GetComponentAt(i);
        // The interface is not a Component, so the match is kept twice: the Ref tells whether the
        // object still exists, the plain pointer makes the calls. Show must test the Ref before it
        // touches level_.
        if (auto* level = dynamic_cast<PowerUpOfferLevel*>(c)) {
            gameManager_ = c;
            level_ = level;
            return;
        }
    }
}

void PowerUpOffer::Show() {
    if (!gameManager_) return;
    if (level_->IsDummyLevel(-1) || level_->IsBonusStage()) return;
    const bool spinner =
        ABTestManager::PowerupsWithSpinner || ABTestManager::PowerupsWithSpinnerPerEncounter;
    if (spinner && isEnabled.Value()) Play("Show");
}

void PowerUpOffer::Hide() {
    Play("Hide");
}

void PowerUpOffer::SetHidden() {
    Play("Hidden");
}

void PowerUpOffer::Play(const char* state) {
    if (UiAnimator* a = animator.Get()) a->Play(state);
}

}  // namespace duel
