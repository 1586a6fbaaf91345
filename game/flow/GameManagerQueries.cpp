// GameManager: the queries over the shooters on which the other subsystems rely,
// their activation, powerups and weapon, and the popups shown by name.

#include "game/data/ABTestManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/WeaponForPowerLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/PopupView.h"
#include "platform/ui/UiService.h"

namespace duel {

namespace {

// A null shooter counts as inactive, so callers can pass Get() of an empty reference without
// checking first.
bool ActiveInHierarchy(const ShooterController* s) {
    return s != nullptr && s->gameObject().activeInHierarchy();
}
// Asks only about the object's own switch, which is the one EnableEnemyShooter flips; null again
// reads as off.
bool ActiveSelf(const ShooterController* s) {
    return s != nullptr && s->gameObject().activeSelf();
}

}  // namespace

// The main enemy comes first, then the extra enemies in pool order. GetLeader settles ties by this
// order, so keep it. The list is built anew on each call and holds plain pointers.
std::vector<ShooterController*> GameManager::GetActiveEnemyShooters() const {
    std::vector<ShooterController*> out;
    if (ActiveInHierarchy(enemyShooter.Get())) out.push_back(enemyShooter.Get());
    for (const Ref<ShooterController>& other : otherEnemyShooters) {
        if (ActiveInHierarchy(other.Get())) out.push_back(other.Get());
    }
    return out;
}

// Of healths 40, 0 and -5 the first two stay. AreAllEnemiesDefeated draws the line elsewhere:
// there 0 is already defeated, so this list can be non-empty when that returns true.
std::vector<ShooterController*> GameManager::GetActiveAndAliveEnemyShooters() const {
    std::vector<ShooterController*> out = GetActiveEnemyShooters();
    // A shooter at exactly 0 still counts.
    std::erase_if(out, [](const ShooterController* s) { return s->CurrentHealth() < 0; });
    return out;
}

bool GameManager::IsEnemyShooterEnabled() const {
    const ShooterController* enemy = enemyShooter.Get();
    return enemy != nullptr && enemy->enabled() && enemy->gameObject().activeSelf();
}

// The main enemy blocks the result while it has health, even with its object switched off; an
// extra enemy does so only while active in the hierarchy. With no enemies at all the answer is
// true.
bool GameManager::AreAllEnemiesDefeated() const {
    if (enemyShooter && enemyShooter->CurrentHealth() > 0) return false;
    for (const Ref<ShooterController>& other : otherEnemyShooters) {
        if (ActiveInHierarchy(other.Get()) && other->CurrentHealth() > 0) return false;
    }
    return true;
}

// A missing player is not a defeated one: the result is then false.
bool GameManager::IsPlayerDefeated() const {
    return playerShooter && playerShooter->CurrentHealth() <= 0;
}

// Once every enemy is beaten the player leads, and that may be null. Otherwise an enemy is
// returned: with the main enemy at 30 and two active extras at 50, the first extra leads.
ShooterController* GameManager::GetLeader() const {
    if (AreAllEnemiesDefeated()) return playerShooter.Get();
    ShooterController* leader = enemyShooter.Get();
    int best = leader ? leader->CurrentHealth() : 0;
    for (ShooterController* s : GetActiveAndAliveEnemyShooters()) {
        // Strictly greater: of equal healths the earlier shooter stays the leader.
        if (s->CurrentHealth() > best) {
            leader = s;
            best = s->CurrentHealth();
        }
    }
    return leader;
}

void GameManager::ActivatePlayers(bool shootOnActivate) {
    if (playerShooter) {
        // Under either controls test the player is activated without shooting, whatever the caller
        // asked; the enemies still get shootOnActivate as passed.
        const bool differentControls =
            ABTestManager::DifferentControls || ABTestManager::DifferentControlsTap;
        playerShooter->SetActive(true, differentControls ? false : shootOnActivate);
    }
    // A disabled main enemy ends the method here, so the extra enemies are not activated either.
    if (!IsEnemyShooterEnabled()) return;
    for (ShooterController* enemy : GetActiveAndAliveEnemyShooters()) {
        if (enemy->gameObject().activeSelf()) enemy->SetActive(true, shootOnActivate);
    }
}

void GameManager::EnableEnemyShooter(ShooterController* shooter, bool enable) {
    if (!shooter) return;
    // The component follows even when the object is switched off: a bonus stage switches
    // both off, and an encounter later switches the object of an extra enemy it needs on
    // again; left disabled, that enemy would stand there counted alive, never fighting.
    shooter->SetEnabled(enable);
    // An object already off is left off even when enable is true. Disabling and then enabling a
    // shooter therefore restores its component, while its object waits for someone else to switch
    // it on.
    if (ActiveSelf(shooter)) shooter->gameObject().SetActive(enable);
}

void GameManager::UnsetPowerups() {
    if (playerShooter && !testPlayerPowerup) playerShooter->SetCurrentPowerup(nullptr);
    // Cleared on its own because the list below leaves out a main enemy whose object is inactive.
    // Inactive extra enemies keep their powerup.
    if (enemyShooter) enemyShooter->SetCurrentPowerup(nullptr);
    for (ShooterController* enemy : GetActiveEnemyShooters()) enemy->SetCurrentPowerup(nullptr);
}

const WeaponAsset* GameManager::GetWeaponForPowerLevel(int powerLevel) const {
    if (!weaponUpgradeData) return nullptr;
    const auto index =
        WeaponIndexForPowerLevel(powerLevel, weaponUpgradeData->upgradesBetweenWeaponChange,
                                 weaponUpgradeData->weapons.size());
    // The test is whether an index was found, not its value, so index 0 still yields the first
    // weapon.
    return index ? weaponUpgradeData->weapons[*index] : nullptr;
}

void GameManager::SetPlayerWeapon() {
    const int power = currentPowerLevel.Value();
    // Set before the shooter is armed below, which reads the weapon back from this shared value.
    currentWeapon.SetValue(GetWeaponForPowerLevel(power));
    if (weaponUpgradeData) {
        const auto next =
            NextWeaponIndexForPowerLevel(power, weaponUpgradeData->upgradesBetweenWeaponChange,
                                         weaponUpgradeData->weapons.size());
        nextWeapon.SetValue(next ? weaponUpgradeData->weapons[*next] : nullptr);
    } else {
        nextWeapon.SetValue(nullptr);
    }
    if (playerShooter)
        playerShooter->SetWeapon(currentWeapon.Value(), std::nullopt, Color::White(), true);
}

// Hiding keeps the remembered popup, so the reference stays set after the first successful show.
// If the name finds nothing, the reference becomes empty and a later hide does nothing.
void GameManager::ShowPopup(Ref<PopupView>& remembered, const char* name, bool show) {
    if (show) {
        remembered = world().Get<UiService>().FindPopup(name);
        if (remembered) remembered->Show();
    } else if (remembered) {
        remembered->Hide();
    }
}

void GameManager::ShowEncounterStartPopup(bool show) {
    const bool shownBefore = static_cast<bool>(encounterStartPopup);
    ShowPopup(encounterStartPopup, "EncounterStartPopup", show);
    // Hiding a popup that was never shown changes nothing at all.
    if (show || shownBefore) showPowerUpOffer.SetValue(show);
}

// Unlike the encounter start popup, this one and the powerup select popup leave showPowerUpOffer
// alone.
void GameManager::ShowPowerupSpinWheelPopup(bool show) {
    ShowPopup(powerupSpinWheelPopup, "PowerupSpinWheelPopup", show);
}

void GameManager::ShowPowerupSelectPopup(bool show) {
    ShowPopup(powerupSelectPopup, "PowerupSelectPopup", show);
}

}  // namespace duel
