/*
 * Adds up the health of several targets and reports it as one percentage. Start collects the
 * targets and connects to them; from then on a target's onHit leads to a fresh sum over the whole
 * list, so there is no running total to keep in step. Targets settle their health before they emit
 * onHit, which is why the sum already includes that hit.
 */
#include "game/targets/MultiShootableTargetController.h"

#include "game/targets/ShootableTargetController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/events/EventBus.h"
#include "platform/math/Scalar.h"

namespace duel {

int MultiShootableTargetController::CurrentHealth() const {
    return RoundToInt(currentHealth.Value());
}

void MultiShootableTargetController::Start() {
    shootableTargets.clear();
    startingHealths_.clear();
    // Inactive ones too: an interactive target switched off still belongs to the group.
    for (ShootableTargetController* t :
         gameObject().GetComponentsInChildren<ShootableTargetController>(true)) {
        shootableTargets.emplace_back(t);
        startingHealths_.push_back(t->startingHealth);
    }
    started_ = true;
    Subscribe();
    currentHealth.SetValue(100.0f);
    if (currentEnemy.HoldsVar()) {
        CharacterData named;
        named.characterName = shootableTargetName;
        currentEnemy.SetValue(std::move(named));
    }
}

void MultiShootableTargetController::OnEnable() {
    // Before Start the list has not been gathered yet, and Start makes the connections itself.
    if (started_) Subscribe();
}

void MultiShootableTargetController::OnDisable() {
    connections_.clear();
}

void MultiShootableTargetController::Subscribe() {
    connections_.clear();
    for (const Ref<ShootableTargetController>& target : shootableTargets) {
        if (ShootableTargetController* t = target.Get())
            connections_.push_back(t->onHit.Connect([this] { OnTargetHit(); }));
    }
}

void MultiShootableTargetController::OnTargetHit() {
    float health = 0.0f;
    float starting = 0.0f;
    targetsExist = false;
    // A target destroyed with its object counts as one with no health left.
    for (std::size_t i = 0; i < shootableTargets.size(); ++i) {
        const ShootableTargetController* t = shootableTargets[i].Get();
        starting += static_cast<float>(t ? t->startingHealth : startingHealths_[i]);
        if (!t) continue;
        if (t->CurrentHealth() > 0) targetsExist = true;
        health += static_cast<float>(t->CurrentHealth());
    }
    // Starting healths of 100 and 100, with one target at 50 and the other gone, give 100 * 50 /
    // 200 = 25. A starting sum of zero gives 0 rather than a division by zero.
    const int percent = starting > 0.0f ? RoundToInt(100.0f * health / starting) : 0;
    currentHealth.SetValue(static_cast<float>(percent));
    if (percent <= 0 && !sentDefeatEvent) {
        // Set before sending, so that a hit caused by a receiver cannot announce the defeat twice.
        sentDefeatEvent = true;
        world().Get<EventBus>().Send("ShooterDefeated", &gameObject());
    }
}

}  // namespace duel
